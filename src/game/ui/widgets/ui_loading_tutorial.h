#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// A booster tip on the loading popup: the hand points at one booster at random and the text says what it does.
// The boosters must be laid out when it is enabled: on a canvas, put it after them in the hierarchy.
class UILoadingTutorial : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UILoadingTutorial>& type);

  void OnEnable() override;

  // The term of an instruction text.
  static const char* InstructionTerm(const std::string& instruction);

  engine::Handle<engine::SceneObject> hand;
  engine::Handle<engine::SceneObject> instText;
  std::vector<engine::Handle<engine::SceneObject>> boosters;
  std::vector<std::string> instructions;

 private:
  void PointAt(const engine::SceneObject& booster);
};

}  // namespace game
