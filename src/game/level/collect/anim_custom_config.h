#pragma once

#include <functional>

#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "framework/panels/collect/anim_explose_config.h"
#include "game/level/collect/anim_action.h"

namespace game {

// The game's flying-icon burst: every unit that lands tells the widget or handler its action names.
class AnimCustomConfig : public orvix::AnimExploseConfig {
 public:
  static void Reflect(engine::TypeInfo<AnimCustomConfig>& type);

  // The pulse of a counter's button: 1 to 1.2 and back. callBack follows each pulse; doneAllCallBack follows only
  // the pulse that leaves none running, over every button.
  static void ButtonAnimHandler(engine::SceneObject& transform, std::function<void()> doneAllCallBack = {},
                                std::function<void()> callBack = {});
  // Pulses running now, over all buttons.
  static int AnimCount();

  void OnEnable() override;
  void OnDisable() override;

  void OnAnimDone(int count, float share);

  AnimAction animAction = AnimAction::Items;
};

}  // namespace game
