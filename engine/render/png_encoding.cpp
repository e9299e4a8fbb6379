#include "engine/render/png_encoding.h"

#include <array>
#include <memory>
#include <string_view>

#include "engine/render/fast_zlib.h"

namespace Engine {
namespace {

constexpr std::size_t BytesPerTexel = 4;
constexpr std::uint8_t UpFilter = 2;

const std::array<std::uint32_t, 256>& CrcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
      std::uint32_t value = byte;
      for (int bit = 0; bit < 8; ++bit) value = (value & 1u) != 0 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
      entries[byte] = value;
    }
    return entries;
  }();
  return table;
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  const std::array<std::uint32_t, 256>& table = CrcTable();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int byte = 3; byte >= 0; --byte) out.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

/// A chunk: its length, its type and data, and the check over both.
void AppendChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data) {
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t checkedFrom = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  AppendBigEndian(out, Crc32(std::span(out).subspan(checkedFrom)));
}

/// The bytes of the rows with their filter bytes.
std::size_t FilteredSize(int width, int height) {
  return (static_cast<std::size_t>(width) * BytesPerTexel + 1) * static_cast<std::size_t>(height);
}

/// The rows top first, each its filter byte then its texels less the texels above (the row above
/// the top one counting as zeros), which turns the smooth colours of a frame into runs the
/// compressor finds.
std::unique_ptr<std::uint8_t[]> FilteredRows(int width, int height, std::span<const std::uint8_t> rgbaBottomRowFirst) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerTexel;
  const auto rows = static_cast<std::size_t>(height);
  // Every byte is written below, so none is cleared first.
  auto filtered = std::make_unique_for_overwrite<std::uint8_t[]>(FilteredSize(width, height));
  std::uint8_t* out = filtered.get();
  for (std::size_t row = 0; row < rows; ++row) {
    const std::uint8_t* texels = rgbaBottomRowFirst.data() + rowBytes * (rows - 1 - row);
    *out++ = UpFilter;
    if (row == 0) {
      std::copy(texels, texels + rowBytes, out);
    } else {
      const std::uint8_t* above = texels + rowBytes;
      for (std::size_t index = 0; index < rowBytes; ++index)
        out[index] = static_cast<std::uint8_t>(texels[index] - above[index]);
    }
    out += rowBytes;
  }
  return filtered;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgbaBottomRowFirst) {
  constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  AppendBigEndian(header, static_cast<std::uint32_t>(width));
  AppendBigEndian(header, static_cast<std::uint32_t>(height));
  // 8 bits per channel, RGBA, deflate, adaptive filtering, not interlaced.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  const std::vector<std::uint8_t> pixels =
      FastZlibCompress({FilteredRows(width, height, rgbaBottomRowFirst).get(), FilteredSize(width, height)});

  std::vector<std::uint8_t> file(Signature.begin(), Signature.end());
  file.reserve(Signature.size() + 3 * 12 + header.size() + pixels.size());
  AppendChunk(file, "IHDR", header);
  AppendChunk(file, "IDAT", pixels);
  AppendChunk(file, "IEND", {});
  return file;
}

}  // namespace Engine
