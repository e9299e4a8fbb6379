#pragma once

#include <filesystem>

namespace TestSupport {

/// A new empty folder under the system's temporary folder, unique to this call.
std::filesystem::path MakeTempFolder();

}  // namespace TestSupport
