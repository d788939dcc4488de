/*
 * Declares a view that adds a show step to the base view and keeps no state.
 */
#pragma once

#include "engine/core/reflection.h"
#include "framework/ui/surfaces/base_view.h"

namespace game {

// The loading screen.
class LoadingView : public orvix::BaseView {
 public:
  static void Reflect(engine::TypeInfo<LoadingView>& type);

  void OnShow() override;
};

}  // namespace game
