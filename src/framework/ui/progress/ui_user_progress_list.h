#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/canvas/recycling_list.h"
#include "engine/core/reflection.h"
#include "framework/ui/progress/progress_track_view.h"

namespace orvix {

class UIUserProgressList;

// One item of the progress list: its root, with a "Container" child holding the cell of the step it shows, made
// once per template (the list's cell, or the step's own template) and kept.
struct ProgressDetailViewHolder : engine::ListItem {
  void FindParts();
  void SetData(std::shared_ptr<StatProgressGroup> group, std::shared_ptr<ProgressDetail> progressDetail);
  // Gives the root the cell's size when the cell asked for it.
  void RequestRelayout();

  UIUserProgressList* scroller = nullptr;
  std::shared_ptr<ProgressDetail> ProgressDetail;
  engine::Handle<UIStatProgress> UIProgressNode;
  engine::Handle<engine::SceneObject> Container;
  bool RequestUpdateSize = false;
  glm::vec2 SizeDelta{0, 0};
  engine::Handle<UIStatProgress> defaultNode;
  std::map<std::string, engine::Handle<UIStatProgress>> progressNodes;

  // The steps whose show animation has played, in any such list of the process.
  static std::set<int>& Animateds();

 private:
  UIStatProgress* CellFor(const orvix::ProgressDetail& step);
};

// A step's requirement with the length of its cell. Kept for lists that measure their steps ahead; nothing
// fills it yet.
struct UICachedProgressInfo {
  int requireValue = 0;
  float size = 0;
};

// A whole progress track as a recycling list of step cells, with the fill bar along it; see ProgressTrackView.
// Items are the children of templateHolder (one item root with its "Container"); each step's item takes its
// cell's size.
class UIUserProgressList : public engine::RecyclingList, public ProgressTrackView {
 public:
  static void Reflect(engine::TypeInfo<UIUserProgressList>& type);

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  // Focuses once the view has its size, and decides the fill whenever other steps came into view.
  void LateUpdate() override;

  void FocusCurrent(float duration) override;
  void OnScrollPositionChanged(double normPos);
  std::unique_ptr<ProgressDetailViewHolder> CreateHolder(int itemIndex);
  void BindHolder(ProgressDetailViewHolder& newOrRecycled);

  engine::Handle<UIStatProgress> statProgress;
  // The point of the focused item, as a share of its length, put at the middle of the view.
  float focusInset = 0.5f;

 protected:
  std::unique_ptr<engine::ListItem> CreateItem(int itemIndex) override;
  void BindItem(engine::ListItem& newOrRecycled) override;
  void OnContentMoved() override;

 private:
  float StepLength(int index) const;

  std::map<std::string, float> lengths_;
  std::vector<int> shownIndices_;
  bool initialised_ = false;
  bool focusPending_ = false;
};

}  // namespace orvix
