#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// `bytes` as a zlib stream (RFC 1950 around RFC 1951 blocks), made for speed over size: greedy
/// matches found through a one-entry hash, written with the fixed Huffman codes, pieces of 256 KiB
/// compressed side by side on the worker threads. The same bytes always give the same stream. Any inflater reads
/// it back to exactly `bytes`. Screenshots use it, where the encode sits on the frame's time. Throws
/// InvalidOperationError for more than INT32_MAX bytes.
std::vector<std::uint8_t> FastZlibCompress(std::span<const std::uint8_t> bytes);

}  // namespace Engine
