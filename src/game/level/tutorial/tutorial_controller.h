#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/singleton_component.h"
#include "game/level/tutorial/tutorial.h"

namespace engine {
class SceneObject;
}

namespace orvix {
class TutorialDetail;
class UITutorialHand;
class UITutorialTrigger;
}  // namespace orvix

namespace game {

class GameManager;

// Ties the tutorials of the first levels to the level: picks the level's tutorial when play starts and holds the
// timer while it opens, points the hand at the next item to pick, tells the lesson of the first match, and offers
// the small actions that tutorial steps and the scene's buttons call by name.
class TutorialController : public orvix::SingletonComponent<TutorialController> {
 public:
  static constexpr const char* kTutorialLevel1 = "Tutorial level 1";
  static constexpr const char* kTutorialLevel2 = "Tutorial level 2";

  static void Reflect(engine::TypeInfo<TutorialController>& type);
  // The controller of the loaded scene, never made on demand: a scene without one has no level tutorials.
  static TutorialController* Existing();
  // Whether the level in play owes the player the tutorial at that place: the scene's controller names one there,
  // the player has not played it, and the level is no daily puzzle (whose piles teach nothing).
  static bool IsTutorialDue(Tutorial tutorial);

  // Called once play starts after the start tap; a daily puzzle starts none.
  void StartTutorialIngame();
  // -1 when no trigger stands at that place.
  int GetTutorialId(Tutorial tutorial) const;
  // A running tutorial other than the two picking lessons keeps the finger off the pile.
  bool CheckClickOj() const;
  // Empty while no tutorial runs.
  std::string GetTutorialName() const;
  void PauseTutorial();
  void RemuseTutorial();

  // Actions of the tutorial steps and the scene's buttons.
  void SetupFortutorialMatching();
  void HandToObject();
  void OnMatching(GameManager& gameManager);
  void NextStep();
  void CloseCurrentStep();
  void AddCloseStep();
  void OnClickToCloseStep();
  void ClickOnRemuseGame();
  void HandToFreeze();
  void HandToHint();
  void HandToShuffle();
  void HandToButton();
  void HandToThrow();
  void CloseTutorialLv3();
  void SetPageDrag(bool isDrag);
  void SetUIHandPos(int value);
  void SetUIHandRotate(float value);

  // A level entered again while its tutorial still runs (the player gave up or quit): the tutorial is dropped
  // unplayed, so that it starts afresh with the level's next start. Going home does the same.
  void DropLevelTutorialOnEntry(GameManager& gameManager);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::vector<engine::Handle<orvix::UITutorialTrigger>> triggers;
  engine::Handle<engine::SceneObject> tutorialNode;
  engine::Handle<orvix::UITutorialHand> hand;
  bool instructionDownPointY = false;
  // Shows or hides the objects of the lesson's later steps.
  engine::Event<bool> OnActiveTutorialTrigger;
  // Raised by a pick and by the throw-out button before they act.
  engine::Event<> OnCloseStep;
  // Raised by a pick right after OnCloseStep.
  engine::Event<> OnTutorialMatchClick;
  int tutorialMatchingCount = 0;

 private:
  void StartTutorial(Tutorial tutorial);
  // The tutorial of curTutorialId while it is the running one.
  std::shared_ptr<orvix::TutorialDetail> RunningTutorial() const;
  void PointAtNextObject();
  void EndMatchingLesson();
  void DropRunningTutorial();
  static bool LevelInPlay();

  orvix::TutorialId curTutorialId{-1};
};

}  // namespace game
