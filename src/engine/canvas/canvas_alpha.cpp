/*
 * Registers a pair of functions, one reading and one writing an object's alpha, with the tween
 * code, which therefore needs no knowledge of canvas types.
 */
#include "engine/canvas/canvas_alpha.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/tween/object_alpha.h"

namespace engine {

void InstallCanvasAlphaAccess() {
  SetAlphaAccess({[](SceneObject& object) -> std::optional<float> {
                    if (auto* group = object.GetComponent<CanvasGroup>()) return group->alpha;
                    if (auto* graphic = object.GetComponent<Graphic>()) return graphic->color.a;
                    // No value tells the caller that the object has no alpha here.
                    return std::nullopt;
                  },
                  [](SceneObject& object, float alpha) {
                    // Tests in the same order as the reader, so a fade writes the value it read.
                    if (auto* group = object.GetComponent<CanvasGroup>()) {
                      group->alpha = alpha;
                    } else if (auto* graphic = object.GetComponent<Graphic>()) {
                      graphic->color.a = alpha;
                    }
                  }});
}

}  // namespace engine
