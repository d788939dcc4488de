#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"

namespace orvix {

class IAPTriggerController;

// A scene component that presents the package an offer trigger picked. It hears the triggers while it is enabled.
class IAPTriggerListener : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<IAPTriggerListener>& type);

  virtual void OnIAPTrigger(std::shared_ptr<IAPPackageId> iapPackageId) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The controller it joined: leaving must not make a controller while the scene is torn down.
  engine::Handle<IAPTriggerController> controller_;
};

}  // namespace orvix
