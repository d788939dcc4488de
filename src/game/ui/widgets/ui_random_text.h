#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// A praise word picked at random, never the same one twice running.
class UIRandomText : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIRandomText>& type);

  void OnEnable() override;

  void RandomText();
  // The term of a praise word.
  static const char* PraiseTerm(const std::string& word);

  engine::Handle<engine::SceneObject> text;
  std::vector<std::string> lsTring;

 private:
  std::string preString;
  std::string curString;
};

}  // namespace game
