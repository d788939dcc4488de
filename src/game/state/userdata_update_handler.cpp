/*
 * Empties the pending reward stats into their currencies in one timed routine. UpdateUserData
 * closes the collect gate, puts the coin and booster currencies on the ignore list when nothing is
 * to be animated, and starts RunUpdate. That routine moves coins, decor and then the boosters
 * through MovePending, pausing after a kind that had something to move. The gate and the ignore
 * list belong to the shared collecting manager, so the routine has to restore both at its end.
 */
#include "game/state/userdata_update_handler.h"

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/wait.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/profile/user_data.h"
#include "game/level/collect/feature_unlock_animation.h"
#include "game/level/config/game_config.h"
#include "game/state/currency_facade.h"
#include "game/state/mask_raycast_handler.h"
#include "game/state/user_property.h"

namespace game {

namespace {

engine::Handle<UserdataUpdateHandler>& Instance() {
  static engine::ProcessState<engine::Handle<UserdataUpdateHandler>> instance;
  return instance.Get();
}

void SetAllowCollect(bool allow) {
  if (orvix::CollectingManager* registry = orvix::CollectingManager::Ins()) registry->SetAllowCollect(allow);
}

// Decor is left out: its gains fly even in a pass without animation.
template <typename... Facades>
void ForEachIgnorable(orvix::CollectingManager& registry, bool add) {
  (
      [&] {
        if (auto currency = Facades::GetCurrency()) {
          if (add) {
            registry.AddIgnoredCurrency(currency->Id());
          } else {
            registry.RemoveIgnoredCurrency(currency->Id());
          }
        }
      }(),
      ...);
}

}  // namespace

void UserdataUpdateHandler::Reflect(engine::TypeInfo<UserdataUpdateHandler>& type) {
  type.Method("UpdateUserData", &UserdataUpdateHandler::UpdateUserData)
      .Method("SetAnimAction", &UserdataUpdateHandler::SetAnimAction);
}

UserdataUpdateHandler* UserdataUpdateHandler::Ins() { return Instance().Get(); }

// Taken at creation rather than at start, so that a save record loaded in between still finds its collector.
void UserdataUpdateHandler::OnCreate() {
  if (!Instance()) Instance() = engine::Handle<UserdataUpdateHandler>(*this);
}

void UserdataUpdateHandler::Start() {
  GameConfig* config = GameConfig::Ins();
  // Read once at start, so a pass begun before that runs without pauses between the kinds.
  delay = config ? config->collectDelay : 0;
}

void UserdataUpdateHandler::OnDestroy() {
  // Only the registered handler clears the slot; destroying a second one leaves the first
  // reachable.
  if (Instance().Get() == this) Instance() = {};
}

void UserdataUpdateHandler::UpdateUserData(bool showAnim, float delayStart) {
  // The routine reads this member at each pause, so a further call also changes the pauses of a
  // pass already under way.
  delayDur = showAnim ? delay : 0;
  SetAllowCollect(false);
  // Has to come before the first gain is moved. The routine hands the same showAnim to the
  // removal, so that adding and removing stay paired.
  AddIgnoredAniamtion(showAnim);
  RunUpdate(showAnim, delayStart);
}

void UserdataUpdateHandler::SetAnimAction(float delay) {
  onPlayAnim = [this, delay] {
    // Disarmed first: clearing drops this very action, whose captures are copied out before.
    UserdataUpdateHandler* self = this;
    float wait = delay;
    self->onPlayAnim = nullptr;
    self->UpdateUserData(true, wait);
  };
}

void UserdataUpdateHandler::AddIgnoredAniamtion(bool showAnimation) {
  if (showAnimation) return;
  if (orvix::CollectingManager* registry = orvix::CollectingManager::Ins()) {
    ForEachIgnorable<Coin, Freeze, Hint, Shuffle, ThrowOut>(*registry, true);
  }
}

void UserdataUpdateHandler::RemoveIgnoredAniamtion(bool showAnimation) {
  if (showAnimation) return;
  if (orvix::CollectingManager* registry = orvix::CollectingManager::Ins()) {
    ForEachIgnorable<Coin, Freeze, Hint, Shuffle, ThrowOut>(*registry, false);
  }
}

double UserdataUpdateHandler::GetUserData(int statId) {
  double taken = orvix::UserData::Stat(statId).AsDouble();
  // Zeroed only after the value was read; the log line below reads the stat back to show that it
  // was emptied.
  orvix::UserData::SetStat(statId, orvix::StatValue(0));
  engine::LogInfo("Update User Data : -- {} -- After {} -- Before {} --", orvix::UserData::GetStatName(statId), taken,
                  orvix::UserData::Stat(statId).AsDouble());
  return taken;
}

template <typename Facade>
bool UserdataUpdateHandler::MovePending(int statId) {
  // A stat whose integer value is below 1 is left untouched and causes no save and no pause.
  if (orvix::UserData::Stat(statId).AsInt() < 1) return false;
  // The argument is evaluated before the call, so the stat is already 0 in memory when the
  // currency grows.
  Facade::AddValue(GetUserData(statId), true);
  // The currency part was just saved; the emptied stat goes to its file in the same step, so that a kill between
  // two frames can neither lose the gain nor grant it again at the next start.
  UserProperty::Save();
  return true;
}

engine::Routine UserdataUpdateHandler::RunUpdate(bool showAnim, float delayStart) {
  // The mask goes up only for an animated pass, but it is taken down at the end of either kind.
  MaskRaycastHandler::SetMask(showAnim);
  co_await engine::Seconds(delayStart);
  SetAllowCollect(showAnim);
  if (MovePending<Coin>(UserProperty::kUserCoin)) co_await engine::Seconds(delayDur);
  if (MovePending<Decor>(UserProperty::kUserDecor)) co_await engine::Seconds(delayDur);
  // Asked before the four moves, since each sets its stat to 0 and the answer would then be false.
  // The boosters move together and share one pause: 2 hints and 1 shuffle cost one delayDur, not
  // two.
  bool boosters = UserProperty::UserThrowOut().AsInt() > 0 || UserProperty::UserHint().AsInt() > 0 ||
                  UserProperty::UserFreezy().AsInt() > 0 || UserProperty::UserShuffle().AsInt() > 0;
  MovePending<ThrowOut>(UserProperty::kUserThrowOut);
  MovePending<Freeze>(UserProperty::kUserFreezy);
  MovePending<Hint>(UserProperty::kUserHint);
  MovePending<Shuffle>(UserProperty::kUserShuffle);
  if (boosters) co_await engine::Seconds(delayDur);
  if (FeatureUnlockAnimation* unlocks = FeatureUnlockAnimation::Ins();
      unlocks && !unlocks->animButtonSequences.empty()) {
    unlocks->PlayUnlockFeatureAnimation();
    co_await engine::Seconds(2 * delayDur);
  }
  // Listeners run while the mask is still up and before collecting is opened again for everyone.
  if (showAnim) onAnimDone.Raise();
  MaskRaycastHandler::SetMask(false);
  RemoveIgnoredAniamtion(showAnim);
  SetAllowCollect(true);
}

}  // namespace game
