/*
 * Checks when a Ref starts to read null after its target is destroyed. Outside a frame that
 * happens at once, for the object, its component and a base-typed copy; inside a frame the target
 * stays until the frame ends. The second test destroys from a component's onFrame to get inside a
 * frame.
 */
#include "engine/core/ref.h"

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "support/runtime_fixture.h"

using namespace Engine;

namespace {

/// Any component will do: references to it read null with its object.
class Counter : public Component {};

class RefTest : public TestSupport::RuntimeFixture {};

TEST_F(RefTest, DestroyedReferencesReadNull) {
  SceneObject& object = TestScene().CreateObject("Doomed");
  Counter& counter = object.AddComponent<Counter>();
  Ref<SceneObject> objectRef(object);
  Ref<Counter> counterRef(counter);
  // Converting to a base-typed Ref must keep the link to the same target, so it goes null as well.
  Ref<Component> asBase = counterRef;
  Object::Destroy(&object);  // outside a frame: at once
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(counterRef.Get(), nullptr);
  EXPECT_TRUE(asBase == nullptr);
}

TEST_F(RefTest, ReferencesStayValidUntilTheFrameEnds) {
  SceneObject& object = TestScene().CreateObject("Doomed");
  Ref<SceneObject> seen;
  bool aliveDuringFrame = false;
  struct Probe : Component {
    Ref<SceneObject> Target;
    // onFrame writes through this without a check, so it must be set before the first frame. It
    // points into the test, where the result is read later.
    bool* Alive = nullptr;
    void onFrame() override {
      Object::Destroy(Target.Get());
      *Alive = static_cast<bool>(Target);
    }
  };
  auto& probe = TestScene().CreateObject("Probe").AddComponent<Probe>();
  probe.Target = object;
  probe.Alive = &aliveDuringFrame;
  // A second reference held by the test, to be read once the frame is over.
  seen = object;
  Frames(1);
  EXPECT_TRUE(aliveDuringFrame);
  EXPECT_FALSE(seen);
}

}  // namespace
