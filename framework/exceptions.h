/*
 * Holds message texts as compile-time constants, usable without an instance of the struct.
 */
#pragma once

#include <string_view>

namespace Orvane {

/// The framework's fixed error and log messages.
struct Exceptions {
  // A whole message in itself, with no room left for a detail.
  static constexpr std::string_view RandomisedSetSelection = "Unexpected behaviour during selection from RandomisedSet";
  // The closing colon and space let a detail be appended directly; the other texts with this
  // ending work the same way.
  static constexpr std::string_view PoolableWithoutPool =
      "The object was not made by a pool (or its pool is gone) and cannot be returned to one: ";
  static constexpr std::string_view PoolTemplateDestroyed =
      "The pool's template was destroyed, so no new copy can be made: ";
  // Complete as it stands, like the selection message above.
  static constexpr std::string_view ApplicationSettingsNotSingle =
      "There cannot be more or less than single ApplicationSettings asset. Something went wrong...";
  static constexpr std::string_view ActionMapHandlerWithoutMap = "The action map handler has no action map to switch: ";
  static constexpr std::string_view AdaptiveTextHolderExpected =
      "The component must implement either IRichTextHolder or IPlainTextHolder: ";
  static constexpr std::string_view TextLabelMissing = "The text component has no label to write to: ";
  static constexpr std::string_view MenuCloseActionUnknown = "The menu's close action is not one of its names: ";
};

}  // namespace Orvane
