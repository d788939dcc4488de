#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/canvas_geometry.h"
#include "engine/canvas/scroll_view.h"

namespace engine {

class RectTransform;

// One holder of a recycling list: the object that shows data item index, made from template templateIndex.
// A list may hand out holders of its own subclass (RecyclingList::CreateItem) to keep more per holder.
struct ListItem {
  virtual ~ListItem() = default;

  Handle<SceneObject> object;
  Handle<RectTransform> rect;
  int index = -1;
  int templateIndex = 0;
  bool bound = false;
};

// A scroll view over many data items of which only the visible ones have objects: holders that scroll out of
// view go back to a pool per template and come back for the items scrolling in, bound afresh. Items line up along
// the scrolling axis (vertical when the view scrolls vertically), each as long as its template or as sizeOf says,
// and stretch across the content unless told not to. Templates are content templates by name, or else the
// children of templateHolder (usually an inactive object), in order.
class RecyclingList : public ScrollView {
 public:
  static void Reflect(TypeInfo<RecyclingList>& type);

  std::vector<std::string> templates;
  Handle<SceneObject> templateHolder;
  float spacing = 0;
  RectPadding padding;
  bool stretchItems = true;
  // Canvas units beyond each end of the view that still get objects.
  float overscan = 0;

  // Which template an item uses; template 0 when not set.
  std::function<int(int index)> templateOf;
  // An item's length along the scrolling axis; its template's length when not set.
  std::function<float(int index)> sizeOf;
  // Shows data item holder.index in the holder.
  std::function<void(ListItem& item)> bind;

  int ItemCount() const { return count_; }
  // Lays the list out for count items and binds the visible ones afresh.
  void SetItemCount(int count);
  // Binds every visible item afresh (the data changed).
  void Refresh();
  // Lengths or templates changed: lays the list out again.
  void RefreshSizes();
  // Scrolls so that the point itemFraction along the item (from its top, or left) sits viewFraction along the
  // view (from its top, or left), at once or over seconds; a smooth scroll reports its progress as in
  // ScrollContentTo.
  void ScrollToIndex(int index, float seconds = 0, float viewFraction = 0, float itemFraction = 0,
                     std::function<void(float)> onProgress = {});

  std::vector<ListItem*> VisibleItems() const;
  ListItem* ItemAt(int index) const;
  // Holders made so far, visible and pooled.
  int HolderCount() const { return static_cast<int>(items_.size()); }
  // Where an item starts along the scrolling axis, from the content's top (or left) edge, and its length.
  float ItemStart(int index) const;
  float ItemLength(int index) const;
  // The length of an item made from that template, measured once.
  float TemplateLength(int templateIndex);

  void Start() override;
  void LateUpdate() override;

 protected:
  virtual std::unique_ptr<ListItem> CreateItem(int templateIndex);
  virtual void BindItem(ListItem& item);
  void OnContentMoved() override;

 private:
  int Axis() const { return vertical ? 1 : 0; }
  int TemplateOf(int index) const;
  void Relayout();
  void UpdateVisible();
  // The first and last items that show; last below first when none does.
  std::pair<int, int> VisibleRange() const;
  ListItem* Take(int templateIndex);
  void Recycle(ListItem& item);
  void Place(ListItem& item);
  SceneObject* MakeObject(int templateIndex);

  std::vector<std::unique_ptr<ListItem>> items_;
  std::vector<float> starts_;
  std::vector<float> lengths_;
  std::vector<float> templateLengths_;
  int count_ = 0;
  bool layoutDirty_ = true;
  bool listStarted_ = false;
  bool updating_ = false;
};

}  // namespace engine
