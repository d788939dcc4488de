#pragma once

#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// A notice that grows from the middle and floats up, one at a time, for any screen.
class UINotifyText : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UINotifyText>& type);
  // The first instance made; null when none lives.
  static UINotifyText* Ins();

  // Dropped while a notice shows. htmlColor: "#rrggbb" or a colour name.
  static void ShowNotify(std::string notifyString, float textSize, std::string htmlColor);

  void OnCreate() override;

  bool IsShowing() const { return isShowing; }

  engine::Handle<engine::Text> notifyText;
  engine::Handle<engine::RectTransform> textRect;
  float moveDuration = 1;
  float movePosY = 0;

 private:
  void Show(const std::string& notifyString, float textSize, const std::string& htmlColor);

  bool isShowing = false;
};

}  // namespace game
