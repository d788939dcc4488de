/*
 * Turns the component's own object on or off by comparing one user stat with activeValue. OnCreate
 * subscribes to the profile under the stat's id as text, and each notification leads to a fresh
 * comparison until OnDestroy unsubscribes.
 */
#include "game/ui/widgets/ui_properties_active.h"

#include <memory>

#include "engine/scene/scene_object.h"
#include "framework/player/profile/user_data.h"

namespace game {

void UIPropertiesActive::Reflect(engine::TypeInfo<UIPropertiesActive>& type) {
  type.Base<engine::Component>()
      .Field("statId", &UIPropertiesActive::statId)
      .Field("activeValue", &UIPropertiesActive::activeValue);
}

void UIPropertiesActive::OnCreate() {
  // With no profile at this moment no subscription is made.
  if (std::shared_ptr<orvix::UserData> profile = orvix::UserData::Ins()) {
    profile->Subscribe(*this, {statId.ToString()});
  }
}

void UIPropertiesActive::OnDestroy() {
  if (std::shared_ptr<orvix::UserData> profile = orvix::UserData::Ins()) profile->Unsubscribe(*this);
}

void UIPropertiesActive::OnNotify(orvix::IObservable&, std::span<const std::string>) {
  // The comparison is for equality, not a threshold: with activeValue 3, a stat of 3 shows the
  // object, while 2 and 4 hide it.
  Owner().SetActive(orvix::UserData::Stat(statId.id).AsInt() == activeValue);
}

}  // namespace game
