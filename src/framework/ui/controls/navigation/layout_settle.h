#pragma once

#include <functional>

#include "engine/canvas/rect_transform.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace orvix {

// Whether a size fitter (ours or the engine's) on the object may still change its rectangle.
bool HasSizeFitter(const engine::SceneObject& object);

// Calls `call` once the rectangle shows the same position and size two frames running (at once when it is all
// zero); hosted by `host`, so it is dropped when the host's object goes.
engine::Routine CallWhenLayoutSettles(engine::Component& host, engine::Handle<engine::RectTransform> rect,
                                      std::function<void()> call);

}  // namespace orvix
