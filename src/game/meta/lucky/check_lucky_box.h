#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Once the lucky box's day has run out, forgets which of its boxes were granted and starts the next day: at start,
// and at each new login day while the game runs, when the day's new boxes come.
class CheckLuckyBox : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckLuckyBox>& type);

  void Start() override;
  void OnDestroy() override;

 private:
  static void ForgetGrantedOnceDayIsOver();
};

}  // namespace game
