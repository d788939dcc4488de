/*
 * Gathers the children a group arranges, turns its alignment into start offsets and keeps its
 * measured totals. Derived groups use RectChildren and SetLayoutTotals while measuring, then
 * GetStartOffset and SetChildAlongAxis while placing.
 */
#include "engine/canvas/layout_group.h"

#include "engine/canvas/layout_element.h"
#include "engine/canvas/layout_rebuilder.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

void LayoutGroup::Reflect(TypeInfo<LayoutGroup>& type) {
  type.Base<Component>()
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment)
      .Method("SetDirty", &LayoutGroup::SetDirty);
}

void LayoutGroup::SetDirty() {
  if (auto* rect = GetComponent<RectTransform>()) rect->MarkLayoutDirty();
}

RectTransform& LayoutGroup::Rect() const {
  auto* rect = GetComponent<RectTransform>();
  // Placing children needs the group's own size, so a missing rectangle is an error here, while
  // SetDirty just does nothing.
  if (!rect) throw std::logic_error("a layout group on " + Owner().Path() + " needs a RectTransform");
  return *rect;
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
  std::vector<RectTransform*> children;
  for (const auto& child : Owner().Children()) {
    if (!child->ActiveSelf() || child->IsDestroying()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    auto* element = child->GetComponent<LayoutElement>();
    // A disabled LayoutElement has no say: its child stays in the layout even with ignoreLayout
    // set.
    if (element && element->Enabled() && element->ignoreLayout) continue;
    children.push_back(rect);
  }
  return children;
}

void LayoutGroup::OnRectSizeChanged() {
  // Inside a pass the new size came from above, and this group's turn is still to come.
  if (!layout::IsRebuilding()) SetDirty();
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + padding.Along(axis);
  float available = Rect().Size()[axis];
  float surplus = available - required;
  float alignment = axis == 0 ? AlignmentFromLeft(childAlignment) : AlignmentFromTop(childAlignment);
  // With width 300, padding 10 on each side, content 200 and an alignment factor of 0.5, the
  // surplus is 80 and the start 10 + 40 = 50. Content too long makes the surplus negative, so any
  // factor above 0 moves the start back towards or past the edge.
  return padding.Start(axis) + surplus * alignment;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float inset, float size) {
  child.SetInsetAndSizeFromParentEdge(axis, inset, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float inset) {
  child.SetInsetAndSizeFromParentEdge(axis, inset, child.Size()[axis]);
}

void LayoutGroup::SetLayoutTotals(int axis, float min, float preferred, float flexible) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

}  // namespace engine
