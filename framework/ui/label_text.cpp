/*
 * Holds the null handling for the text widgets' labels in one place, so a widget can pass its
 * label pointer without testing it first.
 */
#include "framework/ui/label_text.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/exceptions.h"

namespace Orvane::UI {

std::string LabelText(const Engine::TextLabel* label) { return label != nullptr ? label->GetText() : std::string(); }

void WriteLabelText(Engine::TextLabel* label, std::string text, const Engine::Component& writer) {
  if (label == nullptr) {
    // The writer serves only to name its scene object in this line.
    Engine::Log::Error(std::string(Exceptions::TextLabelMissing) + writer.GetSceneObject().Name());
    return;
  }
  label->SetText(std::move(text));
}

}  // namespace Orvane::UI
