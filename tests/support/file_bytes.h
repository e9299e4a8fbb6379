#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace TestSupport {

/// The whole content of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);
/// Creates or replaces a file with exactly these bytes.
void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);

/// The UTF-8 byte-order mark that save files start with.
inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

}  // namespace TestSupport
