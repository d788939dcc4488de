#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

class GameManager;

// While the booster shop is open, gains of decor and boosters fly no icons.
class CheckIngameCollect : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckIngameCollect>& type);

  void OnEnable() override;
  void OnDisable() override;

  void OnAddIngored(GameManager& gameManager);
  void OnRemoveIngored(GameManager& gameManager);
};

}  // namespace game
