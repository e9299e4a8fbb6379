/*
 * Keeps a label showing the stored coin balance, written at creation and again on each coin change
 * the store raises while the view is enabled.
 */
#include "gameplay/ui/coins_view.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "gameplay/exceptions.h"
#include "gameplay/persistent_data_storage.h"

namespace TheGame::UI {

void CoinsView::RefreshView() {
  if (!ValueText) throw Engine::NullReferenceError(std::string(Exceptions::ViewLabelMissing) + GetSceneObject().Name());
  ValueText->SetText(std::to_string(PersistentDataStorage::Instance().Coins()));
}

void CoinsView::onCreate() { RefreshView(); }

void CoinsView::onEnable() {
  _coinsListener = PersistentDataStorage::Instance().OnCoinsChange.Subscribe([this] { RefreshFromStore(); });
}

// The callback captures a bare `this`, so the subscription has to end here, before the view can go
// away.
void CoinsView::onDisable() { _coinsListener.Reset(); }

void CoinsView::RefreshFromStore() {
  try {
    RefreshView();
  } catch (const Engine::NullReferenceError& error) {
    Engine::Log::Error(error.what());
  }
}

}  // namespace TheGame::UI
