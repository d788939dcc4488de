#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/data/save/base_user_data.h"
#include "framework/foundation/notify/observer.h"
#include "framework/ui/countdown/ui_count_down_time.h"

namespace orvix {

// The entry to whichever chance feature the gacha part offers: the wheel's or the boxes' picture, the time left in
// the period, and a tap that asks for the one on offer, the wheel first.
class UIGatchaButton : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIGatchaButton>& type);

  void Start() override;
  void OnDestroy() override;
  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;
  void HandleClick();

  engine::Handle<engine::Button> button;
  engine::Handle<UICountDownTime> countDownTime;
  engine::Handle<engine::SceneObject> spinNode;
  engine::Handle<engine::SceneObject> luckyBoxesNode;
  engine::WiredEvent<> onSpinClick;
  engine::WiredEvent<> onLuckyBoxClick;

 private:
  std::weak_ptr<BaseUserData> subscribed_;
};

}  // namespace orvix
