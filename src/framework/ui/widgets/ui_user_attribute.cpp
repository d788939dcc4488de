/*
 * Copies one user attribute into up to two labels whenever the profile notifies. The subscription
 * names the attribute as its scope, and each notification reads the value afresh instead of taking
 * it from the arguments.
 */
#include "framework/ui/widgets/ui_user_attribute.h"

#include <memory>

#include "framework/data/values/attribute_value.h"
#include "framework/player/profile/user_data.h"

namespace orvix {
namespace {

// What a label shows of an attribute: a text as it is, a picture or template by its name.
std::string TextOf(const AttributeValue& value) {
  switch (value.Type()) {
    case AttributeType::String: return value.AsString();
    case AttributeType::Sprite: return value.AsSprite().name;
    case AttributeType::Template: return value.AsTemplate().name;
  }
  // Reached by types without a case above, which leave the label empty.
  return "";
}

}  // namespace

void UIUserAttribute::Reflect(engine::TypeInfo<UIUserAttribute>& type) {
  type.Base<engine::Component>()
      .Field("attribute", &UIUserAttribute::attribute)
      .Field("target", &UIUserAttribute::target)
      .Field("richTarget", &UIUserAttribute::richTarget);
}

void UIUserAttribute::OnEnable() {
  // An id of -1 means no attribute is chosen, so the labels keep their text.
  if (attribute.id == -1) return;
  if (std::shared_ptr<UserData> profile = UserData::Ins()) profile->Subscribe(*this, {attribute.ToString()});
}

void UIUserAttribute::OnDisable() {
  if (std::shared_ptr<UserData> profile = UserData::Ins()) profile->Unsubscribe(*this);
}

void UIUserAttribute::OnNotify(IObservable&, std::span<const std::string>) {
  const std::string text = TextOf(UserData::Attr(attribute.id));
  if (target) target->SetText(text);
  if (richTarget) richTarget->SetText(text);
}

}  // namespace orvix
