/*
 * Compares the layers with Lead late in each frame and switches those that differ.
 */
#include "content/flame_layers.h"

namespace Content {

void FlameLayers::onLateFrame() {
  // A missing Lead counts as stopped, so the layers stop too.
  const bool playing = Lead && Lead->IsPlaying();
  for (const Engine::Ref<Engine::ParticleSystem>& layer : Layers) {
    if (!layer || layer->IsPlaying() == playing) continue;
    if (playing) {
      layer->Play();
    } else {
      layer->Stop();
    }
  }
}

}  // namespace Content
