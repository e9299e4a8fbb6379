/*
 * Checks ComponentSearchRule, which matches a component by its object's name, its object's tag or
 * its class name, using a text condition that ignores case. Evaluate first settles null components
 * and blank values, and after that looks at the subject and the condition. Most of the tests are
 * tables run against three menu components whose names, tags and classes overlap in part, so that
 * a wrong subject or condition changes the pattern of matches. The rest cover Unicode text,
 * components that are being destroyed and enumeration values out of range.
 */
#include "framework/component_search_rule.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

namespace Orvane {
namespace {

using Type = ComponentSearchRule::SearchType;
using Condition = ComponentSearchRule::SearchCondition;

// The names of these three classes are test data, since rules by class name match against them.
// Renaming one changes the expected results below.
class PauseMenu : public Engine::Component {};
class OptionsPanel : public Engine::Component {};
class MainMenuView : public Engine::Component {};

// Three menu components on objects "MenuPause" (tag "MenuRoot"), "menu_options" (left "Untagged")
// and "MainMenu" (tag "ui").
class ComponentSearchRuleTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::SceneObject& pause = TestScene().CreateObject("MenuPause");
    pause.SetTag("MenuRoot");
    Engine::SceneObject& options = TestScene().CreateObject("menu_options");
    Engine::SceneObject& main = TestScene().CreateObject("MainMenu");
    main.SetTag("ui");
    // The order here is the order of the Expected columns in MatchCase.
    Menus = {&pause.AddComponent<PauseMenu>(), &options.AddComponent<OptionsPanel>(),
             &main.AddComponent<MainMenuView>()};
  }

  std::array<const Engine::Component*, 3> Menus{};
};

struct MatchCase {
  const char* Value;
  Condition Test;
  Type Subject;
  // Whether the rule matches MenuPause, menu_options and MainMenu.
  std::array<bool, 3> Expected;
};

TEST_F(ComponentSearchRuleTest, MatchesBySubjectAndConditionIgnoringCase) {
  // The rows are chosen to tell neighbouring meanings apart. "Main" does not equal "MainMenu",
  // because Equals needs the whole text. "Orvane" is not found in a class name, because the
  // namespace is not part of it. "MenuPause!" is longer than the name it is tested on and must
  // simply fail to match.
  const MatchCase cases[] = {
      {"menu", Condition::StartsWith, Type::ByObjectName, {true, true, false}},
      {"menu", Condition::Contains, Type::ByObjectName, {true, true, true}},
      {"MENU", Condition::EndsWith, Type::ByObjectName, {false, false, true}},
      {"mainmenu", Condition::Equals, Type::ByObjectName, {false, false, true}},
      {"Main", Condition::Equals, Type::ByObjectName, {false, false, false}},
      {"_OPT", Condition::Contains, Type::ByObjectName, {false, true, false}},
      {"untagged", Condition::Equals, Type::ByObjectTag, {false, true, false}},
      {"Root", Condition::EndsWith, Type::ByObjectTag, {true, false, false}},
      {"U", Condition::StartsWith, Type::ByObjectTag, {false, true, true}},
      {"pausemenu", Condition::Equals, Type::ByClassName, {true, false, false}},
      {"MENU", Condition::Contains, Type::ByClassName, {true, false, true}},
      {"view", Condition::EndsWith, Type::ByClassName, {false, false, true}},
      {"Orvane", Condition::Contains, Type::ByClassName, {false, false, false}},
      {"MenuPause!", Condition::StartsWith, Type::ByObjectName, {false, false, false}},
  };
  for (const MatchCase& c : cases) {
    const ComponentSearchRule rule(c.Value, c.Test, c.Subject);
    for (std::size_t i = 0; i < Menus.size(); ++i) {
      // The value, condition, subject and object are written out on failure, as one line serves
      // the whole table.
      EXPECT_EQ(rule.Evaluate(Menus[i]), c.Expected[i])
          << "\"" << c.Value << "\" condition " << static_cast<int>(c.Test) << " type " << static_cast<int>(c.Subject)
          << " on " << Menus[i]->GetSceneObject().Name();
    }
  }
}

TEST_F(ComponentSearchRuleTest, BlankValueMatchesEveryComponentButNull) {
  // Blank covers more than ASCII spaces: U+3000, U+00A0 and U+2003 count as well. Equals is the
  // strictest condition, so a blank value compared as ordinary text would match none of the
  // objects.
  for (const char* blank : {"", "   ", " \t\r\n", "\u3000", "\u00A0 \u2003"}) {
    const ComponentSearchRule rule(blank, Condition::Equals, Type::ByObjectName);
    for (const Engine::Component* menu : Menus) EXPECT_TRUE(rule.Evaluate(menu)) << "\"" << blank << "\"";
    EXPECT_FALSE(rule.Evaluate(nullptr)) << "\"" << blank << "\"";
  }
}

TEST_F(ComponentSearchRuleTest, LettersOfEveryScriptFoldCaseComposed) {
  struct Case {
    const char* Value;
    Condition Test;
    const char* ObjectName;
    bool Expected;
  };
  // Text is compared after composing and folding, so U followed by U+0308 is the same as Ü.
  // Accents still matter, and "ubermenu" does not match "Übermenu". Folding may change the length:
  // ß becomes ss, which lets "STRASSEN" match the start of "Straßenkarte".
  const Case cases[] = {
      {"übermenu", Condition::Equals, "Übermenu", true},
      {"ÜBERMENU", Condition::Equals, "Übermenu", true},
      {"U\u0308BER", Condition::StartsWith, "Übermenu", true},  // decomposed Ü
      {"über", Condition::StartsWith, "U\u0308bermenu", true},  // decomposed name
      {"ubermenu", Condition::Equals, "Übermenu", false},
      {"STRASSEN", Condition::StartsWith, "Straßenkarte", true},  // full folding: ß is ss
      {"меню", Condition::StartsWith, "МЕНЮ_Пауза", true},
      {"ПАУЗА", Condition::EndsWith, "МЕНЮ_Пауза", true},
      {"Пауза!", Condition::Contains, "МЕНЮ_Пауза", false},
  };
  for (const Case& c : cases) {
    // Each case gets a new object, so the name under test is set at creation and nothing carries
    // over from the case before.
    const Engine::Component& menu = TestScene().CreateObject(c.ObjectName).AddComponent<PauseMenu>();
    EXPECT_EQ(ComponentSearchRule(c.Value, c.Test, Type::ByObjectName).Evaluate(&menu), c.Expected)
        << "\"" << c.Value << "\" condition " << static_cast<int>(c.Test) << " on " << c.ObjectName;
  }
}

// Destroys its target during a frame and asks the rule about it before the frame ends.
class DestroyAndSearch : public Engine::Component {
 public:
  Engine::Ref<Engine::Component> Target;
  ComponentSearchRule Rule;
  // Both results start at the opposite of what the test expects, so the test fails if onFrame
  // never gets to the check.
  bool TargetStillReferenced = false;
  bool Matched = true;

 protected:
  void onFrame() override {
    if (!Target) return;
    // During a frame, destruction waits until the frame ends. The component can therefore still be
    // reached below, though it is already marked.
    Engine::Object::Destroy(Target.Get());
    // Stored at once, because the reference turns empty when the frame ends and the test could no
    // longer tell that the target was still there.
    TargetStillReferenced = static_cast<bool>(Target);
    Matched = Rule.Evaluate(Target.Get());
  }
};

TEST_F(ComponentSearchRuleTest, ComponentBeingDestroyedNeverMatches) {
  auto& probe = TestScene().CreateObject("Probe").AddComponent<DestroyAndSearch>();
  probe.Target = Menus[0];
  // A blank rule matches any living component, so a false result can come from nothing but the
  // pending destruction.
  probe.Rule = ComponentSearchRule("  ", Condition::Equals, Type::ByObjectName);
  Frames(1);
  EXPECT_TRUE(probe.TargetStillReferenced);
  EXPECT_FALSE(probe.Matched);
}

TEST_F(ComponentSearchRuleTest, ConstructorTakesValueConditionThenType) {
  // None of the three arguments has its default value, so one that was dropped or stored in the
  // wrong field would show.
  const ComponentSearchRule rule("Menu", Condition::EndsWith, Type::ByClassName);
  EXPECT_EQ(rule.Value, "Menu");
  EXPECT_EQ(rule.Condition, Condition::EndsWith);
  EXPECT_EQ(rule.Type, Type::ByClassName);
  const ComponentSearchRule empty;
  EXPECT_EQ(empty.Value, "");
  EXPECT_EQ(empty.Condition, Condition::Equals);
  EXPECT_EQ(empty.Type, Type::ByObjectName);
}

TEST_F(ComponentSearchRuleTest, TypeOrConditionOutsideTheEnumerationThrows) {
  // The three search types end at 2 and the four conditions at 3, so 3 and 4 are the first values
  // outside.
  EXPECT_THROW(ComponentSearchRule("menu", Condition::Equals, static_cast<Type>(3)).Evaluate(Menus[0]),
               Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(ComponentSearchRule("menu", static_cast<Condition>(4), Type::ByObjectName).Evaluate(Menus[0]),
               Engine::ArgumentOutOfRangeError);
  // Null components and blank rules are answered before the subject is looked at.
  EXPECT_FALSE(ComponentSearchRule("menu", Condition::Equals, static_cast<Type>(3)).Evaluate(nullptr));
  // Both enumeration values are invalid here, yet the empty value answers first and nothing is
  // thrown.
  EXPECT_TRUE(ComponentSearchRule("", static_cast<Condition>(4), static_cast<Type>(3)).Evaluate(Menus[0]));
}

}  // namespace
}  // namespace Orvane
