#pragma once

#include <string_view>

namespace engine {

class View;

// The views of the loaded scenes, by name, and the current one: the view last asked to show that has not been
// asked to hide since.
class Views {
 public:
  // The view on an object of that name, active or not; null when there is none.
  static View* Find(std::string_view name);
  // Hides the current view (when it is another) and shows the named one; false, with a warning, when there is none.
  static bool Show(std::string_view name, bool instant = false);
  static View* Current();

  static void Reset();

 private:
  friend class View;
  static void MakeCurrent(View& view);
  // A view that is shown from the start becomes current when there is none yet.
  static void Offer(View& view);
  static void Forget(View& view);
};

}  // namespace engine
