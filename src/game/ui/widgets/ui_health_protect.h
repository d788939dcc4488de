#pragma once

#include <span>
#include <string>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/foundation/notify/observer.h"
#include "game/ui/widgets/ui_custom_count_down_time.h"

namespace game {

class GameManager;

// The lives widget: "full" while every life is there, else the regrowth time, and a badge counting down
// unlimited lives while they last.
class UIHealthProtect : public engine::Component, public orvix::IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIHealthProtect>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnNotify(orvix::IObservable& subject, std::span<const std::string> scopes) override;

  void OnChanged();
  void SetStatus();
  void SetText(bool isFull);

  engine::Handle<engine::Text> fullText;
  engine::Handle<engine::Text> timeText;
  engine::Handle<UICustomCountDownTime> uICountDownTime;
  engine::Handle<engine::SceneObject> healthProtectNode;

 private:
  void OnUpdateLife(GameManager& manager);
};

}  // namespace game
