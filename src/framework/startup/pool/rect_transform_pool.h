#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/canvas/rect_transform.h"
#include "framework/startup/pool/pool.h"

namespace orvix {

// The pool of a canvas template: instances go back under the container keeping their place on the canvas.
class RectTransformPool : public Pool {
 public:
  using Pool::Pool;

  void ReturnToContainer(engine::SceneObject& obj) override;
  void AddNewObject(engine::SceneObject& newObj) override;
  void CleanUp(engine::ObjectId obj) override;

  // Each instance's rectangle, by the instance's key.
  std::unordered_map<std::uint64_t, engine::Handle<engine::RectTransform>> rects;
};

}  // namespace orvix
