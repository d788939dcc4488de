/*
 * Turns changes of one user stat into gains and plays them. OnStatChanged works out the rise, sets
 * the text back and schedules FileGain, which files the request; the registry's notification then
 * leads to PlayAnim, and each arrival moves the text on. lastValue and diff are shared by these
 * steps: they fix the start and the length of the count.
 */
#include "framework/panels/collect/collect_stat_handler.h"

#include <memory>

#include "framework/foundation/values/range.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/profile/user_data.h"

namespace orvix {

void CollectStatHandler::Reflect(engine::TypeInfo<CollectStatHandler>& type) {
  type.Base<CollectHandler>()
      .Field("uiUserStat", &CollectStatHandler::uiUserStat)
      .Field("statId", &CollectStatHandler::statId);
}

// Subscribe and Unsubscribe both build their handler here, so that they name the same object and
// method.
BaseUserData::Handler CollectStatHandler::StatHandler() {
  return BaseUserData::Handler::Bind(*this, &CollectStatHandler::OnStatChanged);
}

void CollectStatHandler::OnEnable() {
  CollectHandler::OnEnable();
  // An id of -1 means no stat. A stat set on the text widget takes precedence over this handler's
  // own field.
  if (uiUserStat && uiUserStat->stat.id != -1) statId = uiUserStat->stat;
  watching_ = false;
  if (statId.id == -1) return;
  currentValue = UserData::Stat(statId.id).AsInt();
  // Both values start equal, so the first change is measured from the value at enabling.
  lastValue = currentValue;
  if (std::shared_ptr<UserData> profile = UserData::Ins()) {
    watching_ = true;
    profile->Subscribe(statId.ToString(), StatHandler(), true);
  }
}

void CollectStatHandler::OnDisable() {
  CollectHandler::OnDisable();
  // Only a subscription that was really made is undone; without a stat or a profile there is none.
  if (!watching_) return;
  watching_ = false;
  if (std::shared_ptr<UserData> profile = UserData::Ins()) profile->Unsubscribe(statId.ToString(), StatHandler());
}

void CollectStatHandler::OnStatChanged(BaseUserData&) {
  const int value = UserData::Stat(statId.id).AsInt();
  lastValue = currentValue;
  currentValue = value;
  // A change from 10 to 15 gives a lastValue of 10 and a diff of 5. A fall or an unchanged value
  // files nothing.
  diff = value - lastValue;
  if (diff <= 0 || !animConfig || !animConfig->IsActiveAndEnabled()) return;
  CollectingManager* registry = CollectingManager::Ins();
  if (!registry || registry->FindStat(statId.id, false)) return;
  if (uiUserStat) uiUserStat->UpdateText(std::to_string(lastValue));
  executer->DelayExecuteByFrame(1, [this] { FileGain(); });
}

void CollectStatHandler::FileGain() {
  if (CollectingManager* registry = CollectingManager::Ins()) {
    // Filing with a notification is what starts playback, since this handler itself listens to the
    // stat kind.
    registry->AddRequest(std::make_shared<CollectStat>(statId.id, diff), true);
  }
}

void CollectStatHandler::PlayAnim() {
  CollectingManager* registry = CollectingManager::Ins();
  if (!registry) return;
  if (std::shared_ptr<CollectStat> request = registry->FindStat(statId.id, true)) DoPlay(request);
}

void CollectStatHandler::OnAnimDone(int count, float percent) {
  CollectHandler::OnAnimDone(count, percent);
  if (uiUserStat) {
    // With a lastValue of 10 and a diff of 5, a share of 0.4 shows 12 and a full share shows 15.
    const float shown = static_cast<float>(lastValue) + static_cast<float>(diff) * percent;
    uiUserStat->UpdateText(FloatText(shown));
  }
}

}  // namespace orvix
