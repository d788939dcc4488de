#include "game/boot/check_rating.h"

#include "engine/scene/world.h"
#include "engine/surfaces/popups.h"
#include "framework/tutorial/tutorial_manager.h"
#include "game/meta/settings/rating_popup.h"
#include "game/state/remote_config_manager.h"
#include "game/state/user_property.h"
#include "game/state/userdata_update_handler.h"

namespace game {
namespace {

// A lesson's hand shows the one way on; a popup over it would cover that way, and the lesson's taps would go to the
// popup.
bool LessonRunning() {
  const orvix::TutorialManager* lessons = orvix::TutorialManager::Existing();
  return lessons && lessons->IsTutorialPlaying();
}

}  // namespace

void CheckRating::Reflect(engine::TypeInfo<CheckRating>& type) {
  type.Base<engine::Component>().Method("CheckGameRating", &CheckRating::CheckGameRating);
}

void CheckRating::CheckGameRating() {
  if (engine::Popups::IsAnyVisible() || LessonRunning()) return;
  if (UserProperty::IsRating().AsInt() != 0) return;
  if (!RemoteConfigManager::Ins()->IsCompleteNewUserTutorial()) return;
  UserProperty::SetIsRating(orvix::StatValue(1));
  RatingPopup::Show();
}

void CheckRating::Start() {
  if (UserProperty::IsRating().AsInt() != 0) return;
  if (UserdataUpdateHandler* collector = UserdataUpdateHandler::Ins()) {
    ListenToCollector(*collector);
    return;
  }
  // The checks are made during the boot, before the game's scene with its collector has loaded.
  engine::World::Get().onSceneLoaded.Add(
      [this](const std::string&) {
        if (UserdataUpdateHandler* collector = UserdataUpdateHandler::Ins()) ListenToCollector(*collector);
      },
      this);
}

void CheckRating::ListenToCollector(UserdataUpdateHandler& collector) {
  engine::World::Get().onSceneLoaded.RemoveOwner(this);
  engine::Handle<UserdataUpdateHandler> source(&collector);
  collector.onAnimDone.Add(
      [this, source] {
        if (UserdataUpdateHandler* alive = source.Get()) alive->onAnimDone.RemoveOwner(this);
        OnCollectDone();
      },
      this);
}

void CheckRating::OnCollectDone() { CheckGameRating(); }

}  // namespace game
