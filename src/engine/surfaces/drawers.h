#pragma once

#include <string_view>

namespace engine {

class Drawer;

// The drawers of the loaded scenes, by name.
class Drawers {
 public:
  // The drawer on an object of that name, active or not; null when there is none.
  static Drawer* Find(std::string_view name);
  // Shows the named drawer; null, with a warning, when there is none.
  static Drawer* Show(std::string_view name, bool instant = false);
};

}  // namespace engine
