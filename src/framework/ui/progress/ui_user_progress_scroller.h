#pragma once

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/canvas/recycling_list.h"
#include "engine/core/reflection.h"
#include "framework/ui/progress/progress_track_view.h"

namespace orvix {

// A whole progress track as a scroller that asks itself for its cells: one per step, of the step's own template
// or of defaultTemplate, recycled as they scroll; see ProgressTrackView. The cell templates are the children of
// templateHolder: defaultTemplate's object first, a step's own template added beside it at start. The fill is
// decided a frame after the visible cells change, once they have been placed.
class UIUserProgressScroller : public engine::RecyclingList, public ProgressTrackView {
 public:
  static void Reflect(engine::TypeInfo<UIUserProgressScroller>& type);

  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Focuses once the view has its size, and notices cells that came into view.
  void LateUpdate() override;

  int CellCount() const { return static_cast<int>(progresses.size()); }
  float CellSize(int dataIndex);
  UIStatProgress* CellAt(engine::ListItem& cell);
  void OnCellViewVisibilityChanged();
  using engine::ScrollView::OnScroll;
  void OnScroll(glm::vec2 position);
  void UpdateVisibleViews();
  void FocusCurrent(float duration) override;

  engine::Handle<UIStatProgress> defaultTemplate;
  bool willUpdateFillBarRoutine = false;
  std::set<int> animateds;

 protected:
  void OnContentMoved() override;

 private:
  void NoticeVisibleCells();
  int TemplateIndexOf(int dataIndex);
  std::set<int> VisibleIndices() const;

  std::map<std::string, int> customTemplates_;
  std::set<int> shownIndices_;
  bool waitedFrame_ = false;
  bool focusPending_ = false;
};

}  // namespace orvix
