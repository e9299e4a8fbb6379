/*
 * Holds the wording of errors and log lines as compile-time text, so the code that reports a
 * problem names a constant instead of repeating a literal. Messages that end in a full stop or
 * dots are complete and can be passed on as they are. Those that end in a space are prefixes, and
 * the reporting code appends the object's name, a key or an index. BuildingFloor shows the
 * pattern: it wraps the view in std::string first, then adds its scene object's name.
 */
#pragma once

#include <string_view>

namespace TheGame {

/// The game's fixed error and log messages.
struct Exceptions {
  static constexpr std::string_view SpawnerNotCreated =
      "MassSpawner cannot spawn before it is created: keep it on an active object of a loaded scene.";
  static constexpr std::string_view GameDataLibraryNotSingle =
      "There cannot be more or less than single GameDataLibrary asset. Something went wrong...";
  static constexpr std::string_view BuildingWithoutFloors = "A Building needs at least one floor: ";
  // Adjacent literals join with nothing between them, so the space after "fire" has to stay inside
  // the first piece.
  static constexpr std::string_view BuildingWithoutGameplayManager =
      "Building was enabled before a GameplayManager was registered, so starting play will not start its fire "
      "timers: ";
  static constexpr std::string_view OutcomeWithoutGameplayManager =
      "No GameplayManager is registered, so the Building cannot set the level's outcome: ";
  // ChooseTemplate throws this only once a point has passed its draw, so a floor without templates
  // stays silent while no point is to be filled.
  static constexpr std::string_view FloorWithoutPlaceables =
      "A BuildingFloor with place points needs at least one placeable template: ";
  // Concerns an empty entry in a template list that does have entries; it surfaces only when the
  // random choice lands on that entry.
  static constexpr std::string_view FloorPlaceableMissing = "A placeable template of this BuildingFloor is missing: ";
  static constexpr std::string_view SmokeReferenceMissing =
      "Smoke needs its DamageableRef and RendererRef to fade, and one is missing: ";
  static constexpr std::string_view PersistentDataStorageNotSingle =
      "There cannot be more or less than single PersistentDataStorage asset. Something went wrong...";
  static constexpr std::string_view MouseLookWithoutTouchField =
      "MouseLook needs its TouchField to turn, and it is missing: ";
  static constexpr std::string_view ViewLabelMissing = "This view needs its text label, and it is missing: ";
  static constexpr std::string_view VictoryWithoutBuilding =
      "The victory view needs a live Building with floors to rate the level: ";
  static constexpr std::string_view ShopWeaponMissing = "The game data has no shop entry for weapon key ";
  // The trailing words lead into the key, so the key must come directly after this text.
  static constexpr std::string_view ShopPriceNegative = "A shop price cannot be below zero; weapon key ";
  static constexpr std::string_view ShopUnlockRecordMissing = "The progress store has no unlock record for weapon key ";
  static constexpr std::string_view ShopRowReferenceMissing =
      "A shop row needs its toggle, unlock button and price label, and one is missing: ";
  static constexpr std::string_view ShopRowMissing = "A row of this weapon shop is missing: ";
  static constexpr std::string_view SettingsWidgetMissing =
      "This settings control needs its widget on the same object, and it is missing: ";
  static constexpr std::string_view SettingsTargetNotImplemented =
      "Not implemented: this settings control has no setting for its target ";
  static constexpr std::string_view SettingsOptionOutOfRange = "This settings dropdown has no item at index ";
};

}  // namespace TheGame
