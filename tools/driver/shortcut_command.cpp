// The driver's letter keys: the developer shortcuts a keyboard gives.

#include <cctype>

#include "driver.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"

namespace driver {

Answer Driver::Shortcut(const Arguments& arguments) {
  if (arguments.size() != 1 || arguments[0].size() != 1 || !std::isalpha(static_cast<unsigned char>(arguments[0][0]))) {
    return Answer::Fail("usage: shortcut LETTER");
  }
  engine::CanvasSystem::Get().Input().PressShortcut(arguments[0][0]);
  RunFrames(1);
  return {};
}

}  // namespace driver
