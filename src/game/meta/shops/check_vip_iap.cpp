/*
 * Runs one check shortly after Start and switches its own object on or off from the state and
 * content of the linked text.
 */
#include "game/meta/shops/check_vip_iap.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"

namespace game {
namespace {

constexpr float kCheckDelaySeconds = 0.001f;

}  // namespace

void CheckVipIAP::Reflect(engine::TypeInfo<CheckVipIAP>& type) {
  type.Base<engine::Component>().Field("text", &CheckVipIAP::text).Method("Check", &CheckVipIAP::Check);
}

void CheckVipIAP::Start() {
  // The delayed call holds a handle instead of this, because the component may be gone before the
  // call fires.
  engine::Handle<CheckVipIAP> self(this);
  engine::tween::DelayedCall(kCheckDelaySeconds, [self] {
    if (CheckVipIAP* alive = self.Get()) alive->Check();
  });
}

void CheckVipIAP::Check() {
  if (!text) return;
  if (text->Owner().ActiveSelf()) {
    Owner().SetActive(false);
    return;
  }
  Owner().SetActive(!text->GetText().empty());
}

}  // namespace game
