#pragma once

#include "engine/animation/state_machine_behaviour.h"

namespace Orvane {

/// Base of state behaviours that work only with the four-argument calls (the ones that carry the
/// controller): the three-argument enter, update and exit are closed here and do nothing.
class SealedSMB : public Engine::StateMachineBehaviour {
 public:
  ~SealedSMB() override = 0;

  using Engine::StateMachineBehaviour::OnStateEnter;
  using Engine::StateMachineBehaviour::OnStateExit;
  using Engine::StateMachineBehaviour::OnStateUpdate;

  void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) final {}
  void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) final {}
  void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) final {}

 protected:
  SealedSMB() = default;
  SealedSMB(const SealedSMB&) = default;
};

inline SealedSMB::~SealedSMB() = default;

}  // namespace Orvane
