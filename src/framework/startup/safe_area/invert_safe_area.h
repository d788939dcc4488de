#pragma once

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace orvix {

class SafeArea;

// Lets an element inside a safe-area panel reach out over the insets the panel keeps clear, such as a background
// behind a notch. It follows the panel's fits.
class InvertSafeArea : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<InvertSafeArea>& type);

  void Apply();
  engine::RectTransform* GetRectTransform();

  void OnCreate() override;
  void Start() override;

  // Stretch over the whole panel first.
  bool useNormal = false;
  // Found among the element's parents when the scene leaves it empty.
  engine::Handle<SafeArea> ParentSafeArea;

 private:
  engine::Handle<engine::RectTransform> _rectTransform;
};

}  // namespace orvix
