/*
 * Drives a dropdown the way a user does, by clicks at screen points and by keyboard events, and
 * checks its value, caption, focus and the list it opens. SetUp builds the control and an inactive
 * template by hand; opening it puts a list object under the dropdown and a blocker under the root,
 * and closing must remove both. Chosen collects what OnValueChanged raised, so the tests can tell
 * a changed value from a raised event. The click positions follow from the fixture's fixed
 * geometry, so moving the control or changing the row height means adapting Row and Face as well.
 */
#include "engine/ui/dropdown.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/assets/data_asset.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

/// A picture resource for options.
class Picture final : public DataAsset {
 public:
  Picture() : DataAsset("Picture") {}
};

/// A dropdown of 200 x 30 at (100, 400) whose list hangs below it: rows of 30 stacked in a content
/// element of the template.
class DropdownTest : public UiTest::UiFixture {
 public:
  // Builds the parts from the outside in, because each rectangle is laid out against its parent,
  // and connects them to the dropdown once they all exist.
  void SetUp() override {
    UiFixture::SetUp();
    SceneObject& object = MakeImage(Root(), "Language", {100, 400}, {200, 30}).GetSceneObject();
    Choice = &object.AddComponent<Dropdown>();
    Caption = &object.CreateChild("Label").AddComponent<Text>();
    Fill(*Caption->GetRectTransform());
    CaptionPicture = &object.CreateChild("Flag").AddComponent<Image>();

    SceneObject& listTemplate = object.CreateChild("Template");
    // The template itself must not show; the tests look for the open list under a different name.
    listTemplate.SetActive(false);
    // Anchor 0 hangs the template from the dropdown's lower edge at y 400. The content and the
    // item use anchor 1 and so start at their parent's top, which puts the first row at 370 to
    // 400.
    StretchAlongTop(listTemplate.AddComponent<RectTransform>(), 0);
    listTemplate.AddComponent<Image>();
    SceneObject& content = listTemplate.CreateChild("Content");
    StretchAlongTop(content.AddComponent<RectTransform>(), 1);
    SceneObject& item = content.CreateChild("Item");
    StretchAlongTop(item.AddComponent<RectTransform>(), 1);
    item.AddComponent<Image>();
    item.AddComponent<Toggle>();
    SceneObject& itemLabelObject = item.CreateChild("ItemLabel");
    Fill(itemLabelObject.AddComponent<RectTransform>());  // inactive: the label cannot add it yet
    Text& itemLabel = itemLabelObject.AddComponent<Text>();

    Choice->SetTemplate(listTemplate.GetComponent<RectTransform>());
    Choice->SetItemText(&itemLabel);
    Choice->SetCaptionText(Caption);
    Choice->SetCaptionImage(CaptionPicture);
    Choice->AddOptions(std::vector<std::string>{"EN", "RU", "ZH"});
    // Added after the options, so Chosen records nothing from the setup.
    Choice->OnValueChanged.AddListener([this](int index) { Chosen.push_back(index); });
  }

  // Zero size delta between opposite anchors means exactly as large as the parent.
  static void Fill(RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
  }

  /// 30 high, as wide as the parent, hanging from the parent's top (anchor 1) or bottom (anchor 0).
  static void StretchAlongTop(RectTransform& rect, float anchorY) {
    // Both anchors share one height, so the width follows the parent while the size delta alone
    // sets the height. The pivot at the top makes the rectangle hang down from that line.
    rect.SetAnchors({0, anchorY}, {1, anchorY});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 30});
    rect.SetAnchoredPosition({0, 0});
  }

  /// The centre of row `index` of the open list.
  static Vector2 Row(int index) { return {200, 385 - 30.0f * static_cast<float>(index)}; }
  // The centre of the dropdown itself: 100 + 200 / 2 and 400 + 30 / 2.
  static constexpr Vector2 Face{200, 415};

  // Searches by name on every call instead of keeping a pointer, so it gives null as soon as the
  // list is gone.
  SceneObject* List() const {
    return Choice->GetSceneObject().GetTransform().Find("Dropdown List") != nullptr
               ? &Choice->GetSceneObject().GetTransform().Find("Dropdown List")->GetSceneObject()
               : nullptr;
  }

  // The scene owns these objects; the pointers dangle once a test destroys the dropdown.
  Dropdown* Choice = nullptr;
  Text* Caption = nullptr;
  Image* CaptionPicture = nullptr;
  // Indices raised by OnValueChanged, oldest first. It is not emptied between steps, so
  // expectations cover the whole test so far.
  std::vector<int> Chosen;
};

TEST_F(DropdownTest, ClickingTheFaceAndThenARowChoosesIt) {
  EXPECT_EQ(Caption->GetText(), "EN");
  Click(Face);
  ASSERT_TRUE(Choice->IsExpanded());
  SceneObject* list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->ActiveInHierarchy());
  const auto rows = list->GetComponentsInChildren<Toggle>();
  // One toggle per option: the item the rows are modelled on must not turn up as a fourth.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2]->GetSceneObject().Name(), "Item 2: ZH");
  EXPECT_EQ(rows[2]->GetSceneObject().GetComponentInChildren<Text>()->GetText(), "ZH");
  EXPECT_TRUE(rows[0]->IsOn());
  EXPECT_EQ(Events->CurrentSelectedGameObject(), &rows[0]->GetSceneObject());  // the chosen row takes the focus
  // Three rows of 30: the content grows from the template's 30 to fit the options.
  EXPECT_FLOAT_EQ(list->GetTransform().Find("Content")->GetSceneObject().GetComponent<RectTransform>()->Rect().height,
                  90);

  Click(Row(2));
  EXPECT_EQ(Choice->Value(), 2);
  EXPECT_EQ(Chosen, std::vector<int>{2});
  EXPECT_EQ(Caption->GetText(), "ZH");
  EXPECT_FALSE(Choice->IsExpanded());
  EXPECT_EQ(List(), nullptr);  // gone once the click was dispatched
  EXPECT_EQ(Root().GetTransform().Find("Blocker"), nullptr);
  // The focus returns to the dropdown, which the keyboard test relies on to open it a second time.
  EXPECT_EQ(Events->CurrentSelectedGameObject(), &Choice->GetSceneObject());
}

TEST_F(DropdownTest, TheBlockerClosesTheListAndShieldsWhatLiesBelow) {
  Button& other = MakeImage(Root(), "Other", {500, 100}, {100, 100}).GetSceneObject().AddComponent<Button>();
  int otherClicks = 0;
  other.OnClick.AddListener([&] { ++otherClicks; });

  Click(Face);
  // This point lies on the other button, so without the blocker the click would count there.
  Click({550, 150});
  EXPECT_FALSE(Choice->IsExpanded());
  EXPECT_EQ(otherClicks, 0);
  EXPECT_TRUE(Chosen.empty());

  Click(Face);
  Click(Row(0));  // the option already chosen: the list closes, nothing is raised
  EXPECT_FALSE(Choice->IsExpanded());
  EXPECT_TRUE(Chosen.empty());
  // With the list closed the same point reaches the button, which shows that the blocker went too.
  Click({550, 150});
  EXPECT_EQ(otherClicks, 1);
}

TEST_F(DropdownTest, TheKeyboardOpensWalksAndChooses) {
  Choice->Select();
  Events->Submit();
  ASSERT_TRUE(Choice->IsExpanded());
  // Opening put the focus on the chosen row 0, so one step down reaches row 1.
  Events->Navigate(MoveDirection::Down);
  Events->Submit();
  EXPECT_EQ(Chosen, std::vector<int>{1});
  EXPECT_FALSE(Choice->IsExpanded());

  // No new selection is needed: after choosing, the focus is back on the dropdown and submitting
  // opens it again.
  Events->Submit();
  Events->Cancel();
  EXPECT_FALSE(Choice->IsExpanded());
  EXPECT_EQ(Events->CurrentSelectedGameObject(), &Choice->GetSceneObject());
  // The dropdown counts as closed at once; the list object is looked for after a frame has run.
  Frames(1);
  EXPECT_EQ(List(), nullptr);
}

TEST_F(DropdownTest, OptionsShowTheirPictureAndClearingResetsTheValue) {
  Picture& flag = AssetStore::Create<Picture>();
  Choice->ClearOptions();
  // The spelled-out vector type selects the overload for options with pictures instead of the one
  // for plain strings.
  Choice->AddOptions(std::vector<DropdownOption>{{"EN", nullptr}, {"RU", &flag}});
  EXPECT_FALSE(CaptionPicture->Enabled());
  Choice->SetValue(5);  // kept within the options
  EXPECT_EQ(Choice->Value(), 1);
  EXPECT_EQ(CaptionPicture->Sprite(), &flag);
  EXPECT_TRUE(CaptionPicture->Enabled());

  Choice->ClearOptions();
  EXPECT_EQ(Choice->Value(), 0);
  EXPECT_EQ(Caption->GetText(), "");
  Choice->SetValue(3);  // no options: ignored
  EXPECT_EQ(Choice->Value(), 0);
  // Just the clamped 1 was raised. Going back to 0 by clearing the options raises nothing.
  EXPECT_EQ(Chosen, std::vector<int>{1});
}

TEST_F(DropdownTest, TheListGoesWithTheDropdown) {
  Click(Face);
  Choice->GetSceneObject().SetActive(false);  // a menu closing over an open list
  EXPECT_FALSE(Choice->IsExpanded());
  EXPECT_EQ(Root().GetTransform().Find("Blocker"), nullptr);
  Choice->GetSceneObject().SetActive(true);
  EXPECT_EQ(List(), nullptr);

  Click(Face);
  // Taken before the destruction, since the lookup would have nothing to find afterwards. The
  // blocker hangs under the root, so it does not disappear merely by being a child of the
  // dropdown.
  const Ref<SceneObject> blocker(&Root().GetTransform().Find("Blocker")->GetSceneObject());
  Object::Destroy(&Choice->GetSceneObject());
  EXPECT_FALSE(blocker);
  Frames(1);
  // A click where the blocker used to be: leftovers of the destroyed dropdown would show up as
  // logged errors.
  Click({550, 150});
  EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(DropdownTest, ACopyBuildsItsOwnListFromItsOwnTemplate) {
  SceneObject& copy = Instantiate(Choice->GetSceneObject(), &Root().GetTransform());
  Dropdown& copied = *copy.GetComponent<Dropdown>();
  // The reference must point into the copy. If it still named the original's template, the copy
  // would depend on another object's children.
  EXPECT_EQ(copied.Template()->GetSceneObject().Parent(), &copy);
  EXPECT_EQ(copied.Options().size(), 3u);
  // Moves the copy 300 to the right, so its face is centred at (500, 415) and its row 1 at (500,
  // 385 - 30).
  copy.GetComponent<RectTransform>()->SetAnchoredPosition({400, 400});

  Click({500, 415});
  ASSERT_TRUE(copied.IsExpanded());
  EXPECT_FALSE(Choice->IsExpanded());
  Click({500, 355});
  EXPECT_EQ(copied.Value(), 1);
  EXPECT_EQ(copied.CaptionText()->GetText(), "RU");
  EXPECT_EQ(Choice->Value(), 0);
  EXPECT_EQ(Caption->GetText(), "EN");
}

TEST_F(DropdownTest, AListWithoutATemplateIsRefused) {
  Choice->SetTemplate(nullptr);
  Click(Face);
  EXPECT_FALSE(Choice->IsExpanded());
  // The message carries the name of the scene object, so the faulty dropdown can be found.
  EXPECT_EQ(Log.Errors(), std::vector<std::string>{"Dropdown Language has no template to build its list from."});
}

}  // namespace
