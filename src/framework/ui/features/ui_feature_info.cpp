/*
 * Keeps a piece of UI in step with the lock state of one feature. Enabling looks the feature up
 * and subscribes to the profile under its string form, each notification redraws the nodes,
 * buttons and description, and disabling unsubscribes with the same scope and handler.
 */
#include "framework/ui/features/ui_feature_info.h"

#include "engine/core/field_codec.h"
#include "engine/scene/scene_object.h"
#include "framework/player/profile/feature.h"
#include "framework/player/profile/user_data.h"

namespace orvix {

void UIFeatureInfo::Reflect(engine::TypeInfo<UIFeatureInfo>& type) {
  type.Field("uiNode", &UIFeatureInfo::uiNode)
      .Field("lockNode", &UIFeatureInfo::lockNode)
      .Field("buttons", &UIFeatureInfo::buttons)
      .Field("featureId", &UIFeatureInfo::featureId)
      .Field("hideOnLocked", &UIFeatureInfo::hideOnLocked)
      .Field("lockDescriptionText", &UIFeatureInfo::lockDescriptionText);
}

void UIFeatureInfo::OnEnable() {
  feature_ = UserData::FindFeature(featureId);
  std::shared_ptr<UserData> profile = UserData::Ins();
  if (!feature_ || !profile) return;
  profile_ = profile;
  scope_ = feature_->ToString();
  profile->Subscribe(scope_, BaseUserData::Handler::Bind(*this, &UIFeatureInfo::OnFeatureUpdated), true);
}

void UIFeatureInfo::OnDisable() {
  if (!feature_) return;
  // Once the profile is gone the weak pointer no longer locks, and there is nothing left to
  // unsubscribe from.
  if (std::shared_ptr<BaseUserData> profile = profile_.lock()) {
    profile->Unsubscribe(scope_, BaseUserData::Handler::Bind(*this, &UIFeatureInfo::OnFeatureUpdated));
  }
  profile_.reset();
}

void UIFeatureInfo::OnFeatureUpdated(BaseUserData&) {
  if (!feature_) return;
  bool locked = feature_->Locked();
  // Hidden only when the feature is locked and hideOnLocked is set; locked with hideOnLocked false
  // leaves the node shown while its buttons stop responding.
  if (uiNode) uiNode->SetActive(!locked || !hideOnLocked);
  if (lockNode) lockNode->SetActive(locked);
  for (const engine::Handle<engine::Button>& button : buttons) {
    if (button) button->interactable = !locked;
  }
  std::shared_ptr<FeatureConfig> config = feature_->Config();
  std::string description = config ? config->description : std::string();
  // A localizer on the label takes the description as a term; without one the description is
  // written as it stands.
  if (engine::LocalizedText* localizer = Localizer()) {
    localizer->SetTerm(description);
  } else if (lockDescriptionText) {
    lockDescriptionText->SetText(description);
  }
}

engine::LocalizedText* UIFeatureInfo::Localizer() {
  // The component found is kept for later updates; while there is none, the lookup is repeated on
  // each call.
  if (!localizer_ && lockDescriptionText)
    localizer_ = lockDescriptionText->Owner().GetComponent<engine::LocalizedText>();
  return localizer_.Get();
}

}  // namespace orvix
