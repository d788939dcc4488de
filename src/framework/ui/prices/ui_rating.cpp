/*
 * Turns clicks on a set of stars into a rating. Start listens to the stars and the confirm button
 * and then preselects initStar; OnStartSelect stores the choice that DoRate later confirms.
 */
#include "framework/ui/prices/ui_rating.h"

#include "engine/scene/scene_object.h"
#include "framework/foundation/platform/application_ext.h"

namespace orvix {

void UIRating::Reflect(engine::TypeInfo<UIRating>& type) {
  type.Base<engine::Component>()
      .Field("initStar", &UIRating::initStar)
      .Field("openStoreStar", &UIRating::openStoreStar)
      .Field("stars", &UIRating::stars)
      .Field("ratingButton", &UIRating::ratingButton)
      .Field("onRated", &UIRating::onRated)
      .Method("OnStartSelect", &UIRating::OnStartSelect)
      .Method("DoRate", &UIRating::DoRate);
}

void UIRating::Start() {
  for (const engine::Handle<UIRatingStar>& star : stars) {
    if (star) star->OnClick.Add([this](int rating) { OnStartSelect(rating); }, this);
  }
  if (ratingButton) ratingButton->onClick.Add([this] { DoRate(); }, this);
  OnStartSelect(initStar);
}

void UIRating::OnStartSelect(int star) {
  for (const engine::Handle<UIRatingStar>& each : stars) {
    // The star's own number counts, not its place in the list: a rating of 3 lights the stars
    // numbered 1 to 3 and turns off 4 and 5.
    if (each && each->starNode) each->starNode->SetActive(each->star <= star);
  }
  currentRating_ = star;
}

void UIRating::DoRate() {
  // With the default threshold of 4, a rating of 4 skips the store page and 5 opens it.
  if (currentRating_ > openStoreStar) ApplicationExt::OpenStoreReview();
  onRated.Raise(currentRating_);
}

}  // namespace orvix
