/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position.
 * The setters go through Set, which stores the values, runs Apply and tells the layout above when
 * a size input changed. Apply works down the tree: a changed rectangle is applied to the children
 * before the object's own listeners hear of it. Sync compares the parent and the children with
 * what was last seen, and so finds changes that reached no setter. Until OnCreate sets live_, the
 * owner and its parent are left alone.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_interfaces.h"
#include "engine/canvas/layout_rebuilder.h"

namespace engine {
namespace {

// Puts the pivot at the origin: size 100 with pivot 0.25 gives a minimum of -25 and a maximum of
// 75.
CanvasRect RectFor(glm::vec2 span, glm::vec2 sizeDelta, glm::vec2 pivot) {
  glm::vec2 size = span + sizeDelta;
  return {-pivot * size, size};
}

}  // namespace

void RectTransform::Reflect(TypeInfo<RectTransform>& type) {
  type.Base<Component>()
      .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) { Set(anchor, anchorMax_, pivot_, anchoredPosition_, sizeDelta_); }

void RectTransform::SetAnchorMax(glm::vec2 anchor) { Set(anchorMin_, anchor, pivot_, anchoredPosition_, sizeDelta_); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) { Set(min, max, pivot_, anchoredPosition_, sizeDelta_); }

void RectTransform::SetPivot(glm::vec2 pivot) { Set(anchorMin_, anchorMax_, pivot, anchoredPosition_, sizeDelta_); }

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  Set(anchorMin_, anchorMax_, pivot_, position, sizeDelta_);
}

void RectTransform::SetSizeDelta(glm::vec2 size) { Set(anchorMin_, anchorMax_, pivot_, anchoredPosition_, size); }

void RectTransform::Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition,
                        glm::vec2 sizeDelta) {
  // Compared before the fields are overwritten. Pivot and position are left out because they move
  // the object without changing its size.
  bool resized = anchorMin != anchorMin_ || anchorMax != anchorMax_ || sizeDelta != sizeDelta_;
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
  Apply();
  // A size set from code is news to the layout above; one set by a layout pass is what that pass wanted.
  if (resized && !layout::IsRebuilding()) MarkParentLayoutDirty();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  RectTransform* parent = ParentRect();
  float parentSize = parent ? parent->Rect().size[axis] : 0.f;
  glm::vec2 sizeDelta = sizeDelta_;
  // The anchors' span already supplies part of the size, so only the rest goes into the delta.
  // With a parent 400 wide, anchors 0 and 1 and a wanted size of 300, the delta is -100.
  sizeDelta[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
  SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(int axis, float inset, float size) {
  glm::vec2 anchorMin = anchorMin_;
  glm::vec2 anchorMax = anchorMax_;
  glm::vec2 position = anchoredPosition_;
  glm::vec2 sizeDelta = sizeDelta_;
  float edge = axis == 0 ? 0.f : 1.f;
  anchorMin[axis] = edge;
  anchorMax[axis] = edge;
  sizeDelta[axis] = size;
  // Measured from the edge to the pivot, and negative on y because y points up. Inset 10, size 40
  // and pivot 0.5 give 30 from the left edge or -30 from the top.
  position[axis] = axis == 0 ? inset + size * pivot_.x : -(inset + size * (1.f - pivot_.y));
  Set(anchorMin, anchorMax, pivot_, position, sizeDelta);
}

CanvasCorners RectTransform::WorldCorners() const {
  glm::vec2 low = rect_.min;
  glm::vec2 high = rect_.Max();
  return {LocalToCanvas(low), LocalToCanvas({low.x, high.y}), LocalToCanvas(high), LocalToCanvas({high.x, low.y})};
}

glm::vec2 RectTransform::LocalToCanvas(glm::vec2 local) const {
  return glm::vec2(Owner().TransformPoint(glm::vec3(local, 0)));
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const {
  return glm::vec2(Owner().InverseTransformPoint(glm::vec3(canvasPoint, 0)));
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
  Canvas* canvas = RootCanvas();
  // With no canvas above, window pixels are taken as canvas units.
  return CanvasToLocal(canvas ? canvas->ScreenToCanvas(screenPoint) : screenPoint);
}

RectTransform* RectTransform::ParentRect() const {
  SceneObject* parent = Owner().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  for (SceneObject* object = &Owner(); object; object = object->Parent()) {
    // The walk goes on after a hit, so the outermost canvas wins over nested ones.
    if (Canvas* canvas = object->GetComponent<Canvas>()) found = canvas;
  }
  return found;
}

void RectTransform::Apply() {
  RectTransform* parent = live_ ? ParentRect() : nullptr;
  CanvasRect parentRect = parent ? parent->Rect() : CanvasRect{};
  glm::vec2 span = parentRect.size * (anchorMax_ - anchorMin_);
  CanvasRect rect = RectFor(span, sizeDelta_, pivot_);
  // Before OnCreate only the rectangle is kept up to date; position, children and listeners wait
  // for the Apply in OnCreate.
  if (!live_) {
    rect_ = rect;
    return;
  }
  SceneObject& object = Owner();
  appliedParent_ = object.Parent();
  // With a parent from -200 to 200 and anchors 0.25 and 0.75, the span is 200; pivot 0.5 then puts
  // the reference at -200 + 100 + 100 = 0.
  glm::vec2 reference = parentRect.min + parentRect.size * anchorMin_ + span * pivot_;
  glm::vec2 position = reference + anchoredPosition_;
  glm::vec3 local = object.LocalPosition();
  if (local.x != position.x || local.y != position.y) object.SetLocalPosition({position, local.z});
  // Children depend on this rectangle in its own space, not on where the object sits, so a plain
  // move ends here. A pivot change shifts the rectangle's minimum and does go on.
  if (rect == rect_) return;
  rect_ = rect;
  for (int i = 0; i < object.ChildCount(); ++i) {
    RectTransform* child = object.Child(i).GetComponent<RectTransform>();
    if (child && child->live_) child->Apply();
  }
  // Collected as handles first, because a listener may add or remove components while it runs,
  // which would upset a loop over Components(). A listener destroyed by an earlier one is skipped.
  std::vector<Handle<Component>> listeners;
  for (const auto& component : object.Components()) {
    if (component->Enabled() && dynamic_cast<RectSizeListener*>(component.get())) listeners.emplace_back(*component);
  }
  for (const Handle<Component>& listener : listeners) {
    if (Component* alive = listener.Get()) dynamic_cast<RectSizeListener*>(alive)->OnRectSizeChanged();
  }
}

void RectTransform::MarkLayoutDirty() {
  if (live_ && Owner().InWorld()) layout::MarkForRebuild(*this);
}

void RectTransform::MarkParentLayoutDirty() const {
  if (!live_) return;
  if (RectTransform* parent = ParentRect()) parent->MarkLayoutDirty();
}

// The mixing depends on order, so reordering children changes the result as well as adding,
// removing or toggling them. Children without a RectTransform don't count.
std::uint64_t RectTransform::ChildrenSignature() const {
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
  for (const auto& child : Owner().Children()) {
    if (!child->GetComponent<RectTransform>()) continue;
    mix(child->Id().index);
    mix(child->Id().generation);
    mix(child->ActiveSelf() ? 1 : 2);
  }
  return hash;
}

void RectTransform::Sync() {
  if (!live_) return;
  SceneObject* parent = Owner().Parent();
  // Apply records the new parent, so this branch runs once per move. The old parent is marked
  // first, while appliedParent_ still names it.
  if (appliedParent_.Get() != parent) {
    if (SceneObject* old = appliedParent_.Get()) {
      if (auto* oldRect = old->GetComponent<RectTransform>()) oldRect->MarkLayoutDirty();
    }
    Apply();
    MarkParentLayoutDirty();
  }
  std::uint64_t signature = ChildrenSignature();
  // The stored signature starts at 0, which differs from the hash of an empty child list, so the
  // first Sync asks for a layout even on an object without children.
  if (signature != childrenSignature_) {
    childrenSignature_ = signature;
    MarkLayoutDirty();
  }
}

void RectTransform::OnCreate() {
  // Must come before Apply, which otherwise takes its early way out and places nothing.
  live_ = true;
  Apply();
}

void RectTransform::OnEnable() {
  Apply();
  MarkLayoutDirty();
  MarkParentLayoutDirty();
}

void RectTransform::OnDisable() { MarkParentLayoutDirty(); }

}  // namespace engine
