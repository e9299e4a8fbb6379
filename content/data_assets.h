#pragma once

namespace Content {

/// The name of the interface texts' localization table in the asset store.
inline constexpr const char* InterfaceTextsName = "Interface Texts";
/// The content file the interface texts are read from.
inline constexpr const char* InterfaceTextsFileName = "localization.json";

/// Creates the game's shared resources and data assets in the asset store: the sky materials, the
/// fire spot and tower templates, and, from the data files, the game data library, the shipped
/// settings and progress assets and the interface texts. Runs once per start, before the assets
/// are looked up; a second call in the same run finds them loaded and does nothing, so that the
/// start-up can load them before its stages. A missing or malformed data file throws with a
/// message naming the file and the key path.
void LoadDataAssets();

}  // namespace Content
