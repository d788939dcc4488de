/*
 * Implements a value with a kind tag and a separate payload member for each kind. The casts and
 * SetValue go through Require, which throws unless the tag matches, so the kind changes only by
 * loading or by assigning a whole new value. Loading takes a plain text or an object; saving
 * writes the object form.
 */
#include "framework/data/values/attribute_value.h"

#include "engine/core/load_context.h"
#include "framework/data/values/invalid_cast.h"

namespace orvix {

std::string KindName(AttributeType type) {
  switch (type) {
    case AttributeType::String: return "String";
    case AttributeType::Sprite: return "Sprite";
    case AttributeType::Template: return "Template";
  }
  // A kind outside the enum, such as 7, is given as "7", so the message built in Require can still
  // name it.
  return std::to_string(static_cast<std::int32_t>(type));
}

AttributeValue::AttributeValue(std::string text) : text_(std::move(text)) {}
AttributeValue::AttributeValue(const char* text) : text_(text) {}
AttributeValue::AttributeValue(engine::SpriteName sprite) : type_(AttributeType::Sprite), sprite_(std::move(sprite)) {}
AttributeValue::AttributeValue(engine::TemplateName template_)
    : type_(AttributeType::Template), template_(std::move(template_)) {}

// Runs before a payload is touched, which is what leaves the value unchanged when SetValue is
// refused.
void AttributeValue::Require(AttributeType wanted, const char* into) const {
  if (type_ != wanted) {
    throw InvalidCastError(std::string("Cannot cast this AttributeValue instance into ") + into +
                           ", because it contains a " + KindName(type_) + " value.");
  }
}

AttributeValue::operator std::string() const {
  Require(AttributeType::String, "a string");
  return text_;
}

AttributeValue::operator engine::SpriteName() const {
  Require(AttributeType::Sprite, "a sprite");
  return sprite_;
}

AttributeValue::operator engine::TemplateName() const {
  Require(AttributeType::Template, "a template");
  return template_;
}

void AttributeValue::SetValue(std::string text) {
  Require(AttributeType::String, "a string");
  text_ = std::move(text);
}

void AttributeValue::SetValue(engine::SpriteName sprite) {
  Require(AttributeType::Sprite, "a Sprite");
  sprite_ = std::move(sprite);
}

void AttributeValue::SetValue(engine::TemplateName template_) {
  Require(AttributeType::Template, "a Template");
  // The parameter hides the member of the same name, hence this->.
  this->template_ = std::move(template_);
}

}  // namespace orvix

void engine::FieldCodec<orvix::AttributeValue>::Read(const Value& value, orvix::AttributeValue& out,
                                                     LoadContext& context) {
  if (value.IsString()) {
    out = orvix::AttributeValue(value.AsString());
    return;
  }
  if (!value.IsObject()) context.Fail("expected a text or {\"type\", \"text\", \"sprite\", \"template\"}");
  // Starting from a default value clears old payloads and makes an absent "type" mean String: an
  // object with only "sprite" does not become a Sprite.
  out = orvix::AttributeValue();
  for (const auto& [key, member] : value.AsObject()) {
    LoadScope scope(context, key);
    if (key == "type") {
      FieldCodec<orvix::AttributeType>::Read(member, out.type_, context);
    } else if (key == "text") {
      FieldCodec<std::string>::Read(member, out.text_, context);
    } else if (key == "sprite") {
      FieldCodec<SpriteName>::Read(member, out.sprite_, context);
    } else if (key == "template") {
      FieldCodec<TemplateName>::Read(member, out.template_, context);
    } else if (context.Strict()) {
      // Outside strict loading an unknown member is skipped.
      context.Fail("an attribute value has no field \"" + key + "\"");
    }
  }
}

engine::Value engine::FieldCodec<orvix::AttributeValue>::Write(const orvix::AttributeValue& in, SaveContext& context) {
  Value value = Value::MakeObject();
  // The four members are written whatever the kind, so payloads of the kinds not held, which
  // operator== also compares, are saved too.
  value["type"] = FieldCodec<orvix::AttributeType>::Write(in.type_, context);
  value["text"] = in.text_;
  value["sprite"] = in.sprite_.name;
  value["template"] = in.template_.name;
  return value;
}
