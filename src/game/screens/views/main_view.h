#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/surfaces/base_view.h"

namespace game {

// The home screen with its paged tabs.
class MainView : public orvix::BaseView {
 public:
  static void Reflect(engine::TypeInfo<MainView>& type);

  // Back to the home view.
  static void Show();

  void OnShow() override;

  engine::Handle<engine::SceneObject> uiPage;
};

}  // namespace game
