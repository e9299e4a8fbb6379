/*
 * Supplies UI tests with a screen, a canvas, an event system and helpers that build elements and
 * send pointer input. Tests place elements below Root, send input through Events or Click, and
 * read the outcome from Journal. PointerRecorder components reach that same journal through a
 * static pointer, which is set in SetUp and cleared in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/runtime_fixture.h"

namespace UiTest {

/// Notes every pointer event it receives as "<object>:<event>" in a shared journal.
class PointerRecorder : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler {
 public:
  // Points at the running fixture's vector and does not own it. While it is null, events still
  // update the last-event fields but are not noted.
  static inline std::vector<std::string>* Journal = nullptr;
  /// The data of the last event received.
  int LastPointerId = 0;
  Engine::Vector2 LastPosition{0, 0};

  void OnPointerDown(Engine::PointerEventData& data) override { Note("down", data); }
  void OnPointerUp(Engine::PointerEventData& data) override { Note("up", data); }
  void OnPointerClick(Engine::PointerEventData& data) override { Note("click", data); }
  void OnPointerEnter(Engine::PointerEventData& data) override { Note("enter", data); }
  void OnPointerExit(Engine::PointerEventData& data) override { Note("exit", data); }

 private:
  void Note(const char* event, const Engine::PointerEventData& data) {
    LastPointerId = data.PointerId;
    LastPosition = data.Position;
    if (Journal != nullptr) Journal->push_back(GetSceneObject().Name() + ":" + event);
  }
};

/// An 800 x 600 screen, an overlay canvas at scale 1 (canvas units are screen pixels) and an event
/// system. Elements are placed by their lower-left corner in the parent's rectangle.
class UiFixture : public TestSupport::RuntimeFixture {
 public:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Engine::Platform::SetScreenSize({800, 600});
    PointerRecorder::Journal = &Journal;
    Events = &TestScene().CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    RootCanvas = &MakeCanvas("Canvas");
  }
  void TearDown() override {
    // Cleared before the scene is torn down, so late events are not noted and no pointer to the
    // fixture's vector outlives it.
    PointerRecorder::Journal = nullptr;
    RuntimeFixture::TearDown();
  }

  Engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    Engine::Canvas& canvas = TestScene().CreateObject(name).AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
  }

  /// An element with its lower-left corner at `corner` in the parent's rectangle.
  static Engine::RectTransform& MakeElement(Engine::SceneObject& parent, const std::string& name,
                                            Engine::Vector2 corner, Engine::Vector2 size) {
    // With both anchors on the parent's lower-left corner the size delta is the full size, and the
    // zero pivot makes the anchored position the element's own lower-left corner. Corner {100, 0}
    // with size {50, 50} covers x 100 to 150 and y 0 to 50 of the parent.
    Engine::RectTransform& rect = parent.CreateChild(name).AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(corner);
    return rect;
  }

  static Engine::Image& MakeImage(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 corner,
                                  Engine::Vector2 size) {
    return MakeElement(parent, name, corner, size).GetSceneObject().AddComponent<Engine::Image>();
  }

  /// An image that records its pointer events.
  static Engine::SceneObject& MakeTarget(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 corner,
                                         Engine::Vector2 size) {
    Engine::SceneObject& object = MakeImage(parent, name, corner, size).GetSceneObject();
    // Sits on the image's own object, so its journal entries begin with `name`.
    object.AddComponent<PointerRecorder>();
    return object;
  }

  Engine::SceneObject& Root() { return RootCanvas->GetSceneObject(); }

  // Press and release happen at one point with no frame run in between.
  void Click(Engine::Vector2 point, int pointerId = -1) {
    Events->PointerDown(pointerId, point);
    Events->PointerUp(pointerId, point);
  }

  /// The screen-space rectangle of an element on a screen-pixel canvas.
  static Engine::Rect ScreenRect(const Engine::RectTransform& rect) {
    // Corners 0 and 2 are opposite, lower-left and upper-right, which describes the element fully
    // as long as it is not rotated.
    const auto corners = rect.GetWorldCorners();
    return Engine::Rect::MinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
  }

  // Hands over the entries so far and starts afresh, so a test can check one step at a time. The
  // clear is needed because a moved-from vector has no guaranteed content.
  std::vector<std::string> TakeJournal() {
    std::vector<std::string> taken = std::move(Journal);
    Journal.clear();
    return taken;
  }

  std::vector<std::string> Journal;
  // Both point to components that SetUp creates in the test scene; the fixture does not own them.
  Engine::EventSystem* Events = nullptr;
  Engine::Canvas* RootCanvas = nullptr;
};

}  // namespace UiTest
