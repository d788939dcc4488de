/*
 * Drives a tutorial as a chain of numbered step entries. StartTutorial queues the steps, EnterStep
 * starts the delayed routine that shows one, and CloseStep enters the next, waits for a game
 * action or an outside call, or finishes through EndTutorial. Delayed work and dialog callbacks
 * are tied to an entry number and no longer act on the step once openEntry_ has moved on. Events
 * are raised in the middle of these methods and their listeners may end the tutorial, so records
 * are copied first and the state is compared again afterwards.
 */
#include "framework/tutorial/tutorial_manager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/value_tweens.h"
#include "framework/data/actions/action_definition.h"
#include "framework/foundation/collections/list_edits.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/tracking/tracking_manager.h"
#include "framework/tutorial/tutorial_asset.h"
#include "framework/tutorial/tutorial_handler.h"
#include "framework/tutorial/widgets/ui_tutorial_dialog.h"
#include "framework/tutorial/widgets/ui_tutorial_focus.h"
#include "framework/tutorial/widgets/ui_tutorial_hand.h"
#include "framework/tutorial/widgets/ui_tutorial_instruction.h"
#include "framework/tutorial/widgets/ui_tutorial_step_focus.h"

namespace orvix {
namespace {

using tracking::TrackingManager;

// A widget made from a template under the tutorial layer; null, with the fault logged, when the template has none.
template <typename T>
T* MakeWidget(const engine::TemplateName& name, engine::SceneObject* parent) {
  try {
    engine::SceneObject& made = engine::scene::Instantiate(name.name, parent);
    T* widget = made.GetComponentInChildren<T>(true);
    if (!widget) {
      engine::LogError("Tutorial widget template {} has no {}", name.name, engine::types::Of<T>()->name);
      // The object exists even though the widget is missing, so it is destroyed here rather than
      // left under the parent.
      made.Destroy();
    }
    return widget;
  } catch (const std::exception& error) {
    engine::LogError("Tutorial widget template {} can not be made: {}", name.name, error.what());
    return nullptr;
  }
}

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

std::shared_ptr<TutorialManager::EventButtonClicked> TutorialManager::EventButtonClicked::Create(
    engine::Handle<engine::Button> button) {
  auto wrapper = std::make_shared<EventButtonClicked>();
  wrapper->button = button;
  // The listener holds a weak pointer: a strong one would let the button keep the wrapper alive,
  // and the destructor that detaches it would not run while the listener is there.
  std::weak_ptr<EventButtonClicked> weak = wrapper;
  if (button) {
    // The wrapper stays alive through its own raise, even when a listener lets it go.
    button->onClick.Add(
        [weak] {
          if (std::shared_ptr<EventButtonClicked> self = weak.lock()) self->OnClicked.Raise(*self);
        },
        engine::ListenerOwner::Key(wrapper.get()));
  }
  return wrapper;
}

TutorialManager::EventButtonClicked::~EventButtonClicked() { RemoveEvent(); }

// Removes just the listener keyed by this wrapper and leaves the button's others alone. It may run
// twice, once by hand and once from the destructor; the second call finds nothing to remove.
void TutorialManager::EventButtonClicked::RemoveEvent() {
  if (engine::Button* wrapped = button.Get()) wrapped->onClick.RemoveOwner(this);
}

// The dialog and instruction handles are not registered, since InitUI makes those widgets from the
// templates of each tutorial.
void TutorialManager::Reflect(engine::TypeInfo<TutorialManager>& type) {
  type.Base<engine::Component>()
      .Field("lockTouchMask", &TutorialManager::lockTouchMask)
      .Field("container", &TutorialManager::container)
      .Field("hand", &TutorialManager::hand)
      .Field("focus", &TutorialManager::focus)
      .Field("skipButton", &TutorialManager::skipButton)
      .Method("StartTutorial", &TutorialManager::StartTutorial)
      .Method("ProcessNextStep", static_cast<void (TutorialManager::*)(int)>(&TutorialManager::ProcessNextStep))
      .Method("CloseStep", &TutorialManager::CloseStep)
      .Method("SkipTutorial", &TutorialManager::SkipTutorial)
      .Method("EndTutorial", &TutorialManager::EndTutorial)
      .Method("DoNext", &TutorialManager::DoNext)
      .Method("ShowInstructionTapToContinue", &TutorialManager::ShowInstructionTapToContinue);
}

TutorialManager* TutorialManager::Existing() { return engine::World::Get().FindComponent<TutorialManager>(true); }

TutorialManager* TutorialManager::Lookup() {
  TutorialManager* existing = Existing();
  return existing ? existing : Ins();
}

void TutorialManager::OnCreate() {
  if (container) container->SetActive(false);
  if (skipButton) skipButton->onClick.Add([this] { SkipTutorial(); }, this);
}

// Buttons and the game action event can outlive the manager, and the non-force listeners capture
// it by bare pointer, so all of them are detached here.
void TutorialManager::OnDestroy() {
  SingletonComponent::OnDestroy();
  RemoveNonForceListeners();
  StopListeningGameActions();
  DetachFocusedButton();
}

engine::RectTransform* TutorialManager::Rect() {
  if (!rect_) rect_ = GetComponent<engine::RectTransform>();
  return rect_.Get();
}

engine::Canvas* TutorialManager::CameraUI() {
  engine::RectTransform* rect = Rect();
  return rect ? rect->RootCanvas() : nullptr;
}

bool TutorialManager::NonForceTutorial() const { return tutorial && tutorial->nonForce; }

// The record and its steps are checked before any state changes, so a refused start leaves the
// manager as it was. Asking again for the tutorial already running is ignored without a log entry.
void TutorialManager::StartTutorial(int tutorialId) {
  TutorialAsset* asset = TutorialAsset::Ins();
  std::shared_ptr<TutorialDetail> requested = asset ? asset->FindTutorial(tutorialId) : nullptr;
  if (tutorial) {
    if (tutorial->id != tutorialId) {
      engine::LogError("Tutorial {} is running. Can not start tutorial {}", tutorial->name,
                       requested ? requested->name : std::to_string(tutorialId));
    }
    return;
  }
  if (!requested) {
    engine::LogWarning("There is no tutorial {} to start", tutorialId);
    return;
  }
  std::vector<std::shared_ptr<TutorialStep>> steps = asset->FindSteps(tutorialId);
  // Started, it would run with nothing to show and hold off every later tutorial.
  if (steps.empty()) {
    engine::LogError("Tutorial {} has no steps. Can not start it", requested->name);
    return;
  }
  // Set before InitUI, which reads the templates from it.
  tutorial = requested;
  tutorialSteps = std::move(steps);
  InitUI();
  stepCount = 0;
  if (skipButton) skipButton->Owner().SetActive(tutorial->allowSkip);
  if (container) container->SetActive(true);
  if (focus) {
    focus->SetNonForce(tutorial->nonForce);
    focus->Hide();
  }
  if (hand) hand->Hide();
  if (tutorial->nonForce) StartNonForceListener();
  // A listener of the start event may end this tutorial or start another. The copy keeps the
  // record alive for the tracking call, and the comparison after it stops this start from entering
  // a step in a run that is no longer its own.
  std::shared_ptr<TutorialDetail> started = tutorial;
  OnTutorialStart.Raise(started);
  TrackingManager::OnTutorialBegin(started->trackingId);
  if (tutorial != started) return;

  std::shared_ptr<UserTutorial> progress = UserTutorial::Ins();
  const int saved = progress ? progress->GetCurrentStep(tutorialId) : -1;
  auto resume = std::ranges::find_if(tutorialSteps, [saved](const auto& step) { return step->id == saved; });
  // Drops the steps before the saved one. With steps 11, 12, 13 and 12 saved, 11 is erased, 12 is
  // entered next and 13 stays queued. A saved id that is not in the list erases nothing, so the
  // run starts at 11.
  if (resume != tutorialSteps.end()) tutorialSteps.erase(tutorialSteps.begin(), resume);
  EnterStep(ListExt::Shift(tutorialSteps));
}

// Replaces the widgets of the previous run. Both are made inactive and appear only when a step
// shows them; a template that can not be made leaves a null handle, which the other methods test
// for.
void TutorialManager::InitUI() {
  if (!tutorial->defaultDialog.name.empty()) {
    if (dialog) dialog->Owner().Destroy();
    dialog = MakeWidget<UITutorialDialog>(tutorial->defaultDialog, container.Get());
    if (dialog) {
      dialog->Owner().SetActive(false);
      // Reads dialogEntry_ when the dialog hides, not when the listener is added, so this one
      // listener serves every step that uses the shared dialog.
      dialog->OnHide.Add([this] { OnDialogHidden(dialogEntry_); }, this);
    }
  } else {
    engine::LogError("Tutorial {} isn't set default dialog", tutorial->name);
  }
  if (!tutorial->defaultInstruction.name.empty()) {
    if (instruction) instruction->Owner().Destroy();
    instruction = MakeWidget<UITutorialInstruction>(tutorial->defaultInstruction, container.Get());
    if (instruction) {
      instruction->Owner().SetActive(false);
      instruction->OnWritingEnded.Add([this] { OnInstructionWritingSkipped(); }, this);
      // A tap on the instruction closes the step directly and does not count down rewind as the
      // focused button does.
      instruction->OnClicked.Add([this] { CloseStep(); }, this);
    }
  } else {
    engine::LogError("Tutorial {} isn't set default instruction", tutorial->name);
  }
  if (skipButton) skipButton->Owner().SetAsLastSibling();
}

// A step with autoNextStep off and actionTrigger -1 waits for this call. CloseStep has already
// raised that step's exit, so only the entry is left to do.
void TutorialManager::ProcessNextStep(int tutorialId) {
  if (!tutorial || tutorial->id != tutorialId) return;
  EnterStep(ListExt::Shift(tutorialSteps));
}

void TutorialManager::EnterStep(std::shared_ptr<TutorialStep> step) {
  StopListeningGameActions();
  if (step->instruction.empty() && instruction) instruction->Hide();
  rewind = step->rewind;
  ++stepCount;
  stepRewinding_ = false;
  // A routine stopped during its delay does not reach its own unlock; the new routine locks
  // touches again and unlocks them after its own delay.
  stepRoutine_.Stop();
  // The new number makes callbacks of earlier entries stale, and it must be set before the routine
  // starts, because the routine checks its entry against it.
  openEntry_ = ++entryCount_;
  stepRoutine_ = ProcessToStep(std::move(step), openEntry_);
}

engine::Routine TutorialManager::ProcessToStep(std::shared_ptr<TutorialStep> step, std::uint64_t entry) {
  currentStep = step;
  // Saved before the delay, so a run broken off while this step is still waiting resumes with it.
  if (step->saveStep) {
    if (std::shared_ptr<UserTutorial> progress = UserTutorial::Ins()) progress->SetCurrentStep(tutorial->id, step->id);
  }
  SetTouchLocked(true);
  co_await engine::Seconds(step->delayStart);
  // Unlocked before the entry is checked: a tutorial ended during the delay would otherwise leave
  // the touch mask up.
  SetTouchLocked(false);
  if (!IsOpen(entry)) co_return;
  if (step->IsDialog()) {
    ShowDialogStep(*step, entry);
  } else {
    ShowInstructionStep(*step, entry);
  }
  // Checked again once the widgets are up, so the enter hooks are not raised for a step that has
  // closed in the meantime.
  if (IsOpen(entry)) NotifyStepEnter();
}

void TutorialManager::ShowDialogStep(const TutorialStep& step, std::uint64_t entry) {
  UITutorialDialog* shown =
      step.customDialog.name.empty() ? dialog.Get() : CreateCustomDialog(step.customDialog, entry);
  if (!shown) {
    engine::LogWarning("Tutorial step {} has no dialog to show", step.id);
    return;
  }
  // Noted before Show, so that hiding the shared dialog counts for this step. A custom dialog
  // carries its entry in its own listener instead.
  if (shown == dialog.Get()) dialogEntry_ = entry;
  shown->Show(step.dialogTitle, step.dialogContent);
  // The timed close goes through the dialog: hiding it raises OnHide, which closes the step.
  if (step.autoCloseStep) shown->HideAfter(step.closeAfterSeconds);
}

void TutorialManager::ShowInstructionStep(const TutorialStep& step, std::uint64_t entry) {
  if (instruction && !step.instruction.empty()) instruction->Show(step.instruction, step.showOverlay);
  // The first registered element that lists the step wins; handles whose element is gone are
  // passed over.
  for (const engine::Handle<UITutorialStepFocus>& element : stepFocuses) {
    if (element && Contains(element->StepIds(), step.id)) {
      SetStepFocus(*element);
      return;
    }
  }
  if (step.autoCloseStep) CloseStepAfter(step.closeAfterSeconds, entry);
}

// The dialog serves one step and destroys itself when hidden. Its handle is also kept in
// customDialogs_, so HideWidgets can destroy it if the tutorial ends while it is still up.
UITutorialDialog* TutorialManager::CreateCustomDialog(const engine::TemplateName& customDialog, std::uint64_t entry) {
  UITutorialDialog* made = MakeWidget<UITutorialDialog>(customDialog, container.Get());
  if (!made) return nullptr;
  engine::Handle<UITutorialDialog> handle(made);
  made->OnHide.Add(
      [this, handle, entry] {
        if (handle) handle->Owner().Destroy();
        OnDialogHidden(entry);
      },
      this);
  customDialogs_.push_back(handle);
  return made;
}

// Closes the step only if the dialog belongs to the open entry. A dialog shown for entry 4 that
// hides after entry 5 has opened fails the check, and step 5 stays up.
void TutorialManager::OnDialogHidden(std::uint64_t entry) {
  if (IsOpen(entry)) CloseStep();
}

void TutorialManager::CloseStepAfter(float seconds, std::uint64_t entry) {
  // The delay may outlast the manager, so the callback goes through a handle and not the bare
  // pointer.
  engine::Handle<TutorialManager> self(this);
  engine::tween::DelayedCall(seconds,
                             [self, entry] {
                               // An automatic close that comes after its step closed another way is dropped.
                               if (self && self->IsOpen(entry)) self->CloseStep();
                             })
      .InRealTime()
      .SetTarget(*this);
}

void TutorialManager::SetStepFocus(UITutorialStepFocus& element) {
  // An element without a button clears the focused one, and then no button click advances the
  // step.
  SetFocusedButton(element.button.Get());
  if (focus) {
    focus->SetStepConfig(currentStep);
    if (engine::RectTransform* rect = element.GetComponent<engine::RectTransform>()) {
      focus->FocusToTarget(*rect);
    } else {
      // Without a rect transform to measure, the hole is built from the element's position and its
      // configured size.
      focus->FocusToPosition(glm::vec2(element.Owner().Position()), element.size);
    }
  }
  if (hand && currentStep && currentStep->showHandFocus) hand->Show(element.Owner());
}

// Lets outside code focus any element while a tutorial runs. The target's own button, if it has
// one, becomes the one the step waits for; otherwise the previous button is let go.
void TutorialManager::FocusToTarget(engine::RectTransform& target) {
  if (!tutorial) return;
  SetFocusedButton(target.GetComponent<engine::Button>());
  if (focus) {
    focus->SetStepConfig(currentStep);
    focus->FocusToTarget(target);
  }
  if (hand && currentStep && currentStep->showHandFocus) hand->Show(target.Owner());
}

// The point is converted to the manager's local space once, for both the hole and the hand. The
// focused button is left unchanged, since a bare point names none.
void TutorialManager::FocusToPosition(glm::vec2 screenPosition, glm::vec2 focusSize) {
  engine::RectTransform* rect = Rect();
  if (!tutorial || !rect) return;
  glm::vec2 local = rect->ScreenToLocal(screenPosition);
  if (focus) {
    focus->SetStepConfig(currentStep);
    focus->FocusToPosition(local, focusSize);
  }
  if (hand && currentStep && currentStep->showHandFocus) hand->Show(local);
}

// Detaching first means at most one button carries this listener. It is keyed by the address of
// focusedButton and not by the manager, so removing it leaves alone listeners the manager has
// added under its own key.
void TutorialManager::SetFocusedButton(engine::Button* button) {
  DetachFocusedButton();
  focusedButton = button;
  if (!button) return;
  engine::Handle<TutorialManager> self(this);
  button->onClick.Add(
      [self] {
        if (self) self->OnFocusButtonClicked();
      },
      engine::ListenerOwner::Key(&focusedButton));
  // Once the text is whole the player must press the button itself.
  if (instruction && instruction->Owner().ActiveSelf() && !instruction->Writing()) instruction->EnableClick(false);
}

void TutorialManager::DetachFocusedButton() {
  if (engine::Button* button = focusedButton.Get()) button->onClick.RemoveOwner(&focusedButton);
  focusedButton.Reset();
}

void TutorialManager::OnFocusButtonClicked() { DoNext(); }

// Covers a button focused while the text was still being written: SetFocusedButton leaves taps
// enabled then so the player can finish the text, and they are turned off here.
void TutorialManager::OnInstructionWritingSkipped() {
  if (focusedButton && instruction) instruction->EnableClick(false);
}

// With rewind 3, the first click sees 3 and the second sees 2, and both replay the enter hooks;
// the third sees 1 and closes the step. A rewind of 0 or 1 closes on the first click.
void TutorialManager::DoNext() {
  if (!tutorial) return;
  const int left = rewind;
  rewind = left - 1;
  if (left >= 2) {
    // Set before the hooks run, so a listener can tell a replay from the first entry through
    // StepRewinding.
    stepRewinding_ = true;
    NotifyStepEnter();
    return;
  }
  CloseStep();
}

void TutorialManager::CloseStep() {
  if (!tutorial) return;
  std::shared_ptr<TutorialDetail> running = tutorial;
  std::shared_ptr<TutorialStep> step = currentStep;
  // Cleared before the exit events, so a dialog hidden or a timer fired from here on can not close
  // the step a second time.
  openEntry_ = 0;
  NotifyStepExit();
  // An exit listener may have ended the tutorial; going on would track and advance a run that is
  // over.
  if (tutorial != running) return;
  TrackingManager::OnTutorialStepCompleted(running->trackingId, stepCount);
  if (focus) focus->Hide();
  if (hand) hand->Hide();
  DetachFocusedButton();
  if (tutorialSteps.empty()) {
    TrackingManager::OnTutorialCompleted(running->trackingId);
    EndTutorial(false);
    return;
  }
  if (!step || step->autoNextStep) {
    EnterStep(ListExt::Shift(tutorialSteps));
    return;
  }
  if (instruction) instruction->Hide();
  // The closed step stays in currentStep during this wait, because HandleGameAction reads its
  // trigger from there.
  if (step->actionTrigger != -1) ListenGameActions();
}

void TutorialManager::ListenGameActions() {
  // The flag keeps a second listener from being added, which would handle one action twice.
  if (listeningGameActions_) return;
  listeningGameActions_ = true;
  engine::Handle<TutorialManager> self(this);
  CoreHandler::OnGameActionEvent().Add(
      [self](ActionData action) {
        if (self) self->HandleGameAction(action);
      },
      this);
}

void TutorialManager::StopListeningGameActions() {
  if (!listeningGameActions_) return;
  listeningGameActions_ = false;
  CoreHandler::OnGameActionEvent().RemoveOwner(this);
}

void TutorialManager::HandleGameAction(const ActionData& action) {
  if (!currentStep || action.id != currentStep->actionTrigger) return;
  // Stops listening before the next step is entered, so one action advances one step. CloseStep
  // listens only while steps are left, so there is one to take.
  StopListeningGameActions();
  EnterStep(ListExt::Shift(tutorialSteps));
}

void TutorialManager::EndTutorial(bool bySkip) {
  if (!tutorial) return;
  // Must come before HideWidgets: hiding the shared dialog raises OnHide, and with the entry still
  // open that would close the step and enter the next one.
  openEntry_ = 0;
  HideWidgets();
  RemoveNonForceListeners();
  // The wait for a game action ends with the tutorial, whichever way it ends.
  StopListeningGameActions();
  std::shared_ptr<TutorialDetail> ended = tutorial;
  tutorialSteps.clear();
  // A skip with resetOnSkip ends here, with no end event, no saved completion and no completion
  // action.
  if (bySkip && ended->resetOnSkip) {
    tutorial.reset();
    currentStep.reset();
    return;
  }
  // The tutorial still counts as running while this is raised, so a listener that calls
  // StartTutorial for another one is refused.
  OnTutorialEnd.Raise(ended);
  if (std::shared_ptr<UserTutorial> progress = UserTutorial::Ins()) progress->OnTutorialEnd(ended->id);
  tutorial.reset();
  currentStep.reset();
  // Done after the state is cleared, so whatever reacts to the action finds no tutorial running
  // and can start the next.
  CoreHandler::DoAction(ActionDefinition::CompleteTutorial(ended->id), 1);
}

void TutorialManager::HideWidgets() {
  if (instruction) instruction->Hide();
  if (hand) hand->Hide();
  if (focus) focus->Hide();
  if (skipButton) skipButton->Owner().SetActive(false);
  DetachFocusedButton();
  // A dialog still up has nothing left to close.
  if (dialog && dialog->Owner().ActiveSelf()) dialog->Hide();
  for (const engine::Handle<UITutorialDialog>& custom : customDialogs_) {
    if (custom) custom->Owner().Destroy();
  }
  customDialogs_.clear();
}

void TutorialManager::SkipTutorial() {
  if (!tutorial) return;
  if (dialog) {
    // The listener goes first, so that taking the dialog down does not close the step. InitUI
    // makes a new dialog for the next tutorial that names a template.
    dialog->OnHide.RemoveOwner(this);
    dialog->Owner().SetActive(false);
    dialog->Owner().Destroy();
    dialog.Reset();
  }
  // Sent before EndTutorial, which clears the record holding the tracking id.
  TrackingManager::OnTutorialSkipped(tutorial->trackingId);
  EndTutorial(true);
}

// Looks for buttons once, at the start of the tutorial; those made later are not heard. Earlier
// wrappers are removed first so that no button is heard twice.
void TutorialManager::StartNonForceListener() {
  RemoveNonForceListeners();
  for (engine::Button* button : engine::World::Get().FindComponents<engine::Button>()) {
    std::shared_ptr<EventButtonClicked> wrapper = EventButtonClicked::Create(button);
    wrapper->OnClicked.Add([this](EventButtonClicked& clicked) { OnNonForceButtonClicked(clicked); });
    buttonListeners_.push_back(std::move(wrapper));
  }
}

void TutorialManager::OnNonForceButtonClicked(EventButtonClicked& clicked) {
  // The focused button's click goes on to advance the step.
  if (focusedButton && clicked.button == focusedButton) return;
  RemoveNonForceListeners();
  // Ends as completed and not as skipped, so resetOnSkip has no say here.
  EndTutorial(false);
}

void TutorialManager::RemoveNonForceListeners() {
  // Detached by hand because a wrapper in the middle of its own raise outlives the clear, and its
  // destructor would come later.
  for (const std::shared_ptr<EventButtonClicked>& wrapper : buttonListeners_) wrapper->RemoveEvent();
  buttonListeners_.clear();
}

void TutorialManager::ShowInstructionTapToContinue(bool show) {
  if (instruction) instruction->ShowContinueText(show);
}

void TutorialManager::PlayHandDrag(glm::vec2 from, glm::vec2 to, float duration, bool allowTouch) {
  if (instruction && !allowTouch) instruction->EnableClick(false);
  engine::RectTransform* rect = Rect();
  if (!rect || !hand) return;
  hand->PlayDrag(rect->ScreenToLocal(from), rect->ScreenToLocal(to), duration);
}

bool TutorialManager::IsPlaying(TutorialId tutorialId) const { return tutorial && tutorial->id == tutorialId.id; }

// Also true after the step has closed, while the tutorial waits for a game action or an outside
// call, since currentStep is kept until the next entry.
bool TutorialManager::IsPlayingStep(TutorialId tutorialId, TutorialStepId stepId) const {
  return currentStep && currentStep->tutorialId == tutorialId.id && currentStep->id == stepId.stepId;
}

// Writes only the progress entry: no end event, no tracking and no completion action.
void TutorialManager::DropTutorial(TutorialId tutorialId) {
  if (tutorial && tutorial->id == tutorialId.id) {
    engine::LogError("Can not drop Tutorial while tutorial have been playing!");
    return;
  }
  if (std::shared_ptr<UserTutorial> progress = UserTutorial::Ins()) progress->OnTutorialEnd(tutorialId.id);
}

// Registering an element again is harmless: its old listener is replaced and its handle is not
// added twice.
void TutorialManager::RegisterStepFocus(UITutorialStepFocus& element) {
  engine::Handle<UITutorialStepFocus> handle(element);
  element.OnDestroyed.RemoveOwner(this);
  element.OnDestroyed.Add(
      [this](UITutorialStepFocus* gone) {
        if (gone) UnregisterStepFocus(*gone);
      },
      this);
  if (std::ranges::find(stepFocuses, handle) == stepFocuses.end()) stepFocuses.push_back(handle);
  // IsOpen(openEntry_) asks whether any step is open at all, since 0 does not pass.
  if (currentStep && currentStep->latelyFocus && IsOpen(openEntry_) && Contains(element.StepIds(), currentStep->id)) {
    LateFocus(handle, openEntry_);
  }
}

void TutorialManager::UnregisterStepFocus(UITutorialStepFocus& element) {
  engine::Handle<UITutorialStepFocus> handle(element);
  std::erase(stepFocuses, handle);
}

engine::Routine TutorialManager::LateFocus(engine::Handle<UITutorialStepFocus> element, std::uint64_t entry) {
  SetTouchLocked(true);
  co_await engine::Seconds(currentStep->latelyDelay);
  // Unlocked whether or not the step is still open, as in ProcessToStep; the element may also have
  // gone during the wait.
  SetTouchLocked(false);
  if (!IsOpen(entry) || !element) co_return;
  SetStepFocus(*element);
}

void TutorialManager::RegisterHandlers(const std::vector<std::shared_ptr<TutorialStepHandler>>& handlers) {
  stepHandlers.insert(stepHandlers.end(), handlers.begin(), handlers.end());
}

// Matches by pointer, not by step id, and removes one occurrence for each entry given. A handler
// registered twice stays in the list once after a single removal.
void TutorialManager::UnregisterHandlers(const std::vector<std::shared_ptr<TutorialStepHandler>>& handlers) {
  for (const auto& handler : handlers) {
    auto found = std::ranges::find(stepHandlers, handler);
    if (found != stepHandlers.end()) stepHandlers.erase(found);
  }
}

void TutorialManager::NotifyStepEnter() {
  std::shared_ptr<TutorialStep> step = currentStep;
  if (!step) return;
  OnTutorialStepEnter.Raise(step);
  // Walks a copy, because a hook may enable or disable a screen and so change stepHandlers during
  // the loop. A handler removed meanwhile is still called in this round.
  std::vector<std::shared_ptr<TutorialStepHandler>> handlers = stepHandlers;
  for (const auto& handler : handlers) {
    if (handler && handler->Matches(*step)) handler->onEnter.Raise(step);
  }
}

// Works on copies as NotifyStepEnter does; the step is held too, since a listener that ends the
// tutorial resets currentStep.
void TutorialManager::NotifyStepExit() {
  std::shared_ptr<TutorialStep> step = currentStep;
  if (!step) return;
  OnTutorialStepExit.Raise(step);
  std::vector<std::shared_ptr<TutorialStepHandler>> handlers = stepHandlers;
  for (const auto& handler : handlers) {
    if (handler && handler->Matches(*step)) handler->onExit.Raise(step);
  }
}

void TutorialManager::SetTouchLocked(bool locked) {
  if (lockTouchMask) lockTouchMask->SetActive(locked);
}

}  // namespace orvix
