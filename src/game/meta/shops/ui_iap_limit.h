#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Marks a package card with the package it stands for.
class UIIAPLimit : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIIAPLimit>& type);

  std::string iapPackageId;
};

}  // namespace game
