#pragma once

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace orvix {

// One value of a cycling button: the text it shows and the number it stands for.
struct RadioNode {
  static void Reflect(engine::TypeInfo<RadioNode>& type);

  std::string name;
  int value = 0;
};

// One button that steps through a fixed list of labelled values, the first again after the last, and tells the
// new value after each click.
class UIRadioButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIRadioButton>& type);

  int Value() const { return value_; }
  const std::string& DisplayValue() const { return displayValue_; }
  // The index of the first node with that value; -1 when none has it.
  int GetIndex(int value) const;
  void SetIndex(int i);
  void OnClick();

  void Start() override;

  int defaultValue = 0;
  std::vector<RadioNode> nodes;
  engine::WiredEvent<int> onChanged;
  int index = 0;

 private:
  void ShowLabel();

  int value_ = 0;
  std::string displayValue_;
  engine::Handle<engine::Button> _button;
};

}  // namespace orvix
