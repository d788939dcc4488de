/*
 * Registers the element's fields by name and passes its changes on to the layouts that depend on
 * them.
 */
#include "engine/canvas/layout_element.h"

#include "engine/canvas/rect_transform.h"

namespace engine {

void LayoutElement::Reflect(TypeInfo<LayoutElement>& type) {
  type.Base<Component>()
      .Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight)
      .Field("layoutPriority", &LayoutElement::layoutPriority)
      .Method("SetDirty", &LayoutElement::SetDirty);
}

void LayoutElement::SetDirty() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  rect->MarkLayoutDirty();
  // RebuildMarked skips marks on inactive objects, so the parent carries a mark of its own and can
  // close the gap after this object is switched off.
  if (RectTransform* parent = rect->ParentRect()) parent->MarkLayoutDirty();
}

}  // namespace engine
