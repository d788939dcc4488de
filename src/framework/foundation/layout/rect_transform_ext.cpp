#include "framework/foundation/layout/rect_transform_ext.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene_render/scene_camera.h"

namespace orvix::RectTransormExt {
namespace {

constexpr float kNoSize = 1e-10f;

void Pin(engine::RectTransform& element, glm::vec2 point, glm::vec2 size, glm::vec2 anchorPosition) {
  element.Set(point, point, point, anchorPosition, size);
}

void Stretch(engine::RectTransform& element, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
             glm::vec2 anchorPosition, glm::vec2 size) {
  element.Owner().SetLocalScale(glm::vec3(1));
  element.Set(anchorMin, anchorMax, pivot, anchorPosition, size);
}

// A point of the window (pixels, origin bottom left) where the element is seen.
glm::vec2 ScreenPointOf(const engine::RectTransform& element, const engine::SceneCamera* camera) {
  glm::vec3 world = element.Owner().Position();
  if (camera) {
    const engine::CanvasSystem& canvases = engine::CanvasSystem::Get();
    glm::vec3 viewport = camera->WorldToScreenPoint(canvases.ScreenSize(), world);
    return glm::vec2(viewport) + canvases.ScreenOrigin();
  }
  const engine::Canvas* canvas = element.RootCanvas();
  return canvas ? canvas->CanvasToScreen(glm::vec2(world)) : glm::vec2(world);
}

// A window point on the plane of the target seen through a camera, in the target's own space.
glm::vec2 ScreenPointToLocal(const engine::RectTransform& target, glm::vec2 screenPoint,
                             const engine::SceneCamera* camera) {
  if (!camera) return target.ScreenToLocal(screenPoint);
  const engine::CanvasSystem& canvases = engine::CanvasSystem::Get();
  engine::Ray ray = camera->ScreenPointToRay(canvases.ScreenSize(), screenPoint - canvases.ScreenOrigin());
  const engine::SceneObject& owner = target.Owner();
  glm::vec3 normal = owner.TransformDirection({0, 0, 1});
  float along = glm::dot(ray.direction, normal);
  if (std::abs(along) < kNoSize) return glm::vec2(owner.InverseTransformPoint(ray.origin));
  float distance = glm::dot(owner.Position() - ray.origin, normal) / along;
  return glm::vec2(owner.InverseTransformPoint(ray.origin + ray.direction * distance));
}

}  // namespace

void TopLeft(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition) {
  Pin(element, {0, 1}, size, anchorPosition);
}

void TopCenter(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition) {
  Pin(element, {0.5f, 1}, size, anchorPosition);
}

void TopRight(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition) {
  Pin(element, {1, 1}, size, anchorPosition);
}

void MidLeft(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition) {
  Pin(element, {0, 0.5f}, size, anchorPosition);
}

void MidCenter(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition) {
  Pin(element, {0.5f, 0.5f}, size, anchorPosition);
}

void MidRight(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition) {
  Pin(element, {1, 0.5f}, size, anchorPosition);
}

void BottomLeft(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition) {
  Pin(element, {0, 0}, size, anchorPosition);
}

void BottomCenter(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition) {
  Pin(element, {0.5f, 0}, size, anchorPosition);
}

void BottomRight(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition) {
  Pin(element, {1, 0}, size, anchorPosition);
}

void FitParent(engine::RectTransform& element, glm::vec2 size, glm::vec2 anchorPosition) {
  glm::vec2 sizeDelta = glm::dot(size, size) < kNoSize ? glm::vec2(0) : size;
  Stretch(element, {0, 0}, {1, 1}, element.Pivot(), anchorPosition, sizeDelta);
}

void MidStretch(engine::RectTransform& element, float height, float posY) {
  Stretch(element, {0, 0.5f}, {1, 0.5f}, element.Pivot(), {0, posY}, {0, height});
}

void TopStretch(engine::RectTransform& element, float height, float posY) {
  Stretch(element, {0, 1}, {1, 1}, {0.5f, 1}, {0, posY}, {0, height});
}

void BottomStretch(engine::RectTransform& element, float height, float posY) {
  Stretch(element, {0, 0}, {1, 0}, {0.5f, 0}, {0, posY}, {0, height});
}

void RightStretch(engine::RectTransform& element, float width, float posX) {
  Stretch(element, {1, 0}, {1, 1}, {1, 0.5f}, {posX, 0}, {width, 0});
}

glm::vec2 ConvertToPositionOfTarget(const engine::RectTransform& element, const engine::SceneCamera* camera,
                                    const engine::RectTransform& target, const engine::SceneCamera* targetCamera) {
  return ScreenPointToLocal(target, ScreenPointOf(element, camera), targetCamera);
}

}  // namespace orvix::RectTransormExt
