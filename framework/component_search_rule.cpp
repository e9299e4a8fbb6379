/*
 * Decides whether a component fits a text pattern. Evaluate first settles the cases that need no
 * text, then Subject fetches the string chosen by Type and Matches compares it with the pattern.
 * Both helpers throw for numbers outside their enumerations, but a blank pattern returns before
 * either is called.
 */
#include "framework/component_search_rule.h"

#include <string_view>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/unicode_text.h"
#include "engine/scene/scene_object.h"

namespace Orvane {
namespace {

using SearchType = ComponentSearchRule::SearchType;
using SearchCondition = ComponentSearchRule::SearchCondition;

std::string Subject(const Engine::Component& comp, SearchType type) {
  switch (type) {
    case SearchType::ByObjectName:
      return comp.GetSceneObject().Name();
    case SearchType::ByObjectTag:
      return comp.GetSceneObject().Tag();
    case SearchType::ByClassName:
      return comp.TypeName();
  }
  throw Engine::ArgumentOutOfRangeError("Type " + std::to_string(static_cast<int>(type)) +
                                        " is not a SearchType value.");
}

bool Matches(std::string_view subject, std::string_view pattern, SearchCondition condition) {
  switch (condition) {
    case SearchCondition::Equals:
      return subject == pattern;
    case SearchCondition::StartsWith:
      return subject.starts_with(pattern);
    case SearchCondition::EndsWith:
      return subject.ends_with(pattern);
    case SearchCondition::Contains:
      return subject.find(pattern) != std::string_view::npos;
  }
  throw Engine::ArgumentOutOfRangeError("Condition " + std::to_string(static_cast<int>(condition)) +
                                        " is not a SearchCondition value.");
}

}  // namespace

ComponentSearchRule::ComponentSearchRule(std::string value, SearchCondition condition, SearchType type)
    : Type(type), Condition(condition), Value(std::move(value)) {}

bool ComponentSearchRule::Evaluate(const Engine::Component* comp) const {
  // Comes before the blank test, so that even a rule matching everything rejects null and dying
  // components.
  if (comp == nullptr || comp->IsDestroyPending()) return false;
  if (Engine::IsBlank(Value)) return true;
  // Both sides must be folded, since Matches compares exactly: "door" with StartsWith fits an
  // object named "Door_01", with EndsWith it does not.
  return Matches(Engine::FoldCase(Subject(*comp, Type)), Engine::FoldCase(Value), Condition);
}

}  // namespace Orvane
