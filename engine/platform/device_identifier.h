#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where Linux keeps the machine id, in the order they are tried.
std::vector<std::filesystem::path> MachineIdLocations();

/// The first readable, non-empty, initialised machine id among the locations, trimmed.
std::optional<std::string> ReadMachineId(const std::vector<std::filesystem::path>& locations);

/// The game's identifier for a machine: hex SHA-256 of the machine id and a fixed application salt, so the
/// raw id never leaves the machine and other programs' identifiers cannot be matched with ours.
std::string DeviceIdentifierFromMachineId(std::string_view machineId);

/// A random identifier kept as "device-id" in the folder: read when it is there and well formed, otherwise
/// made anew and written. A write failure logs an error; the identifier is still returned.
std::string StoredDeviceIdentifier(const std::filesystem::path& folder);

}  // namespace Engine
