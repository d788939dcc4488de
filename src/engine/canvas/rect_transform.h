#pragma once

#include <glm/glm.hpp>

#include <cstdint>

#include "engine/canvas/canvas_geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;

// The rectangle of a canvas object, y up. Its anchors are points of the parent's rectangle (fractions of its
// size); the object's size is the span between the anchors plus the size delta, and its pivot (a fraction of its
// own size) sits at the anchored position away from the anchors' reference point. The rectangle writes the
// object's local x and y, so the scene transform carries rotation and scale on top; one world unit is one canvas
// unit.
class RectTransform : public Component {
 public:
  static void Reflect(TypeInfo<RectTransform>& type);

  glm::vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 anchor);
  glm::vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot);
  glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(glm::vec2 position);
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 size);
  // All five at once, placing the object a single time.
  void Set(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition, glm::vec2 sizeDelta);

  // The rectangle in the object's own space: the pivot is at the origin.
  const CanvasRect& Rect() const { return rect_; }
  glm::vec2 Size() const { return rect_.size; }
  // Gives the object this size along an axis without moving its anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Anchors the object to the parent's left edge (axis 0) or top edge (axis 1) and puts its near side inset
  // units inside that edge, size long.
  void SetInsetAndSizeFromParentEdge(int axis, float inset, float size);

  // Corners in canvas units: bottom left, top left, top right, bottom right.
  CanvasCorners WorldCorners() const;
  // The axis-aligned box around the corners.
  CanvasRect WorldRect() const { return BoundsOf(WorldCorners()); }
  glm::vec2 LocalToCanvas(glm::vec2 local) const;
  glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;
  // A point of the window (pixels, origin bottom left) in this object's own space, through its canvas.
  glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;

  RectTransform* ParentRect() const;
  // The root canvas above this object (or on it), or null.
  Canvas* RootCanvas() const;

  // Recomputes the local position and rectangle from the parent's rectangle; a changed rectangle is told to
  // the object's listeners and passed on to the children.
  void Apply();
  // Asks for a layout pass over this object's layout root.
  void MarkLayoutDirty();
  // Once a frame, from the canvas system: catches moves between parents and changes of the children that no
  // call announced.
  void Sync();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MarkParentLayoutDirty() const;
  std::uint64_t ChildrenSignature() const;

  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0, 0};
  glm::vec2 sizeDelta_{100, 100};
  CanvasRect rect_{{-50, -50}, {100, 100}};
  bool live_ = false;
  Handle<SceneObject> appliedParent_;
  std::uint64_t childrenSignature_ = 0;
};

}  // namespace engine
