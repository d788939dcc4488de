#pragma once

#include <string>

#include "framework/data/schema/base_definition.h"

namespace orvix {

// A named game event: navigations send the UI event of its name.
class GameEvent : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<GameEvent>& type);

  GameEvent() = default;
  explicit GameEvent(std::string name) : BaseData(std::move(name)) {}
};

// A named place of the user interface, which widgets report the player entering.
class LocationDefinition : public BaseDefinition {
 public:
  static void Reflect(engine::TypeInfo<LocationDefinition>& type);

  LocationDefinition() = default;
  explicit LocationDefinition(std::string name) : BaseDefinition(std::move(name)) {}
};

}  // namespace orvix
