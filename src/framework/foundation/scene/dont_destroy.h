#pragma once

#include "engine/scene/component.h"

namespace orvix {

// Keeps its object, and the tree it belongs to, alive when another scene loads.
class DontDestroy : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<DontDestroy>& type);

  void OnCreate() override;
};

}  // namespace orvix
