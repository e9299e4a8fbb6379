#pragma once

namespace Content {

/// The name of the interface texts' localization table in the asset store.
inline constexpr const char* InterfaceTextsName = "Interface Texts";

/// Creates the game's shared resources and data assets in the asset store: the sky materials, the
/// fire spot and tower templates, and, from the data files, the game data library, the shipped
/// settings and progress assets and the interface texts. Runs once per start, before the assets
/// are looked up. A missing or malformed data file throws with a message naming it.
void LoadDataAssets();

}  // namespace Content
