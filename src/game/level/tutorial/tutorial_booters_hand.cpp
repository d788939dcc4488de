/*
 * Maps four broker events to four button rectangles and passes the matching one to
 * FocusTutorialOn. The subscriptions last just as long as the component is enabled, and both ends
 * of that span walk the same table, so an event added there is subscribed and unsubscribed
 * together.
 */
#include "game/level/tutorial/tutorial_booters_hand.h"

#include <array>

#include "engine/canvas/rect_transform.h"
#include "game/level/play/game_broker.h"
#include "game/level/tutorial/tutorial_focus.h"

namespace game {
namespace {

// Pairs an event name with the member function that answers it. The names must equal, letter for
// letter, those that TutorialController notifies, or the request reaches nobody.
struct BoosterScope {
  const char* scope;
  void (TutorialBootersHand::*handler)(GameManager&);
};

constexpr std::array<BoosterScope, 4> kBoosterScopes{{
    {"HandToFreeze", &TutorialBootersHand::HandToFreeze},
    {"HandToHint", &TutorialBootersHand::HandToHint},
    {"HandToShuffle", &TutorialBootersHand::HandToShuffle},
    {"HandToThrow", &TutorialBootersHand::HandToThrow},
}};

}  // namespace

void TutorialBootersHand::Reflect(engine::TypeInfo<TutorialBootersHand>& type) {
  type.Base<engine::Component>()
      .Field("freezyRect", &TutorialBootersHand::freezyRect)
      .Field("hintRect", &TutorialBootersHand::hintRect)
      .Field("shuffleRect", &TutorialBootersHand::shuffleRect)
      .Field("throwRect", &TutorialBootersHand::throwRect);
}

void TutorialBootersHand::OnEnable() {
  for (const BoosterScope& entry : kBoosterScopes) {
    GameBroker::Subscribe(entry.scope, GameBroker::Handler::Bind(*this, entry.handler), false);
  }
}

void TutorialBootersHand::OnDisable() {
  for (const BoosterScope& entry : kBoosterScopes) {
    // The handler is bound afresh rather than stored, so it has to name the same object and method
    // as the one given in OnEnable.
    GameBroker::Unsubscribe(entry.scope, GameBroker::Handler::Bind(*this, entry.handler));
  }
}

void TutorialBootersHand::HandToFreeze(GameManager&) { FocusTutorialOn(freezyRect); }

void TutorialBootersHand::HandToHint(GameManager&) { FocusTutorialOn(hintRect); }

void TutorialBootersHand::HandToShuffle(GameManager&) { FocusTutorialOn(shuffleRect); }

void TutorialBootersHand::HandToThrow(GameManager&) { FocusTutorialOn(throwRect); }

}  // namespace game
