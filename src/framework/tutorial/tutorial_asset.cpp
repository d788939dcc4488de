/*
 * Answers lookups over the tutorial and step lists by scanning them, and hands out shared pointers
 * to the stored records, not copies.
 */
#include "framework/tutorial/tutorial_asset.h"

#include "framework/data/record_lookup.h"

namespace orvix {

void TutorialAsset::Reflect(engine::TypeInfo<TutorialAsset>& type) {
  type.Field("tutorials", &TutorialAsset::tutorials).Field("steps", &TutorialAsset::steps);
}

std::shared_ptr<TutorialDetail> TutorialAsset::FindTutorial(int tutoriaId) const {
  return FirstWithId(tutorials, tutoriaId);
}

// Keeps list order and skips null entries; no match gives an empty vector.
std::vector<std::shared_ptr<TutorialStep>> TutorialAsset::FindSteps(int tutorialId) const {
  std::vector<std::shared_ptr<TutorialStep>> found;
  for (const auto& step : steps) {
    if (step && step->tutorialId == tutorialId) found.push_back(step);
  }
  return found;
}

std::shared_ptr<TutorialStep> TutorialAsset::FindStep(int stepId) const { return FirstWithId(steps, stepId); }

// Searches backwards from a prerequisite: if tutorials 4 and 7 both depend on 2, passing 2 returns
// whichever is listed first.
std::shared_ptr<TutorialDetail> TutorialAsset::FindTutorialDependOn(int tutorialId) const {
  for (const auto& tutorial : tutorials) {
    if (tutorial && tutorial->dependOnTutorial == tutorialId) return tutorial;
  }
  return nullptr;
}

}  // namespace orvix
