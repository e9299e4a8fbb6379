/*
 * Checks that a label shows the value of a slider and keeps following it. Every typed test runs
 * twice, once with the rich holder and label and once with the plain pair. The holder writes the
 * value when it is enabled and listens to the slider's OnValueChanged afterwards, so the tests
 * look at both the label text and the listener count. Test bodies reach fixture members through
 * this-> because the fixture is a template.
 */
#include "framework/ui/slider_value_to_text.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/slider_value_to_text_plain.h"
#include "framework/ui/slider_value_to_text_rich.h"
#include "support/runtime_fixture.h"

namespace {

// A typed test takes a single type parameter, so the holder and its matching label type travel
// together in one struct.
template <class Holder, class Label>
struct Kind {
  using HolderType = Holder;
  using LabelType = Label;
};

template <class K>
class SliderValueToTextTest : public TestSupport::RuntimeFixture {
 public:
  using Holder = typename K::HolderType;
  using Label = typename K::LabelType;

  void SetUp() override {
    RuntimeFixture::SetUp();
    Source = &TestScene().CreateObject("Slider").template AddComponent<Engine::Slider>();
    // Quarter steps are exact in binary floating point, so the expected texts such as "0.25" carry
    // no rounding digits.
    Source->SetValue(0.25f);
  }

  /// A label with the holder, created following `slider`.
  Holder& MakeHolder(Engine::Slider* slider) {
    Engine::SceneObject& object = TestScene().CreateObject("Value");
    // The holder must not be enabled before its Source is set, since enabling is what writes the
    // first value to the label.
    object.SetActive(false);
    LabelText = &object.AddComponent<Label>();
    Holder& holder = object.AddComponent<Holder>();
    holder.Source = slider;
    object.SetActive(true);
    return holder;
  }

  Engine::Slider* Source = nullptr;
  Label* LabelText = nullptr;
};

using Kinds = ::testing::Types<Kind<Orvane::UI::SliderValueToTextRich, Engine::RichText>,
                               Kind<Orvane::UI::SliderValueToTextPlain, Engine::Text>>;
TYPED_TEST_SUITE(SliderValueToTextTest, Kinds);

TYPED_TEST(SliderValueToTextTest, TheLabelFollowsTheSlidersValue) {
  this->MakeHolder(this->Source);
  EXPECT_EQ(this->LabelText->GetText(), "0.25");

  this->Source->SetValue(0.5f);
  EXPECT_EQ(this->LabelText->GetText(), "0.5");

  this->Source->SetValue(1.0f);
  EXPECT_EQ(this->LabelText->GetText(), "1");
}

TYPED_TEST(SliderValueToTextTest, EnablingShowsTheSlidersValueAtThatMoment) {
  auto& holder = this->MakeHolder(this->Source);
  holder.SetEnabled(false);
  // No event is raised here, so the label keeps "0.25" until the holder is enabled and reads the
  // slider again.
  this->Source->SetValueWithoutNotify(0.75f);
  EXPECT_EQ(this->LabelText->GetText(), "0.25");

  holder.SetEnabled(true);

  EXPECT_EQ(this->LabelText->GetText(), "0.75");
}

TYPED_TEST(SliderValueToTextTest, DestroyingTheHolderStopsListeningToTheSlider) {
  auto& holder = this->MakeHolder(this->Source);
  ASSERT_EQ(this->Source->OnValueChanged.ListenerCount(), 1u);

  // Only the holder component goes away. The label stays alive, so its text can still be read
  // after the slider moves.
  Engine::Object::DestroyImmediately(&holder);

  EXPECT_EQ(this->Source->OnValueChanged.ListenerCount(), 0u);
  this->Source->SetValue(0.5f);
  EXPECT_EQ(this->LabelText->GetText(), "0.25");
}

TYPED_TEST(SliderValueToTextTest, WithoutASliderTheLabelStaysAsItIs) {
  this->MakeHolder(nullptr);
  EXPECT_EQ(this->LabelText->GetText(), "");
  EXPECT_TRUE(this->Log.Errors().empty());
}

TYPED_TEST(SliderValueToTextTest, AnInstantiatedCopyFollowsItsOwnSliderAndLeavesTheOriginalsListenerAlone) {
  using Holder = typename TestFixture::Holder;
  using Label = typename TestFixture::Label;
  Engine::SceneObject& widget = Engine::AssetStore::CreateTemplate("Widget");
  Engine::Slider& templateSlider = widget.AddComponent<Engine::Slider>();
  Engine::SceneObject& labelObject = widget.CreateChild("Value");
  labelObject.AddComponent<Label>();
  // This reference points at the slider inside the template. Instantiating must redirect it to the
  // slider of the copy, or all copies would follow the template.
  labelObject.AddComponent<Holder>().Source = &templateSlider;

  Engine::SceneObject& first = Engine::Instantiate(widget);
  Engine::SceneObject& second = Engine::Instantiate(widget);
  first.GetComponent<Engine::Slider>()->SetValue(0.5f);
  Engine::Object::Destroy(&second);
  // Destroy takes effect when the frame runs. The slider is moved again only after that, to show
  // that removing the second copy left the first one's listener in place.
  this->Frames(1);
  first.GetComponent<Engine::Slider>()->SetValue(0.75f);

  EXPECT_EQ(first.GetComponentInChildren<Label>()->GetText(), "0.75");
  EXPECT_EQ(first.GetComponent<Engine::Slider>()->OnValueChanged.ListenerCount(), 1u);
  EXPECT_EQ(templateSlider.OnValueChanged.ListenerCount(), 0u);
}

}  // namespace
