#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class ButtonCategory;

// One click of a categorised button, as the app-wide click event tells it.
struct ButtonClick {
  Handle<ButtonCategory> button;
  std::string category;
  std::string name;  // the button's object
};

// Sits beside a canvas Button and names what kind of button it is ("Close", "Tab", "Shop", "Default"), so that
// click sounds and analytics can hear every button of the app in one place. On each click it sends its UI events,
// then raises the app-wide click event.
class ButtonCategory : public Component {
 public:
  static void Reflect(TypeInfo<ButtonCategory>& type);

  std::string category = "Default";
  std::vector<std::string> events;

  static Event<const ButtonClick&>& AnyClick();

  // Everything a click of the button does here; the button's own click calls it.
  void Click();

  void OnCreate() override;
};

}  // namespace engine
