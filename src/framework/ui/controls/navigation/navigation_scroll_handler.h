#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {

// Scrolls its list to the row a navigation focuses: every direct child of the content carries a
// NavigationScrollFocusItem, whose event it hears from its first frame on. Rows added later are not heard.
class NavigationScrollHandler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<NavigationScrollHandler>& type);

  void AddEvent(engine::SceneObject& go);
  // Brings the rectangle to the viewport's origin in half a second.
  void DoAction(engine::RectTransform* rect);

  // Takes the scroll view beside it, where none is set, and gives every row a focus item.
  void Reset();
  void Start() override;

  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<engine::RectTransform> contentContainer;
  std::vector<engine::Handle<engine::SceneObject>> children;
};

}  // namespace orvix
