#pragma once

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// A note beside a package's text: it steps aside while the text itself shows, and otherwise shows only when the
// text has something to say. Decided a moment after it starts, once the package has filled the text.
class CheckVipIAP : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckVipIAP>& type);

  void Start() override;
  void Check();

  engine::Handle<engine::Text> text;
};

}  // namespace game
