/*
 * Checks the two helpers that read and write a label which may be missing: a null label reads as
 * empty text, and a write to it logs an error.
 */
#include "framework/ui/label_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/exceptions.h"
#include "support/runtime_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LabelTextTest : public TestSupport::RuntimeFixture {};

TEST_F(LabelTextTest, ReadsAndWritesTheLabel) {
  Engine::Text& label = TestScene().CreateObject("Label").AddComponent<Engine::Text>();
  Orvane::UI::WriteLabelText(&label, "Play", label);

  EXPECT_EQ(Orvane::UI::LabelText(&label), "Play");
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(LabelTextTest, AMissingLabelReadsEmptyAndAWriteToItLogsTheWritersObject) {
  const Engine::Text& writer = TestScene().CreateObject("Writer").AddComponent<Engine::Text>();
  EXPECT_EQ(Orvane::UI::LabelText(nullptr), "");

  // The third argument is the component that asks for the write. With no label to name, the error
  // carries the name of that component's object.
  Orvane::UI::WriteLabelText(nullptr, "Play", writer);

  EXPECT_THAT(Log.Errors(), ElementsAre(std::string(Orvane::Exceptions::TextLabelMissing) + "Writer"));
}

}  // namespace
