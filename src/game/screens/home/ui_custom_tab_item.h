#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/controls/tabs/ui_tab_item.h"

namespace game {

// A tab of the home view's bar with a decoration for each state.
class UICustomTabItem : public orvix::UITabItem {
 public:
  static void Reflect(engine::TypeInfo<UICustomTabItem>& type);

  void OnSelectionChanged(bool selected) override;

  engine::Handle<engine::SceneObject> normalNote;
  engine::Handle<engine::SceneObject> selectedNote;
};

}  // namespace game
