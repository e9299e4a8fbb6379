/*
 * Makes device identifiers in two ways: by hashing the system's machine id with a salt, or by
 * keeping a random one in a file. ReadMachineId returning nothing is the sign for a caller to use
 * the stored kind instead.
 */
#include "engine/platform/device_identifier.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/sha256.h"

namespace Engine {
namespace {

// Changing this text, or the order in which it is hashed after the machine id, changes every
// identifier derived from a machine id.
constexpr std::string_view ApplicationSalt = "towerblaze-device";
constexpr std::string_view StoredFileName = "device-id";
constexpr std::size_t IdentifierLength = 64;

std::string Trimmed(std::string text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  // The base of the reverse iterator lies just past the last non-space character. For text that is
  // all whitespace it is the beginning, so everything is erased.
  text.erase(std::find_if_not(text.rbegin(), text.rend(), isSpace).base(), text.end());
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isSpace));
  return text;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  // Inserting an empty file sets the fail bit on `text` only, so an empty file comes back as an
  // empty string, not as nothing.
  text << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return text.str();
}

bool IsWellFormedIdentifier(std::string_view text) {
  return text.size() == IdentifierLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string RandomIdentifier() {
  std::random_device entropy;
  // Both bounds are included, matching the 16 digits indexed below; 64 digits of 4 bits make 256
  // random bits.
  std::uniform_int_distribution<int> nibble(0, 15);
  std::string text;
  for (std::size_t i = 0; i < IdentifierLength; ++i) text.push_back("0123456789abcdef"[nibble(entropy)]);
  return text;
}

// Writes beside the target and renames, so a crash never leaves a half-written identifier behind.
bool WriteIdentifier(const std::filesystem::path& path, const std::string& identifier) {
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << identifier << '\n';
    if (!file.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) std::filesystem::remove(partial, error);
  return !error;
}

}  // namespace

std::vector<std::filesystem::path> MachineIdLocations() { return {"/etc/machine-id", "/var/lib/dbus/machine-id"}; }

std::optional<std::string> ReadMachineId(const std::vector<std::filesystem::path>& locations) {
  for (const auto& location : locations) {
    const std::optional<std::string> text = ReadWholeFile(location);
    // An unreadable location is passed over like an empty one, so the next path still gets its
    // turn.
    if (!text) continue;
    std::string id = Trimmed(*text);
    // systemd writes "uninitialized" while the id is not yet committed during boot.
    if (!id.empty() && id != "uninitialized") return id;
  }
  return std::nullopt;
}

std::string DeviceIdentifierFromMachineId(std::string_view machineId) {
  Sha256 hasher;
  hasher.Update(machineId);
  hasher.Update(ApplicationSalt);
  return Sha256::ToHex(hasher.Finish());
}

std::string StoredDeviceIdentifier(const std::filesystem::path& folder) {
  // The folder is not created here, so it has to exist before the call; Platform passes its data
  // folder, which it prepares first.
  const std::filesystem::path path = folder / StoredFileName;
  // A file that cannot be read leads straight to a new identifier without a warning; only
  // malformed content is reported.
  if (const std::optional<std::string> stored = ReadWholeFile(path)) {
    std::string identifier = Trimmed(*stored);
    if (IsWellFormedIdentifier(identifier)) return identifier;
    Log::Warning("Platform: " + path.string() + " is malformed; making a new device identifier");
  }
  std::string identifier = RandomIdentifier();
  if (!WriteIdentifier(path, identifier)) {
    Log::Error("Platform: could not write " + path.string() + "; the device identifier will change next run");
  }
  return identifier;
}

}  // namespace Engine
