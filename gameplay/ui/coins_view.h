#pragma once

#include "engine/core/ref.h"
#include "engine/events/listener_subscription.h"
#include "engine/scene/component.h"
#include "engine/ui/rich_text.h"

namespace TheGame::UI {

/// Shows the player's coin balance. It is filled at creation and then follows the progress
/// store's coin changes while enabled; enabling it again does not refresh it.
class CoinsView : public Engine::Component {
 public:
  Engine::Ref<Engine::RichText> ValueText;

  /// Writes the stored coins in decimal digits. Throws NullReferenceError without `ValueText`.
  void RefreshView();

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  /// The store's callback: a refresh whose failure is logged, so the change that raised it goes on.
  void RefreshFromStore();

  /// The store's coins callback, while enabled.
  Engine::ListenerSubscription _coinsListener;
};

}  // namespace TheGame::UI
