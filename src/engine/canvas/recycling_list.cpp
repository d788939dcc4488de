/*
 * Shows a long list with few objects by giving holders only to the items in view. Relayout turns
 * the item lengths into running starts and sizes the content, VisibleRange searches those starts
 * for the items in view, and UpdateVisible recycles, takes, places and binds holders to match.
 * SetItemCount, Refresh and RefreshSizes set flags and then run UpdateVisible, or leave the work
 * pending until the list has started. Scrolling reaches the same path through OnContentMoved, and
 * LateUpdate repeats it each frame.
 */
#include "engine/canvas/recycling_list.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace engine {

void RecyclingList::Reflect(TypeInfo<RecyclingList>& type) {
  type.Base<ScrollView>()
      .Field("templates", &RecyclingList::templates)
      .Field("templateHolder", &RecyclingList::templateHolder)
      .Field("spacing", &RecyclingList::spacing)
      .Field("padding", &RecyclingList::padding)
      .Field("stretchItems", &RecyclingList::stretchItems)
      .Field("overscan", &RecyclingList::overscan)
      .Method("SetItemCount", &RecyclingList::SetItemCount)
      .Method("Refresh", &RecyclingList::Refresh)
      .Method("RefreshSizes", &RecyclingList::RefreshSizes);
}

void RecyclingList::SetItemCount(int count) {
  count_ = std::max(count, 0);
  // Set before Refresh, whose UpdateVisible must lay out the new count before it looks for visible
  // items.
  layoutDirty_ = true;
  Refresh();
}

void RecyclingList::Refresh() {
  // Only the binding is dropped; visible holders keep their objects and are bound again in place.
  for (const auto& item : items_) item->bound = false;
  if (listStarted_) UpdateVisible();
}

void RecyclingList::RefreshSizes() {
  // Forgets the measured lengths so that Relayout asks for them again. Items that stay in view are
  // not bound again.
  templateLengths_.clear();
  layoutDirty_ = true;
  if (listStarted_) UpdateVisible();
}

void RecyclingList::Start() {
  listStarted_ = true;
  UpdateVisible();
}

void RecyclingList::LateUpdate() {
  // The base class moves the content first, so the holders are matched to this frame's position.
  ScrollView::LateUpdate();
  UpdateVisible();
}

void RecyclingList::OnContentMoved() {
  if (listStarted_) UpdateVisible();
}

std::unique_ptr<ListItem> RecyclingList::CreateItem(int) { return std::make_unique<ListItem>(); }

void RecyclingList::BindItem(ListItem& item) {
  if (bind) bind(item);
}

// A negative answer becomes template 0; one that is too large passes through and is refused with a
// log line in MakeObject.
int RecyclingList::TemplateOf(int index) const { return templateOf ? std::max(templateOf(index), 0) : 0; }

float RecyclingList::ItemStart(int index) const {
  if (index < 0 || index >= static_cast<int>(starts_.size())) return 0;
  // Padding is added here and is not part of starts_, which is why VisibleRange takes it off
  // again.
  return padding.Start(Axis()) + starts_[static_cast<std::size_t>(index)];
}

float RecyclingList::ItemLength(int index) const {
  if (index < 0 || index >= static_cast<int>(lengths_.size())) return 0;
  return lengths_[static_cast<std::size_t>(index)];
}

SceneObject* RecyclingList::MakeObject(int templateIndex) {
  RectTransform* parent = content.Get();
  if (!parent) return nullptr;
  SceneObject* made = nullptr;
  // Named templates win; templateHolder is used only when there are none.
  if (!templates.empty()) {
    if (templateIndex >= static_cast<int>(templates.size())) {
      LogError("{} has no item template {}", Owner().Path(), templateIndex);
      return nullptr;
    }
    made = &scene::Instantiate(templates[static_cast<std::size_t>(templateIndex)], &parent->Owner());
  } else if (SceneObject* holder = templateHolder.Get()) {
    if (templateIndex >= holder->ChildCount()) {
      LogError("{} has no item template {}", Owner().Path(), templateIndex);
      return nullptr;
    }
    made = &scene::Clone(holder->Child(templateIndex), &parent->Owner());
  } else {
    LogError("{} has no item templates", Owner().Path());
    return nullptr;
  }
  made->SetActive(true);
  return made;
}

// Reuses a pooled holder of the same template whose object still lives, or makes one. The result
// still has index -1, so the caller must give it an index or recycle it before the next Take,
// which could otherwise hand out the same holder.
ListItem* RecyclingList::Take(int templateIndex) {
  for (const auto& item : items_) {
    if (item->index < 0 && item->templateIndex == templateIndex && item->object) return item.get();
  }
  SceneObject* object = MakeObject(templateIndex);
  if (!object) return nullptr;
  std::unique_ptr<ListItem> item = CreateItem(templateIndex);
  item->object = object;
  item->rect = object->GetComponent<RectTransform>();
  item->templateIndex = templateIndex;
  if (!item->rect) LogError("item template {} of {} has no RectTransform", templateIndex, Owner().Path());
  items_.push_back(std::move(item));
  return items_.back().get();
}

void RecyclingList::Recycle(ListItem& item) {
  item.index = -1;
  item.bound = false;
  if (SceneObject* object = item.object.Get()) object->SetActive(false);
}

// Needs a template index of 0 or more. An entry of -1 means not yet measured; a failed measurement
// is stored as 0, so it isn't tried again until RefreshSizes.
float RecyclingList::TemplateLength(int templateIndex) {
  if (templateIndex < static_cast<int>(templateLengths_.size()) &&
      templateLengths_[static_cast<std::size_t>(templateIndex)] >= 0) {
    return templateLengths_[static_cast<std::size_t>(templateIndex)];
  }
  // A template's length is measured on a holder made from it, which then waits in the pool.
  float length = 0;
  if (ListItem* item = Take(templateIndex)) {
    if (RectTransform* rect = item->rect.Get()) length = rect->Size()[Axis()];
    if (item->index < 0) Recycle(*item);
  }
  if (templateIndex >= static_cast<int>(templateLengths_.size())) {
    // Asking for template 2 first makes three entries, with 0 and 1 left at -1.
    templateLengths_.resize(static_cast<std::size_t>(templateIndex) + 1, -1.f);
  }
  templateLengths_[static_cast<std::size_t>(templateIndex)] = length;
  return length;
}

void RecyclingList::Relayout() {
  layoutDirty_ = false;
  starts_.assign(static_cast<std::size_t>(count_), 0.f);
  lengths_.assign(static_cast<std::size_t>(count_), 0.f);
  float at = 0;
  for (int i = 0; i < count_; ++i) {
    float length = sizeOf ? sizeOf(i) : TemplateLength(TemplateOf(i));
    starts_[static_cast<std::size_t>(i)] = at;
    lengths_[static_cast<std::size_t>(i)] = length;
    // Spacing goes between items, not after the last: three items of 50 with spacing 10 start at
    // 0, 60 and 120 and end at 170.
    at += length + (i + 1 < count_ ? spacing : 0.f);
  }
  if (RectTransform* parent = content.Get()) parent->SetSizeWithCurrentAnchors(Axis(), at + padding.Along(Axis()));
}

std::pair<int, int> RecyclingList::VisibleRange() const {
  CanvasRect view = ViewBounds();
  CanvasRect bounds = ContentBounds();
  int axis = Axis();
  float from = 0;
  float to = 0;
  // Distances run from the content's leading edge. As y points up, the vertical case measures down
  // from the top: a content top 100 above the top of a view 300 high gives 100 to 400.
  if (axis == 1) {
    from = bounds.Max().y - view.Max().y;
    to = bounds.Max().y - view.min.y;
  } else {
    from = view.min.x - bounds.min.x;
    to = view.Max().x - bounds.min.x;
  }
  from -= padding.Start(axis) + overscan;
  to += overscan - padding.Start(axis);
  // Items end after from and start before to.
  int first = 0;
  int last = -1;
  // True for items that end at or before from, which the search steps past. Both searches need
  // starts and ends that don't decrease with the index, so lengths must not be negative.
  auto endsAfter = [this, from](int i) {
    return starts_[static_cast<std::size_t>(i)] + lengths_[static_cast<std::size_t>(i)] <= from;
  };
  int low = 0;
  int high = count_;
  while (low < high) {
    int mid = (low + high) / 2;
    endsAfter(mid) ? low = mid + 1 : high = mid;
  }
  first = low;
  auto startsBefore = [this, to](int i) { return starts_[static_cast<std::size_t>(i)] < to; };
  // Starting at first makes last come out as first - 1 when nothing shows. With items of 50,
  // spacing 10 and a range of 100 to 400, the result is items 1 to 6.
  low = first;
  high = count_;
  while (low < high) {
    int mid = (low + high) / 2;
    startsBefore(mid) ? low = mid + 1 : high = mid;
  }
  last = low - 1;
  return {first, last};
}

void RecyclingList::Place(ListItem& item) {
  RectTransform* rect = item.rect.Get();
  if (!rect) return;
  int axis = Axis();
  int across = 1 - axis;
  rect->SetInsetAndSizeFromParentEdge(axis, ItemStart(item.index), ItemLength(item.index));
  if (!stretchItems) return;
  glm::vec2 anchorMin = rect->AnchorMin();
  glm::vec2 anchorMax = rect->AnchorMax();
  glm::vec2 position = rect->AnchoredPosition();
  glm::vec2 size = rect->SizeDelta();
  float low = static_cast<float>(across == 0 ? padding.left : padding.bottom);
  anchorMin[across] = 0;
  anchorMax[across] = 1;
  // The anchors span the whole content and the negative delta takes the padding off. With
  // padding.left 10, padding.Along 40 and pivot 0.5, the delta is -40 and the position 10 - 20 =
  // -10, so the left side sits 10 inside.
  size[across] = -padding.Along(across);
  position[across] = low - rect->Pivot()[across] * padding.Along(across);
  rect->Set(anchorMin, anchorMax, rect->Pivot(), position, size);
}

void RecyclingList::UpdateVisible() {
  // Sizing, placing and binding can call back into the list. A nested call returns here, as it
  // would change items_ under the loops below; what it marked is picked up by a later pass.
  if (updating_ || !content) return;
  updating_ = true;
  if (layoutDirty_) Relayout();
  auto [first, last] = VisibleRange();
  for (const auto& item : items_) {
    // The range test comes first, so a pooled holder's index of -1 never reaches templateOf.
    // Recycling before the loop below lets that loop reuse the freed holders.
    bool keep = item->index >= first && item->index <= last && item->templateIndex == TemplateOf(item->index);
    if (item->index >= 0 && !keep) Recycle(*item);
  }
  for (int i = first; i <= last; ++i) {
    ListItem* item = ItemAt(i);
    if (!item) {
      item = Take(TemplateOf(i));
      if (!item) continue;
      item->index = i;
      if (SceneObject* object = item->object.Get()) object->SetActive(true);
    }
    Place(*item);
    if (!item->bound) {
      // Set before the call, so a Refresh made while binding clears it again and the next pass
      // binds the item once more.
      item->bound = true;
      BindItem(*item);
    }
  }
  updating_ = false;
}

std::vector<ListItem*> RecyclingList::VisibleItems() const {
  std::vector<ListItem*> visible;
  for (const auto& item : items_) {
    if (item->index >= 0) visible.push_back(item.get());
  }
  // items_ is in the order the holders were made, which says nothing about the items they show
  // now.
  std::sort(visible.begin(), visible.end(), [](ListItem* a, ListItem* b) { return a->index < b->index; });
  return visible;
}

ListItem* RecyclingList::ItemAt(int index) const {
  for (const auto& item : items_) {
    if (item->index == index) return item.get();
  }
  return nullptr;
}

void RecyclingList::ScrollToIndex(int index, float seconds, float viewFraction, float itemFraction,
                                  std::function<void(float)> onProgress) {
  RectTransform* moved = content.Get();
  if (!moved || count_ == 0) return;
  // ItemStart and ItemLength read the last layout, so a pending one has to run first.
  if (layoutDirty_) Relayout();
  index = std::clamp(index, 0, count_ - 1);
  CanvasRect view = ViewBounds();
  CanvasRect bounds = ContentBounds();
  float along = ItemStart(index) + itemFraction * ItemLength(index);
  glm::vec2 position = moved->AnchoredPosition();
  if (Axis() == 1) {
    // With the view's top at 150, its height 300, viewFraction 0.5 and the point 500 along the
    // content, the content's top belongs at 150 - 150 + 500 = 500. ScrollContentTo may still stop
    // short at the content's bounds.
    float wantedTop = view.Max().y - viewFraction * view.size.y + along;
    position.y += wantedTop - bounds.Max().y;
  } else {
    float wantedLeft = view.min.x + viewFraction * view.size.x - along;
    position.x += wantedLeft - bounds.min.x;
  }
  ScrollContentTo(position, seconds, std::move(onProgress));
}

}  // namespace engine
