/*
 * Cycles a button through its nodes, keeping the chosen value and text together and writing the
 * text to the label. Start picks the node of the default value without raising onChanged; each
 * later click moves one node on and raises it.
 */
#include "framework/ui/controls/toggles/ui_radio_button.h"

#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "framework/foundation/text/string_ext.h"

namespace orvix {

void RadioNode::Reflect(engine::TypeInfo<RadioNode>& type) {
  type.Field("name", &RadioNode::name).Field("value", &RadioNode::value);
}

void UIRadioButton::Reflect(engine::TypeInfo<UIRadioButton>& type) {
  type.Base<engine::Component>()
      .Field("defaultValue", &UIRadioButton::defaultValue)
      .Field("nodes", &UIRadioButton::nodes)
      .Field("onChanged", &UIRadioButton::onChanged)
      .Field("index", &UIRadioButton::index)
      .Method("OnClick", &UIRadioButton::OnClick)
      .Method("SetIndex", &UIRadioButton::SetIndex);
}

int UIRadioButton::GetIndex(int value) const {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].value == value) return static_cast<int>(i);
  }
  return -1;
}

void UIRadioButton::SetIndex(int i) {
  // A default that names no node shows the first one.
  if (nodes.empty()) return;
  // With three nodes, 2 stays 2, while 3 and -1 both become 0.
  auto at = static_cast<std::size_t>(i >= 0 && i < static_cast<int>(nodes.size()) ? i : 0);
  value_ = nodes[at].value;
  displayValue_ = nodes[at].name;
  ShowLabel();
}

void UIRadioButton::OnClick() {
  if (nodes.empty()) return;
  // With three nodes, index 2 goes to (2 + 1) % 3 = 0.
  index = (index + 1) % static_cast<int>(nodes.size());
  SetIndex(index);
  onChanged.Raise(value_);
}

void UIRadioButton::Start() {
  int k = GetIndex(defaultValue);
  SetIndex(k);
  // Matches the fallback in SetIndex, so after an unknown default the first click goes on from the
  // first node.
  index = k < 0 ? 0 : k;
  _button = GetComponent<engine::Button>();
  if (engine::Button* button = _button.Get()) button->onClick.Add([this] { OnClick(); }, this);
}

void UIRadioButton::ShowLabel() {
  // Start shows the label before it stores the button, so the button is looked up here until then.
  // Without a button the search starts at this object.
  engine::Button* button = _button ? _button.Get() : GetComponent<engine::Button>();
  engine::SceneObject& owner = button ? button->Owner() : Owner();
  // A localised label would put its own term back; its term is the name instead.
  if (engine::LocalizedText* term = owner.GetComponentInChildren<engine::LocalizedText>(true)) {
    term->SetTerm(displayValue_);
  } else if (engine::Text* label = owner.GetComponentInChildren<engine::Text>(true)) {
    label->SetText(displayValue_);
  }
}

}  // namespace orvix
