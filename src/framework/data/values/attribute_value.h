#pragma once

#include <cstdint>
#include <string>

#include "engine/canvas/sprite_info.h"
#include "engine/core/field_codec.h"
#include "engine/scene/template_name.h"

namespace orvix {

enum class AttributeType : std::int32_t { String = 0, Sprite = 1, Template = 2 };

// A property's value that is a text, a picture or a scene-object template. Only the payload of its kind means
// anything; asking for another kind is an InvalidCastError naming the kind held.
class AttributeValue {
 public:
  AttributeValue() = default;
  AttributeValue(std::string text);                // NOLINT: an attribute is written as its payload
  AttributeValue(const char* text);                // NOLINT
  AttributeValue(engine::SpriteName sprite);       // NOLINT
  AttributeValue(engine::TemplateName template_);  // NOLINT

  AttributeType Type() const { return type_; }

  explicit operator std::string() const;
  explicit operator engine::SpriteName() const;
  explicit operator engine::TemplateName() const;

  // Replace the payload of the kind held; another kind is refused and nothing changes.
  void SetValue(std::string text);
  void SetValue(engine::SpriteName sprite);
  void SetValue(engine::TemplateName template_);

  // The payload of a kind whatever the kind held: empty when it holds another.
  const std::string& AsString() const { return text_; }
  const engine::SpriteName& AsSprite() const { return sprite_; }
  const engine::TemplateName& AsTemplate() const { return template_; }

  bool operator==(const AttributeValue&) const = default;

 private:
  friend struct engine::FieldCodec<AttributeValue>;

  void Require(AttributeType wanted, const char* into) const;

  AttributeType type_ = AttributeType::String;
  std::string text_;
  engine::SpriteName sprite_;
  engine::TemplateName template_;
};

std::string KindName(AttributeType type);

}  // namespace orvix

// Saved as {"type", "text", "sprite", "template"}; content may also write a plain text for a text value.
template <>
struct engine::FieldCodec<orvix::AttributeValue> {
  static void Read(const Value& value, orvix::AttributeValue& out, LoadContext& context);
  static Value Write(const orvix::AttributeValue& in, SaveContext& context);
};
