/*
 * Polls a rectangle frame by frame until its layout stops moving, then runs a callback once.
 */
#include "framework/ui/controls/navigation/layout_settle.h"

#include "engine/canvas/content_size_fitter.h"
#include "engine/core/wait.h"
#include "framework/ui/controls/layout/deferred_size_fitter.h"

namespace orvix {

bool HasSizeFitter(const engine::SceneObject& object) {
  return object.GetComponent<DeferredSizeFitter>() || object.GetComponent<engine::ContentSizeFitter>();
}

engine::Routine CallWhenLayoutSettles([[maybe_unused]] engine::Component& host,
                                      engine::Handle<engine::RectTransform> rect, std::function<void()> call) {
  engine::CanvasRect last{};
  // The handle is read again after each wait because the rectangle may go in between; the routine
  // then ends without making the call.
  while (engine::RectTransform* alive = rect.Get()) {
    engine::CanvasRect current = alive->Rect();
    if (current.min == last.min && current.size == last.size) {
      call();
      co_return;
    }
    last = current;
    co_await engine::NextFrame();
  }
}

}  // namespace orvix
