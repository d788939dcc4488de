#pragma once

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Turns granted unlimited-lives counts into time on the unlimited-lives deadline, one count of each kind per raise
// of onSetInfinityLive, added to whatever unlimited time is left.
class SetHealthProtect : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<SetHealthProtect>& type);
  static engine::Event<>& onSetInfinityLive();

  void OnEnable() override;
  void OnDisable() override;

  void SetProtectTime();
  // Whole seconds of unlimited lives left, 0 when run out.
  int GetRemainTime();
  // Tells the life widgets through the level event hub.
  void UpdateUI();
};

}  // namespace game
