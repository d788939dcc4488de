/*
 * Wires the stars and the rating button, then reports the chosen rating, opening the store review
 * first when the rating is high enough.
 */
#include "game/ui/widgets/ui_rating_custom.h"

#include "framework/foundation/platform/application_ext.h"

namespace game {

void UIRatingCustom::Reflect(engine::TypeInfo<UIRatingCustom>& type) {
  type.Base<orvix::UIRating>().Method("DoRate", &UIRatingCustom::DoRate);
}

void UIRatingCustom::Start() {
  for (const engine::Handle<orvix::UIRatingStar>& star : stars) {
    if (star) star->OnClick.Add([this](int rating) { OnStartSelect(rating); }, this);
  }
  if (ratingButton) ratingButton->onClick.Add([this] { DoRate(); }, this);
  // The initial rating goes through the same call as a star click.
  OnStartSelect(initStar);
}

void UIRatingCustom::DoRate() {
  // The limit itself does not count: with openStoreStar 3, a rating of 4 opens the store and 3
  // only raises onRated.
  if (CurrentRating() > openStoreStar) {
    orvix::ApplicationExt::OpenStoreReview();
    onOpenStore.Raise();
  }
  onRated.Raise(CurrentRating());
}

}  // namespace game
