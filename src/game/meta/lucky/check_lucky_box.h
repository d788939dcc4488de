#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Once the lucky box's day has run out, forgets which of its boxes were granted and starts the next day.
class CheckLuckyBox : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckLuckyBox>& type);

  void Start() override;
};

}  // namespace game
