/*
 * Keeps a feature's home button in step with the player's progress. OnEnable works out the unlock
 * level, then sets the caption and the button's visibility from it, and level changes run UpdateUI
 * again while the component is enabled. Start enters the button in FeatureUnlockAnimation's list,
 * where UIFeatureUnlockNoti looks for features just reached and sets isPlayAnimation on them.
 * UnlockFeatureAnimation later pops the button in and ends in ButtonHandler, the same virtual call
 * a click makes, so a subclass overrides one method for both.
 */
#include "game/screens/home/ui_base_feature_button.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/surfaces/popups.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/collect/feature_unlock_animation.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/state/mask_raycast_handler.h"
#include "game/state/user_property.h"

namespace game {
namespace {

using Handler = orvix::BaseUserData::Handler;

constexpr int kDailyPuzzleDefaultUnlock = 11;
// Also the bound ShowUnlockLevel tests against: a level of this value or more counts as out of
// reach, which takes in kCarRaceUnlock too.
constexpr int kNoDailyPuzzles = 99999;
constexpr int kLuckyBoxDefaultUnlock = 13;
constexpr int kCarRaceUnlock = 999999;

// Shared by OnEnable and OnDisable, so that both name the same scope.
std::string LevelScope() { return std::to_string(UserProperty::kLevel); }

}  // namespace

void UIBaseFeatureButton::Reflect(engine::TypeInfo<UIBaseFeatureButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UIBaseFeatureButton::button)
      .Field("rectTransform", &UIBaseFeatureButton::rectTransform)
      .Field("layoutElement", &UIBaseFeatureButton::layoutElement)
      .Field("featureUnlock", &UIBaseFeatureButton::featureUnlock)
      .Field("lockText", &UIBaseFeatureButton::lockText)
      .Method("ButtonHandler", &UIBaseFeatureButton::ButtonHandler)
      .Method("UpdateUI", &UIBaseFeatureButton::UpdateUI);
}

int UIBaseFeatureButton::GetFeatureLevelUnlock(FeatureUnlock feature) {
  switch (feature) {
    case FeatureUnlock::DailyPuzzle: {
      GameConfig* config = GameConfig::Ins();
      // Tested before the remote value is read, so a remotely set level cannot open the feature
      // while there are no puzzles to play.
      if (!config || config->dailyPuzzleConfigs.empty()) return kNoDailyPuzzles;
      return orvix::RemoteConfig::GetInt(RemoteDefine::kDailyPuzzleUnlock, kDailyPuzzleDefaultUnlock);
    }
    case FeatureUnlock::LuckyBox:
      return orvix::RemoteConfig::GetInt(RemoteDefine::kDailyLoginUnlock, kLuckyBoxDefaultUnlock);
    case FeatureUnlock::CarRace: return kCarRaceUnlock;
    // Level 0 means no lock: a progress of 0 already passes UpdateUI's test.
    case FeatureUnlock::FreeAdsReward:
    case FeatureUnlock::None: return 0;
  }
  return 0;
}

void UIBaseFeatureButton::OnCreate() {
  if (!button) button = Owner().GetComponentInChildren<engine::Button>(true);
  if (!layoutElement) layoutElement = Owner().GetComponentInChildren<engine::LayoutElement>(true);
  if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
}

void UIBaseFeatureButton::Start() {
  // The call is virtual, so a click runs the subclass's handler.
  if (button) button->onClick.Add([this] { ButtonHandler(); }, this);
  if (FeatureUnlockAnimation* queue = FeatureUnlockAnimation::Ins()) {
    queue->uiBaseFeatureButtons.emplace_back(*this);
  }
}

void UIBaseFeatureButton::OnEnable() {
  // Must come first: the caption and the visibility are both computed from levelUnlock.
  levelUnlock = GetFeatureLevelUnlock(featureUnlock);
  ShowUnlockLevel();
  UpdateUI();
  if (auto profile = orvix::UserData::Ins()) {
    profile->Subscribe(LevelScope(), Handler::Bind(*this, &UIBaseFeatureButton::OnLevelChanged), true);
  }
}

void UIBaseFeatureButton::OnDisable() {
  if (auto profile = orvix::UserData::Ins()) {
    // Binding the same object and method again gives the handler that pairs with OnEnable's
    // subscription.
    profile->Unsubscribe(LevelScope(), Handler::Bind(*this, &UIBaseFeatureButton::OnLevelChanged));
  }
}

void UIBaseFeatureButton::OnDestroy() {
  FeatureUnlockAnimation* queue = FeatureUnlockAnimation::Ins();
  if (!queue) return;
  // Entries whose button is already gone are dropped in the same pass.
  std::erase_if(queue->uiBaseFeatureButtons, [this](const auto& entry) { return !entry || entry.Get() == this; });
}

void UIBaseFeatureButton::ShowUnlockLevel() {
  if (!lockText) return;
  // Level 11 shows the caption with "11"; 99999 hides it, since the comparison is strict.
  const bool reachable = levelUnlock < kNoDailyPuzzles;
  lockText->Owner().SetActive(reachable);
  if (reachable) lockText->SetParameter("Level", std::to_string(levelUnlock));
}

void UIBaseFeatureButton::OnLevelChanged(orvix::BaseUserData&) { UpdateUI(); }

void UIBaseFeatureButton::UpdateUI() {
  const int progress = UserProperty::ProgressLevel().AsInt();
  if (button) button->Owner().SetActive(!isPlayAnimation && progress >= levelUnlock);
  if (layoutElement) {
    // isPlayAnimation is left out here on purpose of the layout: with an unlock level of 11,
    // progress 10 hides the button and frees its place, while progress 11 with the animation
    // pending hides it but keeps its place, so its neighbours need not move when it pops in.
    layoutElement->ignoreLayout = progress < levelUnlock;
    layoutElement->SetDirty();
  }
}

// Plays four scalings in turn, one second in all, and leaves the rest to FinishUnlockAnimation.
// The button is activated directly rather than through UpdateUI, which would keep it hidden while
// isPlayAnimation is set.
void UIBaseFeatureButton::UnlockFeatureAnimation(std::function<void()> complete) {
  if (!button) {
    // Finished all the same: the queue's touch mask must come down and the next button must not wait on this one.
    engine::LogError("The feature button {} has no button to show", Owner().Name());
    if (complete) complete();
    return;
  }
  engine::SceneObject& shown = button->Owner();
  shown.SetActive(true);
  shown.SetLocalScale(glm::vec3(0));
  // Handles rather than references, because the scene may destroy either object before the
  // sequence ends.
  engine::Handle<engine::SceneObject> target(shown);
  engine::Handle<UIBaseFeatureButton> self(*this);
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(target, 2.f, 0.5f))
      .Append(engine::tween::Scale(target, 1.f, 0.2f))
      .Append(engine::tween::Scale(target, glm::vec3(1.3f, 1.3f, 1), 0.1f))
      .Append(engine::tween::Scale(target, 1.f, 0.2f))
      .SetTarget(*this)
      .OnComplete([self, done = std::move(complete)] {
        if (self) self->FinishUnlockAnimation(done);
      });
}

// Opens the feature before reporting completion. With a popup on screen it does neither, so
// complete is not called on that path.
void UIBaseFeatureButton::FinishUnlockAnimation(const std::function<void()>& complete) {
  if (engine::Popups::IsAnyVisible()) {
    // The button stays queued for the next collect pass, which raises the mask again; the mask raised for this
    // animation must not stay up meanwhile.
    MaskRaycastHandler::SetMask(false);
    return;
  }
  ButtonHandler();
  if (complete) complete();
}

}  // namespace game
