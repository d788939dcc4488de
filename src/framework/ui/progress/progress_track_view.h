#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/progress/progress_detail.h"
#include "framework/data/progress/stat_progress_group_detail.h"
#include "framework/player/progress/stat_progress_group.h"
#include "framework/ui/widgets/ui_stat_progress.h"

namespace orvix {

// What the two scrolling views of a whole progress track share: the track's steps, the bar along the list filled
// up to the player's value as the visible cells place it, a cursor at the fill's end, the value in a label, and a
// focus button shown while the player's step is scrolled out of view. The fill bar is a filled image, vertical
// or horizontal; the cursor is anchored at the bar's pivot.
class ProgressTrackView {
 public:
  static constexpr const char* kNoStat = "Stat == -1";

  virtual ~ProgressTrackView() = default;

  // Loads the shown track's steps once: a track with a linked track shows that one.
  void UpdateProgresses();
  int ReadCurrentValue();
  // The last step the player has reached, or 0.
  int CurrentIndex() const;
  void UpdateFillBar();
  // Where a value delta past current's requirement lies, from current's centre, in current's own space.
  glm::vec2 UpdateLocalPosition(float delta, UIStatProgress& current, UIStatProgress* next) const;
  float GetFillPos(glm::vec2 localPoint) const;
  // Redraws the cells on screen from the player's state of the track.
  void RefreshVisibleCells();

  UserStatId stat{-1};
  engine::Handle<engine::Text> currentValueText;
  engine::Handle<engine::Image> fillBar;
  engine::Handle<engine::RectTransform> cursor;
  engine::Handle<engine::Button> focusButton;

  std::shared_ptr<StatProgressGroup> group;
  std::shared_ptr<StatProgressGroupDetail> groupDetail;
  std::vector<std::shared_ptr<ProgressDetail>> progresses;
  int currentValue = 0;
  int minValue = 0;
  int maxValue = 0;
  float minHalfStepToNext = 0;
  float maxHalfStepToNext = 0;

 protected:
  template <typename T>
  static void ReflectTrackFields(engine::TypeInfo<T>& type) {
    type.template Field<UserStatId>("stat", &T::stat)
        .template Field<engine::Handle<engine::Text>>("currentValueText", &T::currentValueText)
        .template Field<engine::Handle<engine::Image>>("fillBar", &T::fillBar)
        .template Field<engine::Handle<engine::RectTransform>>("cursor", &T::cursor)
        .template Field<engine::Handle<engine::Button>>("focusButton", &T::focusButton);
  }

  // Hides the focus button and lets it bring the player's step back.
  void BindFocusButton(engine::Object& owner);
  virtual void FocusCurrent(float duration) = 0;
  // Takes the cells now on screen and the lowest and highest step they show.
  void SetVisibleCells(std::vector<UIStatProgress*> cells);
  // Pins the fill at an end and shows the focus button when the player's value lies beyond the visible steps.
  void DecideFill();

  std::vector<engine::Handle<UIStatProgress>> visibleCells_;
  engine::Handle<UIStatProgress> minView;
  engine::Handle<UIStatProgress> maxView;

 private:
  bool Vertical() const;
  bool Reversed() const;
  void SetFill(float amount);

  bool loaded_ = false;
};

}  // namespace orvix
