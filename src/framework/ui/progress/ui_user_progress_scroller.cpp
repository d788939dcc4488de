/*
 * Lays the steps of a progress track out as recycled cells and keeps the fill bar in step with
 * what is in view. Start loads the steps and their count, after which the list asks back through
 * the three callbacks set in OnCreate for a cell's template, its size and its contents. LateUpdate
 * and OnContentMoved both watch the set of visible indices; a change plays first-time animations
 * and arms a delayed fill, which Update carries out. Focusing is also put off, until the view has
 * a length.
 */
#include "framework/ui/progress/ui_user_progress_scroller.h"

#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace orvix {

void UIUserProgressScroller::Reflect(engine::TypeInfo<UIUserProgressScroller>& type) {
  type.Base<engine::RecyclingList>();
  ReflectTrackFields(type);
  type.Field("defaultTemplate", &UIUserProgressScroller::defaultTemplate)
      .Method("FocusCurrent", &UIUserProgressScroller::FocusCurrent);
}

void UIUserProgressScroller::OnCreate() {
  RecyclingList::OnCreate();
  BindFocusButton(*this);
  templateOf = [this](int index) { return TemplateIndexOf(index); };
  sizeOf = [this](int index) { return CellSize(index); };
  bind = [this](engine::ListItem& cell) { CellAt(cell); };
}

// The steps must be loaded before SetItemCount, since CellCount is just the size of progresses.
// The focus is only requested here because the view may not have been laid out yet.
void UIUserProgressScroller::Start() {
  UpdateProgresses();
  ReadCurrentValue();
  SetItemCount(CellCount());
  RecyclingList::Start();
  SetNormalizedPosition(vertical ? glm::vec2(0, 1) : glm::vec2(0, 0));
  focusPending_ = true;
}

void UIUserProgressScroller::LateUpdate() {
  RecyclingList::LateUpdate();
  if (focusPending_ && ViewBounds().size[vertical ? 1 : 0] > 0) {
    focusPending_ = false;
    FocusCurrent(0);
  }
  NoticeVisibleCells();
}

// Enabling again reads the value afresh and redraws the cells, as both may have moved on while the
// list was out of sight. Without groupDetail there is no track to refresh, so only the scroll
// listener is added.
void UIUserProgressScroller::OnEnable() {
  RecyclingList::OnEnable();
  onValueChanged.Add([this](glm::vec2 position) { OnScroll(position); }, this);
  if (!groupDetail) return;
  ReadCurrentValue();
  UpdateFillBar();
  RefreshVisibleCells();
  focusPending_ = true;
}

void UIUserProgressScroller::OnDisable() {
  onValueChanged.RemoveOwner(this);
  RecyclingList::OnDisable();
}

float UIUserProgressScroller::CellSize(int dataIndex) {
  engine::SceneObject* holder = templateHolder.Get();
  // Asked before the child count is checked, because the first request for a step's own template
  // adds a child to the holder.
  int index = TemplateIndexOf(dataIndex);
  if (!holder || index >= holder->ChildCount()) return 0;
  engine::RectTransform* rect = holder->Child(index).GetComponent<engine::RectTransform>();
  return rect ? rect->Size()[vertical ? 1 : 0] : 0;
}

UIStatProgress* UIUserProgressScroller::CellAt(engine::ListItem& cell) {
  if (cell.index < 0 || cell.index >= CellCount() || !cell.object) return nullptr;
  UIStatProgress* view = cell.object->GetComponentInChildren<UIStatProgress>(true);
  if (!view) return nullptr;
  // Templates made in TemplateIndexOf are switched off, so the cell is switched on here whatever
  // state its template was in.
  cell.object->SetActive(true);
  view->SetData(group, progresses[static_cast<std::size_t>(cell.index)]);
  return view;
}

void UIUserProgressScroller::OnContentMoved() {
  RecyclingList::OnContentMoved();
  NoticeVisibleCells();
}

void UIUserProgressScroller::NoticeVisibleCells() {
  std::set<int> shown = VisibleIndices();
  // Scrolling within the same cells leaves the set equal and costs nothing more. Both callers
  // share shownIndices_, so one change is handled once.
  if (shown != shownIndices_) {
    shownIndices_ = std::move(shown);
    OnCellViewVisibilityChanged();
  }
}

void UIUserProgressScroller::OnCellViewVisibilityChanged() {
  UpdateVisibleViews();
  for (const engine::Handle<UIStatProgress>& view : visibleCells_) {
    // The insert succeeds only for an id not seen before, so a step scrolled away and back does
    // not animate again in this scroller.
    if (view && view->Detail() && animateds.insert(view->Detail()->id).second) view->PlayShowAnimation();
  }
  willUpdateFillBarRoutine = true;
  // Restarts the wait, so a further change before the fill is decided puts it off again: the first
  // Update afterwards only marks the wait, the second decides.
  waitedFrame_ = false;
}

void UIUserProgressScroller::Update() {
  if (!willUpdateFillBarRoutine) return;
  // The cells are placed by the end of the frame they changed in; the fill is decided the frame after.
  if (!waitedFrame_) {
    waitedFrame_ = true;
    return;
  }
  willUpdateFillBarRoutine = false;
  ReadCurrentValue();
  DecideFill();
}

void UIUserProgressScroller::OnScroll(glm::vec2) {
  // With a delayed fill pending, the cells may not be in place yet, and Update will decide the
  // fill anyway.
  if (willUpdateFillBarRoutine || !groupDetail) return;
  DecideFill();
}

void UIUserProgressScroller::UpdateVisibleViews() {
  std::vector<UIStatProgress*> views;
  for (engine::ListItem* item : VisibleItems()) {
    if (!item->object) continue;
    if (UIStatProgress* view = item->object->GetComponentInChildren<UIStatProgress>(true)) views.push_back(view);
  }
  SetVisibleCells(views);
}

void UIUserProgressScroller::FocusCurrent(float duration) {
  if (!groupDetail || CellCount() == 0) return;
  ScrollToIndex(CurrentIndex(), duration, 0.5f, 0.5f);
}

// Child 0 is the fallback for a bad index, an unnamed template or a lack of holder. Steps naming
// the same template share one child: beside a lone default, the first name gets index 1 and the
// next 2. The indices are kept, so the holder's children must not be reordered or removed.
int UIUserProgressScroller::TemplateIndexOf(int dataIndex) {
  if (dataIndex < 0 || dataIndex >= CellCount()) return 0;
  const std::string& name = progresses[static_cast<std::size_t>(dataIndex)]->customTemplate.name;
  engine::SceneObject* holder = templateHolder.Get();
  if (name.empty() || !holder) return 0;
  auto found = customTemplates_.find(name);
  if (found != customTemplates_.end()) return found->second;
  engine::SceneObject& made = engine::scene::Instantiate(name, holder);
  made.SetActive(false);
  int index = made.SiblingIndex();
  customTemplates_.emplace(name, index);
  return index;
}

std::set<int> UIUserProgressScroller::VisibleIndices() const {
  std::set<int> indices;
  for (engine::ListItem* item : VisibleItems()) indices.insert(item->index);
  return indices;
}

}  // namespace orvix
