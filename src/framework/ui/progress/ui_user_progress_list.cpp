#include "framework/ui/progress/ui_user_progress_list.h"

#include "engine/core/process_reset.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace orvix {
namespace {

engine::ProcessState<std::set<int>> animateds;

std::string TemplateKey(const ProgressDetail& step) { return step.customTemplate.name; }

}  // namespace

std::set<int>& ProgressDetailViewHolder::Animateds() { return animateds.Get(); }

void ProgressDetailViewHolder::FindParts() {
  if (Container) return;
  if (engine::SceneObject* root = object.Get()) {
    if (engine::SceneObject* found = root->Find("Container")) Container = engine::Handle<engine::SceneObject>(*found);
  }
}

UIStatProgress* ProgressDetailViewHolder::CellFor(const orvix::ProgressDetail& step) {
  FindParts();
  engine::SceneObject* parent = Container ? Container.Get() : object.Get();
  if (!parent) return nullptr;
  std::string key = TemplateKey(step);
  if (key.empty()) {
    if (!defaultNode && scroller && scroller->statProgress) {
      engine::SceneObject& made = engine::scene::Clone(scroller->statProgress->Owner(), parent);
      if (UIStatProgress* cell = made.GetComponent<UIStatProgress>())
        defaultNode = engine::Handle<UIStatProgress>(*cell);
    }
    return defaultNode.Get();
  }
  engine::Handle<UIStatProgress>& kept = progressNodes[key];
  if (!kept) {
    engine::SceneObject& made = engine::scene::Instantiate(key, parent);
    if (UIStatProgress* cell = made.GetComponentInChildren<UIStatProgress>(true))
      kept = engine::Handle<UIStatProgress>(*cell);
  }
  return kept.Get();
}

void ProgressDetailViewHolder::SetData(std::shared_ptr<StatProgressGroup> group,
                                       std::shared_ptr<orvix::ProgressDetail> progressDetail) {
  ProgressDetail = std::move(progressDetail);
  if (!ProgressDetail) return;
  UIStatProgress* cell = CellFor(*ProgressDetail);
  if (UIProgressNode && UIProgressNode.Get() != cell) UIProgressNode->Owner().SetActive(false);
  if (!cell) return;
  UIProgressNode = engine::Handle<UIStatProgress>(*cell);
  cell->Owner().SetActive(true);
  cell->SetData(std::move(group), ProgressDetail);
  if (Animateds().insert(ProgressDetail->id).second) cell->PlayShowAnimation();
  RequestUpdateSize = true;
  if (engine::RectTransform* rect = cell->Rect()) SizeDelta = rect->Size();
}

void ProgressDetailViewHolder::RequestRelayout() {
  if (!RequestUpdateSize) return;
  RequestUpdateSize = false;
  // Only the length along the list: across it the list stretches its items.
  int axis = scroller && !scroller->vertical ? 0 : 1;
  if (engine::RectTransform* root = rect.Get()) root->SetSizeWithCurrentAnchors(axis, SizeDelta[axis]);
}

void UIUserProgressList::Reflect(engine::TypeInfo<UIUserProgressList>& type) {
  type.Base<engine::RecyclingList>();
  ReflectTrackFields(type);
  type.Field("statProgress", &UIUserProgressList::statProgress)
      .Field("focusInset", &UIUserProgressList::focusInset)
      .Method("FocusCurrent", &UIUserProgressList::FocusCurrent);
}

void UIUserProgressList::OnCreate() {
  RecyclingList::OnCreate();
  if (statProgress && statProgress->Owner().Parent()) statProgress->Owner().SetActive(false);
  BindFocusButton(*this);
  sizeOf = [this](int index) { return StepLength(index); };
}

void UIUserProgressList::Start() {
  UpdateProgresses();
  ReadCurrentValue();
  SetItemCount(static_cast<int>(progresses.size()));
  RecyclingList::Start();
  initialised_ = true;
  focusPending_ = true;
}

void UIUserProgressList::LateUpdate() {
  RecyclingList::LateUpdate();
  if (focusPending_ && ViewBounds().size[vertical ? 1 : 0] > 0) {
    focusPending_ = false;
    FocusCurrent(0);
  }
  std::vector<int> shown;
  for (engine::ListItem* item : VisibleItems()) shown.push_back(item->index);
  if (shown != shownIndices_) {
    shownIndices_ = std::move(shown);
    OnScrollPositionChanged(vertical ? VerticalPosition() : HorizontalPosition());
  }
}

void UIUserProgressList::OnEnable() {
  RecyclingList::OnEnable();
  UpdateProgresses();
  if (!initialised_) return;
  ReadCurrentValue();
  UpdateFillBar();
  RefreshVisibleCells();
  focusPending_ = true;
}

void UIUserProgressList::FocusCurrent(float duration) {
  if (!initialised_) return;
  ScrollToIndex(CurrentIndex(), duration, 0.5f, focusInset);
}

std::unique_ptr<engine::ListItem> UIUserProgressList::CreateItem(int itemIndex) { return CreateHolder(itemIndex); }

std::unique_ptr<ProgressDetailViewHolder> UIUserProgressList::CreateHolder(int) {
  auto holder = std::make_unique<ProgressDetailViewHolder>();
  holder->scroller = this;
  return holder;
}

void UIUserProgressList::BindItem(engine::ListItem& newOrRecycled) {
  BindHolder(static_cast<ProgressDetailViewHolder&>(newOrRecycled));
}

void UIUserProgressList::BindHolder(ProgressDetailViewHolder& holder) {
  if (holder.index < 0 || holder.index >= static_cast<int>(progresses.size())) return;
  const std::shared_ptr<ProgressDetail>& step = progresses[static_cast<std::size_t>(holder.index)];
  holder.SetData(group, step);
  if (!holder.RequestUpdateSize) return;
  int axis = vertical ? 1 : 0;
  float length = holder.SizeDelta[axis];
  auto [known, added] = lengths_.try_emplace(TemplateKey(*step), length);
  holder.RequestRelayout();
  // A template measured for the first time, or anew, lays the list out again.
  if (added || known->second != length) {
    known->second = length;
    RefreshSizes();
  }
}

void UIUserProgressList::OnContentMoved() {
  RecyclingList::OnContentMoved();
  OnScrollPositionChanged(vertical ? VerticalPosition() : HorizontalPosition());
}

void UIUserProgressList::OnScrollPositionChanged(double) {
  if (!fillBar) return;
  std::vector<UIStatProgress*> cells;
  for (engine::ListItem* item : VisibleItems()) {
    auto* holder = static_cast<ProgressDetailViewHolder*>(item);
    if (holder->UIProgressNode) cells.push_back(holder->UIProgressNode.Get());
  }
  SetVisibleCells(cells);
  ReadCurrentValue();
  DecideFill();
}

float UIUserProgressList::StepLength(int index) const {
  if (index < 0 || index >= static_cast<int>(progresses.size())) return 0;
  auto known = lengths_.find(TemplateKey(*progresses[static_cast<std::size_t>(index)]));
  if (known != lengths_.end()) return known->second;
  engine::RectTransform* cell = statProgress ? statProgress->Rect() : nullptr;
  return cell ? cell->Size()[vertical ? 1 : 0] : 0;
}

}  // namespace orvix
