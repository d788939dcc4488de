#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/foundation/device/link_url.h"

namespace orvix {

// A button that opens a fixed address.
class UIOpenLinkButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIOpenLinkButton>& type);

  void Start() override;

  LinkUrl link;

 private:
  engine::Handle<engine::Button> button_;
};

}  // namespace orvix
