#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/ui/prices/ui_rating_star.h"

namespace orvix {

// A star picker with a confirm button: a rating above openStoreStar opens the app's store page for a review, and
// every confirmed rating is handed on through onRated.
class UIRating : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIRating>& type);

  void Start() override;

  // Fills the stars up to this rating.
  void OnStartSelect(int star);
  void DoRate();

  int CurrentRating() const { return currentRating_; }

  std::int32_t initStar = 4;
  std::int32_t openStoreStar = 4;
  std::vector<engine::Handle<UIRatingStar>> stars;
  engine::Handle<engine::Button> ratingButton;
  engine::WiredEvent<int> onRated;

 private:
  std::int32_t currentRating_ = 0;
};

}  // namespace orvix
