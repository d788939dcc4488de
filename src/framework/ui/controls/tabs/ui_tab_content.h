#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {

// The panel a tab item opens. It counts as shown while its object is active; its rectangle is the page of a
// swipeable pages control.
class UITabContent : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITabContent>& type);

  engine::RectTransform& GetRectTransform();
  void Show(bool show);
  bool IsShown() const;

 private:
  engine::Handle<engine::RectTransform> rect_;
};

}  // namespace orvix
