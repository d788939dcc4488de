#pragma once

#include <memory>
#include <vector>

#include "framework/data/singleton_asset.h"
#include "framework/tutorial/tutorial_records.h"

namespace orvix {

// Every tutorial and, apart from them, every step of all of them. A tutorial runs the steps that name it in their
// order here. Look-ups walk the lists and give the first match, or null.
class TutorialAsset : public SingletonAsset<TutorialAsset> {
 public:
  static void Reflect(engine::TypeInfo<TutorialAsset>& type);

  // The parameter keeps the designer tools' spelling.
  std::shared_ptr<TutorialDetail> FindTutorial(int tutoriaId) const;
  // A new list, in asset order; empty when the tutorial has no steps.
  std::vector<std::shared_ptr<TutorialStep>> FindSteps(int tutorialId) const;
  std::shared_ptr<TutorialStep> FindStep(int stepId) const;
  // The first tutorial that must wait for the given one.
  std::shared_ptr<TutorialDetail> FindTutorialDependOn(int tutorialId) const;

  std::vector<std::shared_ptr<TutorialDetail>> tutorials;
  std::vector<std::shared_ptr<TutorialStep>> steps;
};

}  // namespace orvix
