#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace Orvane {

/// A pattern a component must match: its object's name, its object's tag or its class name
/// (without namespace) compared with `Value` by `Condition`, ignoring case: both sides are compared
/// in Unicode case folding (`Engine::FoldCase`), the same on every machine. A blank `Value` (empty
/// or only Unicode white space, `Engine::IsBlank`) matches every component.
class ComponentSearchRule final {
 public:
  enum class SearchType : std::int32_t {
    ByObjectName = 0,
    ByObjectTag = 1,
    ByClassName = 2,
  };

  enum class SearchCondition : std::int32_t {
    Equals = 0,
    StartsWith = 1,
    EndsWith = 2,
    Contains = 3,
  };

  SearchType Type = SearchType::ByObjectName;
  SearchCondition Condition = SearchCondition::Equals;
  std::string Value;

  ComponentSearchRule() = default;
  ComponentSearchRule(std::string value, SearchCondition condition, SearchType type);

  /// False for null and for a component whose destruction was asked for; true for a blank rule;
  /// otherwise the match. Throws Engine::ArgumentOutOfRangeError for a `Type` or `Condition`
  /// outside its enumeration.
  bool Evaluate(const Engine::Component* comp) const;
};

}  // namespace Orvane
