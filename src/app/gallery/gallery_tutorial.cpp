/*
 * Shows the state of one tutorial and the coin balance, and lets the player collect coins or take
 * the tour again. Update polls the currency, the saved progress and the tutorial manager and
 * rewrites both texts, so the buttons change state without refreshing anything themselves. The
 * helpers turn step ids into places for display and group the digits of the balance.
 */
#include "app/gallery/gallery_tutorial.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/canvas/text.h"
#include "engine/surfaces/view.h"
#include "framework/player/currency/currency.h"
#include "framework/player/currency/unit_apply_type.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/tutorial/tutorial_asset.h"
#include "framework/tutorial/tutorial_manager.h"

namespace app {
namespace {

// "3 of 4": the place of the step among the tour's steps; 0 when it is not one of them.
int StepNumber(int tutorialId, int stepId) {
  orvix::TutorialAsset* asset = orvix::TutorialAsset::Ins();
  if (!asset) return 0;
  auto steps = asset->FindSteps(tutorialId);
  auto found = std::ranges::find_if(steps, [stepId](const auto& step) { return step->id == stepId; });
  // Places count from 1, so a step at index 2 gives 3, which keeps 0 free to mean not found.
  return found == steps.end() ? 0 : static_cast<int>(found - steps.begin()) + 1;
}

// Gives 0 without an asset, as StepNumber does.
int StepTotal(int tutorialId) {
  orvix::TutorialAsset* asset = orvix::TutorialAsset::Ins();
  return asset ? static_cast<int>(asset->FindSteps(tutorialId).size()) : 0;
}

// The sign is set aside while grouping, so that -123456 becomes "-123,456" and not "-,123,456".
std::string Grouped(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Works from the right, so an insertion does not shift the places still to come: 1234567 has 7
  // digits, at is 4 and then 1, giving "1,234,567". With three digits at starts at 0 and no comma
  // is added.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

void GalleryTutorial::Reflect(engine::TypeInfo<GalleryTutorial>& type) {
  type.Base<engine::Component>()
      .Field("coinsText", &GalleryTutorial::coinsText)
      .Field("statusText", &GalleryTutorial::statusText)
      .Field("tutorialId", &GalleryTutorial::tutorialId)
      .Field("coins", &GalleryTutorial::coins)
      .Method("CollectCoins", &GalleryTutorial::CollectCoins)
      .Method("ReplayTour", &GalleryTutorial::ReplayTour);
}

void GalleryTutorial::CollectCoins() {
  if (std::shared_ptr<orvix::Currency> coin = orvix::UserCurrency::Get("Coin")) {
    coin->AddValue(coins, true, orvix::UnitApplyType::Single);
  }
}

void GalleryTutorial::ReplayTour() {
  orvix::TutorialManager* manager = orvix::TutorialManager::Existing();
  // A running tour is left alone, so its saved progress is not reset under it.
  if (manager && manager->IsPlaying(tutorialId)) return;
  std::shared_ptr<orvix::UserTutorial> progress = orvix::UserTutorial::Ins();
  if (!progress) return;
  progress->ResetTutorial(tutorialId);
  // The step -1 stands for no saved step: unless a step has that id, StepNumber gives 0 for it and
  // the status does not report a saved place.
  progress->SetCurrentStep(tutorialId, -1);
}

void GalleryTutorial::Update() {
  if (coinsText) {
    std::shared_ptr<orvix::Currency> coin = orvix::UserCurrency::Get("Coin");
    // The cast drops any fraction, so 1234.9 shows as "1,234"; without the currency the text is
    // emptied.
    coinsText->SetText(coin ? Grouped(static_cast<long long>(coin->Value())) : "");
  }
  if (!statusText) return;
  std::shared_ptr<orvix::UserTutorial> progress = orvix::UserTutorial::Ins();
  orvix::TutorialManager* manager = orvix::TutorialManager::Existing();
  const int total = StepTotal(tutorialId);
  std::string status;
  // The order of the cases matters: a running tour is reported first, then a finished one, and a
  // saved step only when neither holds. currentStep is tested because its id is read in the
  // branch.
  if (manager && manager->IsPlaying(tutorialId) && manager->currentStep) {
    status = fmt::format("Tour running: step {} of {}", StepNumber(tutorialId, manager->currentStep->id), total);
  } else if (progress && progress->IsTutorialPlayed(tutorialId)) {
    status = "Tour finished";
  } else if (int saved = progress ? StepNumber(tutorialId, progress->GetCurrentStep(tutorialId)) : 0; saved > 0) {
    status = fmt::format("Tour saved at step {} of {}", saved, total);
  } else {
    status = "Tour not taken yet";
  }
  statusText->SetText(status);
}

void RegisterGalleryTutorialTypes() { engine::types::Register<GalleryTutorial>("GalleryTutorial"); }

}  // namespace app
