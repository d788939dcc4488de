#pragma once

#include <string>

#include "engine/canvas/sprite_info.h"
#include "engine/core/reflection.h"
#include "framework/data/values/attribute_value.h"

namespace orvix {

// One text or picture attribute of the player profile. Only the kind and the payload are saved: the id, name and
// sync switch come from the attribute definitions again after loading. A picture is saved by its sprite name.
class AttributeData {
 public:
  static void Reflect(engine::TypeInfo<AttributeData>& type);

  AttributeData() = default;
  // Throws std::invalid_argument for a value that is neither a text nor a picture.
  explicit AttributeData(const AttributeValue& initValue);

  AttributeType Type() const { return type; }

  AttributeValue ToAttributeValue() const;
  // Throw InvalidCastError unless the attribute holds that kind.
  std::string ToText() const;
  engine::SpriteName ToSprite() const;

  // Throw std::invalid_argument unless the attribute holds that kind.
  void SetValue(const engine::SpriteName& picture);
  void SetValue(const std::string& value);

  int id = 0;
  std::string name;
  bool sync = false;
  AttributeType type = AttributeType::String;
  std::string text;
  engine::SpriteName sprite;
};

}  // namespace orvix
