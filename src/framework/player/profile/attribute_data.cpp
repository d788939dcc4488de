/*
 * Stores one text or one picture with a kind tag that says which of the two payload fields counts.
 * Reads and writes check the tag and throw on a mismatch, so an attribute keeps its kind after
 * construction.
 */
#include "framework/player/profile/attribute_data.h"

#include <stdexcept>

#include "framework/data/values/invalid_cast.h"

namespace orvix {
namespace {

// Names both the wanted and the held kind in the message; [[noreturn]] lets callers go on without
// an else.
[[noreturn]] void FailCast(const char* into, AttributeType held) {
  throw InvalidCastError(std::string("Cannot cast this AttributeValue instance into ") + into +
                         ", because it contains a " + KindName(held) + " value.");
}

}  // namespace

void AttributeData::Reflect(engine::TypeInfo<AttributeData>& type) {
  type.Field("type", &AttributeData::type).Field("text", &AttributeData::text).Field("sprite", &AttributeData::sprite);
}

// The tag is copied first, then the matching payload; other kinds throw, so no object comes into
// being.
AttributeData::AttributeData(const AttributeValue& initValue) : type(initValue.Type()) {
  switch (initValue.Type()) {
    case AttributeType::String: text = initValue.AsString(); break;
    case AttributeType::Sprite: sprite = initValue.AsSprite(); break;
    default: throw std::invalid_argument("initValue only Sprite and String type");
  }
}

AttributeValue AttributeData::ToAttributeValue() const {
  switch (type) {
    case AttributeType::String: return AttributeValue(text);
    case AttributeType::Sprite: return AttributeValue(sprite);
    // A tag of another kind yields an empty value instead of throwing.
    default: return AttributeValue();
  }
}

std::string AttributeData::ToText() const {
  if (type != AttributeType::String) FailCast("a string", type);
  return text;
}

engine::SpriteName AttributeData::ToSprite() const {
  if (type != AttributeType::Sprite) FailCast("a sprite", type);
  return sprite;
}

// The check comes before the assignment, so a refused call leaves the attribute unchanged.
void AttributeData::SetValue(const engine::SpriteName& picture) {
  if (type != AttributeType::Sprite) throw std::invalid_argument("SetValue for Sprite type only");
  sprite = picture;
}

void AttributeData::SetValue(const std::string& value) {
  if (type != AttributeType::String) throw std::invalid_argument("SetValue for string type only");
  text = value;
}

}  // namespace orvix
