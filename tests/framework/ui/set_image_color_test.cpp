/*
 * Checks that SetImageColor turns colour text into the colour of the Image on the same object.
 * Each test hands text to the setter and reads the colour back from the image. Text that cannot be
 * parsed must leave the old colour in place, and a setter without an image must not log an error.
 */
#include "framework/ui/set_image_color.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "support/runtime_fixture.h"

namespace {

using Orvane::UI::SetImageColor;

class SetImageColorTest : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::SceneObject& object = TestScene().CreateObject("Swatch");
    Picture = &object.AddComponent<Engine::Image>();
    Setter = &object.AddComponent<SetImageColor>();
  }

  Engine::Image* Picture = nullptr;
  SetImageColor* Setter = nullptr;
};

TEST_F(SetImageColorTest, ColourTextInEveryFormSetsTheImage) {
  // Short forms double each digit, so in "#00F8" the F becomes 255 and the alpha digit 8 becomes
  // 0x88, or 136. Colour names are matched without regard to case.
  const struct {
    std::string text;
    Engine::Color expected;
  } cases[] = {
      {"#F00", Engine::Color::Red()},
      {"#00ff00", Engine::Color::Green()},
      {"#00F8", Engine::Color::FromBytes(0, 0, 255, 0x88)},
      {"#FFFF0080", Engine::Color::FromBytes(255, 255, 0, 0x80)},
      {"cyan", Engine::Color::Cyan()},
      {"BLACK", Engine::Color::Black()},
  };
  for (const auto& c : cases) {
    // Clear differs from every expected colour, so a case cannot pass on the result of the one
    // before it.
    Picture->SetColor(Engine::Color::Clear());
    Setter->SetColor(c.text);
    EXPECT_EQ(Picture->Color(), c.expected) << c.text;
  }
}

TEST_F(SetImageColorTest, TextThatIsNotAColourLeavesTheImageUnchanged) {
  const Engine::Color before = Engine::Color::FromBytes(10, 20, 30, 40);
  // The hex entries fail for a missing hash, no digits, a non-hex letter, or a count of five or
  // seven. "red " shows that trailing blanks are not trimmed.
  for (const char* text : {"", "F00", "#", "#GG0", "#12345", "#1234567", "notacolour", "red "}) {
    Picture->SetColor(before);
    Setter->SetColor(text);
    EXPECT_EQ(Picture->Color(), before) << '"' << text << '"';
  }
}

TEST_F(SetImageColorTest, WithoutAnImageNothingHappens) {
  auto& bare = TestScene().CreateObject("Bare").AddComponent<SetImageColor>();
  bare.SetColor("#F00");
  EXPECT_TRUE(Log.Errors().empty());
}

}  // namespace
