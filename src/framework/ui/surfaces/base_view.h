#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/surfaces/view.h"

namespace orvix {

// A full-screen view beside the engine's View that tells analytics each time it is shown.
class BaseView : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<BaseView>& type);

  engine::View& View();

  void OnCreate() override;

  // Sends "enter_view" with the view's name.
  virtual void OnShow();
  virtual void OnHide() {}

 private:
  engine::Handle<engine::View> view_;
};

}  // namespace orvix
