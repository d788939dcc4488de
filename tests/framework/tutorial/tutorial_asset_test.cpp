/*
 * Reads small tutorial assets from JSON and checks the lookups by id, by tutorial and by
 * dependency, and the values of fields left out. Each test writes its file before the first
 * TutorialAsset::Ins, which the lookups go through.
 */
#include "framework/tutorial/tutorial_asset.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/data/ids/typed_ids.h"
#include "framework/framework_test.h"

namespace {

using orvix::TutorialAsset;

class TutorialAssetTest : public testing_support::FrameworkTest {
 protected:
  static std::vector<int> Ids(const std::vector<std::shared_ptr<orvix::TutorialStep>>& steps) {
    std::vector<int> ids;
    for (const auto& step : steps) ids.push_back(step->id);
    return ids;
  }
};

// The steps of the two tutorials are mixed in the file, and 12 appears twice. FindSteps filters
// without sorting or removing duplicates, giving 11, 12, 12, while FindStep(12) returns the first.
// An unknown id gives null, and a tutorial without steps an empty list.
TEST_F(TutorialAssetTest, LooksUpTutorialsAndKeepsEachTutorialsStepsInAssetOrder) {
  WriteContent("GameAssets/TutorialAsset.json", R"({
    "tutorials": [{"id": 1, "name": "Intro"}, {"id": 2, "name": "Boosters", "dependOnTutorial": 1},
                  {"id": 3, "name": "Empty", "dependOnTutorial": 1}],
    "steps": [{"id": 21, "tutorialId": 2}, {"id": 11, "tutorialId": 1}, {"id": 22, "tutorialId": 2},
              {"id": 12, "tutorialId": 1, "instruction": "first"}, {"id": 12, "tutorialId": 1, "instruction": "second"}]})");
  TutorialAsset* asset = TutorialAsset::Ins();
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->FindTutorial(2)->name, "Boosters");
  EXPECT_EQ(asset->FindTutorial(4), nullptr);
  EXPECT_EQ(Ids(asset->FindSteps(2)), (std::vector<int>{21, 22}));
  EXPECT_EQ(Ids(asset->FindSteps(1)), (std::vector<int>{11, 12, 12}));
  EXPECT_TRUE(asset->FindSteps(3).empty());
  EXPECT_EQ(asset->FindStep(12)->instruction, "first");
  EXPECT_EQ(asset->FindStep(13), nullptr);
  // Tutorials 2 and 3 both depend on 1; the first in the file is returned.
  EXPECT_EQ(asset->FindTutorialDependOn(1)->name, "Boosters");
  EXPECT_EQ(asset->FindTutorialDependOn(2), nullptr);
}

TEST_F(TutorialAssetTest, RecordsLeftOutOfTheFileTakeTheirDefaults) {
  WriteContent("GameAssets/TutorialAsset.json",
               R"({"tutorials": [{"id": 1, "name": "Intro"}], "steps": [{"id": 11, "tutorialId": 1}]})");
  const orvix::TutorialDetail& tutorial = *TutorialAsset::Ins()->FindTutorial(1);
  // -1 stands for no dependency.
  EXPECT_EQ(tutorial.dependOnTutorial, -1);
  EXPECT_FALSE(tutorial.allowSkip || tutorial.resetOnSkip || tutorial.nonForce);
  const orvix::TutorialStep& step = *TutorialAsset::Ins()->FindStep(11);
  EXPECT_TRUE(step.showOverlay && step.showHandFocus && step.showMaskedFocus && step.autoNextStep);
  EXPECT_EQ(step.actionTrigger, -1);
  EXPECT_FALSE(step.IsDialog());
  EXPECT_FALSE(step.saveStep || step.autoCloseStep || step.latelyFocus || step.skipZoomIn);
  // A plain number converts to a step id with the tutorial left at -1, and converts back to the
  // step's number.
  orvix::TutorialStepId id = 7;
  EXPECT_EQ(id.stepId, 7);
  EXPECT_EQ(id.tutorialId, -1);
  EXPECT_EQ(static_cast<int>(id), 7);
}

}  // namespace
