#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/template_name.h"
#include "framework/data/actions/action_data.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/singleton_component.h"

namespace engine {
class Button;
class Canvas;
class RectTransform;
}  // namespace engine

namespace orvix {

class TutorialDetail;
class TutorialStep;
struct TutorialStepHandler;
class UITutorialDialog;
class UITutorialFocus;
class UITutorialHand;
class UITutorialInstruction;
class UITutorialStepFocus;

// Runs one tutorial at a time over the live screens: each step shows a dialog or a typed instruction, may open a
// focus hole with a pointing hand on an element, and waits for a tap, the focused button, a timer, a game action
// or an outside call. The resume point and the completion go to the player's tutorial progress. Lives on the UI
// canvas, its tutorial layer (container) drawn over everything else there.
class TutorialManager : public SingletonComponent<TutorialManager> {
 public:
  // Hears one button's clicks for a tutorial that does not hold the player.
  class EventButtonClicked {
   public:
    // Listens to the button's clicks from the start.
    static std::shared_ptr<EventButtonClicked> Create(engine::Handle<engine::Button> button);
    ~EventButtonClicked();
    void RemoveEvent();

    engine::Handle<engine::Button> button;
    engine::Event<EventButtonClicked&> OnClicked;
  };

  static void Reflect(engine::TypeInfo<TutorialManager>& type);
  // The manager when there is one, never made on demand: for those that only take something back.
  static TutorialManager* Existing();
  // The manager of the loaded scenes, even one whose object is still being switched on beside the caller's; made
  // on demand only when there is none.
  static TutorialManager* Lookup();

  void StartTutorial(int tutorialId);
  // Enters the next step, when that tutorial is the running one.
  void ProcessNextStep(int tutorialId);
  void CloseStep();
  void SkipTutorial();
  void EndTutorial(bool bySkip);
  // The focused button's click: replays the step while clicks remain, else closes it.
  void DoNext();
  // A hole of that size at a point of the window, in pixels from the bottom left.
  void FocusToPosition(glm::vec2 screenPosition, glm::vec2 focusSize);
  void FocusToTarget(engine::RectTransform& target);
  void PlayHandDrag(glm::vec2 from, glm::vec2 to, float duration, bool allowTouch);
  void ShowInstructionTapToContinue(bool show);
  bool IsPlaying(TutorialId tutorialId) const;
  bool IsPlayingStep(TutorialId tutorialId, TutorialStepId stepId) const;
  // Marks a tutorial played without running it.
  void DropTutorial(TutorialId tutorialId);
  void RegisterStepFocus(UITutorialStepFocus& element);
  void UnregisterStepFocus(UITutorialStepFocus& element);
  void RegisterHandlers(const std::vector<std::shared_ptr<TutorialStepHandler>>& handlers);
  void UnregisterHandlers(const std::vector<std::shared_ptr<TutorialStepHandler>>& handlers);

  bool IsTutorialPlaying() const { return tutorial != nullptr; }
  bool NonForceTutorial() const;
  bool StepRewinding() const { return stepRewinding_; }
  void SetStepRewinding(bool rewinding) { stepRewinding_ = rewinding; }
  engine::RectTransform* Rect();
  engine::Canvas* CameraUI();

  void OnCreate() override;
  void OnDestroy() override;

  // While active, it blocks every touch.
  engine::Handle<engine::SceneObject> lockTouchMask;
  // The tutorial layer that holds the widgets.
  engine::Handle<engine::SceneObject> container;
  engine::Handle<UITutorialHand> hand;
  engine::Handle<UITutorialFocus> focus;
  engine::Handle<engine::Button> skipButton;

  engine::Handle<UITutorialDialog> dialog;
  engine::Handle<UITutorialInstruction> instruction;
  // The button whose click the step waits for.
  engine::Handle<engine::Button> focusedButton;
  std::shared_ptr<TutorialDetail> tutorial;
  // The steps not yet entered.
  std::vector<std::shared_ptr<TutorialStep>> tutorialSteps;
  std::shared_ptr<TutorialStep> currentStep;
  // Clicks left on the focused button.
  int rewind = 0;
  // Steps entered in this run, from 1.
  int stepCount = 0;
  std::vector<std::shared_ptr<TutorialStepHandler>> stepHandlers;
  std::vector<engine::Handle<UITutorialStepFocus>> stepFocuses;

  engine::Event<std::shared_ptr<TutorialDetail>> OnTutorialStart;
  engine::Event<std::shared_ptr<TutorialDetail>> OnTutorialEnd;
  engine::Event<std::shared_ptr<TutorialStep>> OnTutorialStepEnter;
  engine::Event<std::shared_ptr<TutorialStep>> OnTutorialStepExit;

 private:
  void InitUI();
  // Enters the step: its widgets show once its touch-locked wait is over.
  void EnterStep(std::shared_ptr<TutorialStep> step);
  engine::Routine ProcessToStep(std::shared_ptr<TutorialStep> step, std::uint64_t entry);
  engine::Routine LateFocus(engine::Handle<UITutorialStepFocus> element, std::uint64_t entry);
  void ShowDialogStep(const TutorialStep& step, std::uint64_t entry);
  void ShowInstructionStep(const TutorialStep& step, std::uint64_t entry);
  UITutorialDialog* CreateCustomDialog(const engine::TemplateName& customDialog, std::uint64_t entry);
  void OnDialogHidden(std::uint64_t entry);
  void CloseStepAfter(float seconds, std::uint64_t entry);
  void SetStepFocus(UITutorialStepFocus& element);
  void SetFocusedButton(engine::Button* button);
  void DetachFocusedButton();
  void OnFocusButtonClicked();
  void OnInstructionWritingSkipped();
  void NotifyStepEnter();
  void NotifyStepExit();
  void SetTouchLocked(bool locked);
  void HideWidgets();
  void StartNonForceListener();
  void OnNonForceButtonClicked(EventButtonClicked& clicked);
  void RemoveNonForceListeners();
  void ListenGameActions();
  void StopListeningGameActions();
  void HandleGameAction(const ActionData& action);
  // Whether the step entry is still the one on show: neither closed nor followed by another.
  bool IsOpen(std::uint64_t entry) const { return tutorial && entry != 0 && entry == openEntry_; }

  bool stepRewinding_ = false;
  engine::Handle<engine::RectTransform> rect_;
  std::vector<std::shared_ptr<EventButtonClicked>> buttonListeners_;
  bool listeningGameActions_ = false;
  // Every step entry gets a number; the open one keeps it until it closes, so that late calls of a closed step
  // (an automatic close, a dialog hidden afterwards) are told apart. 0 is no entry: nothing is open.
  std::uint64_t entryCount_ = 0;
  std::uint64_t openEntry_ = 0;
  // The entry the tutorial's own dialog was last shown for.
  std::uint64_t dialogEntry_ = 0;
  engine::Routine stepRoutine_;
  std::vector<engine::Handle<UITutorialDialog>> customDialogs_;
};

}  // namespace orvix
