#include "framework/startup/steps/update_post_login.h"

#include "framework/online/social/game_social.h"
#include "framework/startup/login/player_login.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix {
namespace {

constexpr const char* kGeneralCategory = "General";
// The click analytics stay for the rest of the process, once however often the step runs.
constexpr int kClickListenerKey = 0;

}  // namespace

void UpdatePostLogin::Reflect(engine::TypeInfo<UpdatePostLogin>& type) { type.Base<BootStep>(); }

// The profile is loaded and synced by now, so the player's own settings come back here.
// The popups are registered by the scenes that show them and built from templates on first use: there is no
// database to load ahead.
void UpdatePostLogin::OnStep() {
  login::RestorePlayerSettings();
  engine::Event<const engine::ButtonClick&>& clicks = engine::ButtonCategory::AnyClick();
  clicks.RemoveOwner(&kClickListenerKey);
  clicks.Add(OnButtonClick, engine::ListenerOwner::Key(&kClickListenerKey));
  // The inviter's check runs on while the boot goes ahead.
  GameSocial::CheckRewardByInviteLink();
  Complete();
}

// The app-wide event tells clicks only; double and long presses and pointer events never reach it.
void UpdatePostLogin::OnButtonClick(const engine::ButtonClick& click) {
  if (click.category == kGeneralCategory) return;
  tracking::TrackingManager::OnButtonClick(click.category, click.name);
}

}  // namespace orvix
