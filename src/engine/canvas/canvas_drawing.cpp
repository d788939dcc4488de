/*
 * Walks an object tree depth first and flattens it into draw items, so the place in the list is
 * the drawing order. The context carries alpha, clip and mask depth down the recursion;
 * DrawCanvasTree changes them for its own subtree and puts them back for the next sibling. Visual
 * scaling comes last, as a second pass over the items the subtree has just added.
 */
#include "engine/canvas/canvas_drawing.h"

#include <cmath>

#include "engine/canvas/canvas_draw_context.h"
#include "engine/canvas/canvas_drawer.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"

namespace engine {
namespace {

// An object flat along either axis has no area to show. The small limit replaces a comparison with
// 0, which rounded floats may miss.
bool ScaledAway(const SceneObject& object) {
  glm::vec3 scale = object.LocalScale();
  return std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f;
}

// With 0.5 coming in and a group alpha of 0.8 the result is 0.4; if that group ignores its parents
// it is 0.8.
float AlphaAfterGroups(const SceneObject& object, float alpha) {
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
  }
  return alpha;
}

// The Image that gives a Mask on the object its shape, if any: it is drawn with the mask, not before.
const Image* ShapeOf(const SceneObject& object) {
  // The first enabled Mask decides. Without an enabled Image the result is null, and OpenMasks
  // makes the mask a plain rectangle.
  for (Mask* mask : object.GetComponents<Mask>()) {
    if (!mask->Enabled()) continue;
    Image* image = object.GetComponent<Image>();
    return image && image->Enabled() ? image : nullptr;
  }
  return nullptr;
}

// Opens the object's masks around its children, each cut to the rect masks around it.
void OpenMasks(const SceneObject& object, const Image* shape, CanvasDrawContext& context,
               std::vector<MaskKind>& opened) {
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return;
  bool shapeUsed = false;
  for (const auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    auto* mask = dynamic_cast<Mask*>(component.get());
    if (!mask && !dynamic_cast<RectMask*>(component.get())) continue;
    CanvasRect clip = rect->WorldRect();
    if (context.clip) clip = Intersect(clip, *context.clip);
    // The shape serves one mask; a second Mask on the same object falls back to its rectangle.
    bool useShape = mask && shape && !shapeUsed;
    // An index and not a reference, since drawing the shape may grow the vector and move its
    // elements.
    std::size_t pushAt = context.list.items.size();
    context.Add(CanvasMaskPush{useShape ? MaskKind::Shape : MaskKind::Rect, clip, !mask || mask->showMaskGraphic,
                               ++context.maskDepth, object.Id()});
    if (useShape) {
      shapeUsed = true;
      shape->Draw(context);
      // A shape that drew nothing leaves a plain rectangle mask.
      if (context.list.items.size() == pushAt + 1) {
        std::get<CanvasMaskPush>(context.list.items[pushAt]).kind = MaskKind::Rect;
      }
    }
    MaskKind kind = std::get<CanvasMaskPush>(context.list.items[pushAt]).kind;
    opened.push_back(kind);
    // A shape mask leaves the clip alone, so rect masks further in are cut to the outer rect masks
    // only.
    if (kind == MaskKind::Rect) context.clip = clip;
  }
}

struct Scaling {
  glm::vec2 center;
  glm::vec2 scale;

  // With the centre at x 100 and a scale of 0.5, x 140 goes to 100 + 40 * 0.5 = 120.
  glm::vec2 Point(glm::vec2 point) const { return center + (point - center) * scale; }
  CanvasRect Rect(const CanvasRect& rect) const { return {Point(rect.min), rect.size * scale}; }
  void Quad(CanvasCorners& quad) const {
    for (glm::vec2& corner : quad) corner = Point(corner);
  }
};

// Scales the items from first on about a point; clips stay inside the clip around them.
void ScaleItems(std::vector<CanvasDrawItem>& items, std::size_t first, const Scaling& scaling,
                const std::optional<CanvasRect>& outerClip) {
  for (std::size_t i = first; i < items.size(); ++i) {
    std::visit(
        [&scaling, &outerClip](auto& item) {
          using T = std::decay_t<decltype(item)>;
          // A text item keeps its box, so its line breaks stay and only the quad it is mapped onto
          // changes.
          if constexpr (requires { item.quad; }) scaling.Quad(item.quad);
          if constexpr (std::is_same_v<T, CanvasSlicedItem>) {
            // Left, bottom, right, top pair with x, y, x, y; uvEdges are fractions of the sprite
            // and stay.
            item.edges *= glm::vec4(scaling.scale.x, scaling.scale.y, scaling.scale.x, scaling.scale.y);
          } else if constexpr (std::is_same_v<T, CanvasCutoutItem>) {
            item.hole = scaling.Rect(item.hole);
          } else if constexpr (std::is_same_v<T, CanvasMaskPush>) {
            item.clip = scaling.Rect(item.clip);
            // Scaling up can push the clip past the masks around the object, so it is cut to them
            // again.
            if (outerClip) item.clip = Intersect(item.clip, *outerClip);
          } else if constexpr (std::is_same_v<T, CanvasParticlesItem>) {
            for (CanvasParticle& particle : item.particles) {
              particle.center = scaling.Point(particle.center);
              particle.size *= scaling.scale;
            }
          } else if constexpr (std::is_same_v<T, CanvasLineItem>) {
            for (glm::vec2& point : item.points) point = scaling.Point(point);
          }
        },
        items[i]);
  }
}

std::optional<Scaling> VisualScalingOf(const SceneObject& object) {
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  for (const auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    auto* scaler = dynamic_cast<VisualScaler*>(component.get());
    if (!scaler) continue;
    glm::vec2 scale = scaler->VisualScale();
    // The first enabled scaler that is not at 1 wins, and the object's local origin stays where it
    // is.
    if (scale != glm::vec2(1)) return Scaling{rect->LocalToCanvas({0, 0}), scale};
  }
  return std::nullopt;
}

}  // namespace

void DrawCanvasTree(SceneObject& object, CanvasDrawContext& context) {
  if (!object.ActiveSelf() || object.IsDestroying() || ScaledAway(object)) return;
  float savedAlpha = context.alpha;
  std::optional<CanvasRect> savedClip = context.clip;
  int savedDepth = context.maskDepth;
  context.alpha = AlphaAfterGroups(object, context.alpha);
  if (context.alpha <= 0) {
    // Without this the siblings that follow would inherit the alpha.
    context.alpha = savedAlpha;
    return;
  }
  std::size_t first = context.list.items.size();
  const Image* shape = ShapeOf(object);
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (graphic != shape && graphic->Enabled()) graphic->Draw(context);
  }
  for (const auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    if (auto* drawer = dynamic_cast<CanvasDrawer*>(component.get())) drawer->DrawOnCanvas(context);
  }
  std::vector<MaskKind> opened;
  OpenMasks(object, shape, context, opened);
  for (int i = 0; i < object.ChildCount(); ++i) DrawCanvasTree(object.Child(i), context);
  for (const auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    if (auto* drawer = dynamic_cast<AfterChildrenDrawer*>(component.get())) drawer->DrawAfterChildren(context);
  }
  // Masks close in reverse. With depth 1 open outside, two masks push 2 and 3, and the pops carry
  // 3, then 2.
  for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
    context.Add(CanvasMaskPop{*it, context.maskDepth--});
  }
  // Children have already scaled their own items, so nested scalings build up from the inside out.
  if (std::optional<Scaling> scaling = VisualScalingOf(object)) {
    ScaleItems(context.list.items, first, *scaling, savedClip);
  }
  context.alpha = savedAlpha;
  context.clip = savedClip;
  context.maskDepth = savedDepth;
}

}  // namespace engine
