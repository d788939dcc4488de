/*
 * Starts the tutorial that belongs to the current level and drives its steps through the shared
 * tutorial manager. StartTutorialIngame picks a trigger by level, fires it and remembers its id;
 * later steps advance or close through that id. In the matching lesson, picks raise an event that
 * points the hand at the next item after a short delay, until a match or an empty pile ends it.
 * Events, broker subscriptions and delayed calls all capture this controller, so ending a lesson,
 * disabling and destroying each take back their share.
 */
#include "game/level/tutorial/tutorial_controller.h"

#include <memory>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/ui_events.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tweens.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/tutorial/tutorial_asset.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_records.h"
#include "framework/tutorial/widgets/ui_tutorial_hand.h"
#include "framework/tutorial/widgets/ui_tutorial_instruction.h"
#include "framework/tutorial/widgets/ui_tutorial_trigger.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_item_click.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"
#include "game/state/user_property.h"

namespace game {
namespace {

constexpr float kHandDelaySeconds = 0.2f;
constexpr float kNextStepDelaySeconds = 0.1f;
constexpr glm::vec2 kObjectFocusSize{100, 100};

// Keys by which the controller takes back the listeners it adds to its own events.
constexpr char kHandToObjectKey = 'h';
// The address of the constant is the key, not its character, so each listener needs a constant of
// its own.
constexpr char kCloseStepKey = 'c';
constexpr char kTutorialLv3Key = '3';

// The result is a place in the trigger list, not a level number: level 5 gives place 4 and level 9
// gives place 6. Levels without a case, such as 4 or 10, have no tutorial.
std::optional<Tutorial> TutorialOfLevel(int level) {
  switch (level) {
    case 1: return Tutorial::level1;
    case 2: return Tutorial::level2;
    case 3: return Tutorial::level3;
    case 5: return Tutorial::level5;
    case 7: return Tutorial::level7;
    case 9: return Tutorial::level9;
    default: return std::nullopt;
  }
}

orvix::TutorialManager* Manager() { return orvix::TutorialManager::Existing(); }

bool TutorialRunning() {
  const orvix::TutorialManager* manager = Manager();
  return manager && manager->IsTutorialPlaying();
}

// Subscribing and unsubscribing both take their handler from here, which keeps the two bindings
// identical.
GameBroker::Handler MatchingHandler(TutorialController& controller) {
  return GameBroker::Handler::Bind(controller, &TutorialController::OnMatching);
}

GameBroker::Handler EnterLevelHandler(TutorialController& controller) {
  return GameBroker::Handler::Bind(controller, &TutorialController::DropLevelTutorialOnEntry);
}

}  // namespace

void TutorialController::Reflect(engine::TypeInfo<TutorialController>& type) {
  type.Base<engine::Component>()
      .Field("triggers", &TutorialController::triggers)
      .Field("tutorialNode", &TutorialController::tutorialNode)
      .Field("hand", &TutorialController::hand)
      .Field("instructionDownPointY", &TutorialController::instructionDownPointY)
      .Field("tutorialMatchingCount", &TutorialController::tutorialMatchingCount)
      .Method("StartTutorialIngame", &TutorialController::StartTutorialIngame)
      .Method("PauseTutorial", &TutorialController::PauseTutorial)
      .Method("RemuseTutorial", &TutorialController::RemuseTutorial)
      .Method("SetupFortutorialMatching", &TutorialController::SetupFortutorialMatching)
      .Method("HandToObject", &TutorialController::HandToObject)
      .Method("NextStep", &TutorialController::NextStep)
      .Method("CloseCurrentStep", &TutorialController::CloseCurrentStep)
      .Method("AddCloseStep", &TutorialController::AddCloseStep)
      .Method("OnClickToCloseStep", &TutorialController::OnClickToCloseStep)
      .Method("ClickOnRemuseGame", &TutorialController::ClickOnRemuseGame)
      .Method("HandToFreeze", &TutorialController::HandToFreeze)
      .Method("HandToHint", &TutorialController::HandToHint)
      .Method("HandToShuffle", &TutorialController::HandToShuffle)
      .Method("HandToButton", &TutorialController::HandToButton)
      .Method("HandToThrow", &TutorialController::HandToThrow)
      .Method("CloseTutorialLv3", &TutorialController::CloseTutorialLv3)
      .Method("SetPageDrag", &TutorialController::SetPageDrag)
      .Method("SetUIHandPos", &TutorialController::SetUIHandPos)
      .Method("SetUIHandRotate", &TutorialController::SetUIHandRotate);
}

TutorialController* TutorialController::Existing() {
  return engine::World::Get().FindComponent<TutorialController>(true);
}

bool TutorialController::IsTutorialDue(Tutorial tutorial) {
  if (DailyPuzzleDefine::DPMode()) return false;
  const TutorialController* controller = Existing();
  // -1 stands both for a scene without a controller and for a place without a trigger. Missing
  // player progress also counts as not due.
  const int id = controller ? controller->GetTutorialId(tutorial) : -1;
  if (id == -1) return false;
  std::shared_ptr<orvix::UserTutorial> progress = orvix::UserTutorial::Ins();
  return progress && !progress->IsTutorialPlayed(id);
}

void TutorialController::OnEnable() {
  if (tutorialNode) tutorialNode->SetActive(true);
  GameBroker::Subscribe("EnterLevel", EnterLevelHandler(*this), false);
  // Clearing this owner's listeners first keeps a repeated enable from dropping the tutorial twice
  // on one event.
  engine::UIEvents::Remove(this);
  engine::UIEvents::Listen("BackToMain", [this] { DropRunningTutorial(); }, this);
}

void TutorialController::OnDisable() {
  GameBroker::Unsubscribe("EnterLevel", EnterLevelHandler(*this));
  // This subscription is made by SetupFortutorialMatching, not by OnEnable, and may still be open
  // if the lesson was cut short.
  GameBroker::Unsubscribe("Match", MatchingHandler(*this));
  engine::UIEvents::Remove(this);
}

void TutorialController::OnDestroy() {
  SingletonComponent::OnDestroy();
  // The end listener captures this controller and the manager may outlive it, so it must not stay
  // behind.
  if (orvix::TutorialManager* manager = Manager()) manager->OnTutorialEnd.RemoveOwner(this);
}

void TutorialController::StartTutorialIngame() {
  if (DailyPuzzleDefine::DPMode()) return;
  const int level = UserProperty::Level().AsInt();
  const std::optional<Tutorial> tutorial = TutorialOfLevel(level);
  if (!tutorial) return;
  // True for levels 1 and 2, false from level 3 on. It is set before the trigger fires because
  // TutorialIntructionSetPos reads it just once, as the instruction box is enabled.
  instructionDownPointY = level <= 2;
  StartTutorial(*tutorial);
}

void TutorialController::StartTutorial(Tutorial tutorial) {
  const auto at = static_cast<std::size_t>(tutorial);
  // A place past the end of the list and an empty handle both end up as null, and are reported the
  // same way.
  orvix::UITutorialTrigger* trigger = at < triggers.size() ? triggers[at].Get() : nullptr;
  if (!trigger) {
    engine::LogError("TutorialController: no tutorial trigger at place {}", at);
    return;
  }
  trigger->TriggerUpdate();
  // Stored before the played check, so the id names the level's tutorial even when the method
  // returns early.
  curTutorialId = trigger->tutorialId;
  std::shared_ptr<orvix::UserTutorial> progress = orvix::UserTutorial::Ins();
  if (progress && progress->IsTutorialPlayed(curTutorialId)) return;
  // Reached just for a tutorial not yet played, so a level whose lesson is done is never paused
  // here. ClickOnRemuseGame sends the matching "Resume".
  if (LevelInPlay()) GameBroker::Notify({"Pause"});
  if (orvix::TutorialManager* manager = Manager()) {
    // Removing before adding leaves one end listener, however many tutorials this controller
    // starts.
    manager->OnTutorialEnd.RemoveOwner(this);
    manager->OnTutorialEnd.Add(
        [this](const std::shared_ptr<orvix::TutorialDetail>& ended) {
          // The manager reports the end of other tutorials as well; the id check keeps those from
          // tearing down this lesson.
          if (ended && ended->id == curTutorialId.id) EndMatchingLesson();
        },
        this);
  }
  // The asset is looked up for the log line alone; without a detail the id is printed instead.
  orvix::TutorialAsset* asset = orvix::TutorialAsset::Ins();
  std::shared_ptr<orvix::TutorialDetail> detail = asset ? asset->FindTutorial(curTutorialId) : nullptr;
  engine::LogInfo("Start Tutorial ----- {} -----", detail ? detail->name : curTutorialId.ToString());
}

int TutorialController::GetTutorialId(Tutorial tutorial) const {
  const auto at = static_cast<std::size_t>(tutorial);
  const orvix::UITutorialTrigger* trigger = at < triggers.size() ? triggers[at].Get() : nullptr;
  return trigger ? trigger->tutorialId.id : -1;
}

// The two lessons that allow picking are told apart by name, so these constants must equal the
// names in the tutorial data. With no tutorial running the answer is false.
bool TutorialController::CheckClickOj() const {
  const orvix::TutorialManager* manager = Manager();
  if (!manager || !manager->IsTutorialPlaying()) return false;
  const std::string& name = manager->tutorial->name;
  return name != kTutorialLevel1 && name != kTutorialLevel2;
}

std::string TutorialController::GetTutorialName() const {
  if (!TutorialRunning()) return "";
  orvix::TutorialAsset* asset = orvix::TutorialAsset::Ins();
  std::shared_ptr<orvix::TutorialDetail> detail = asset ? asset->FindTutorial(curTutorialId) : nullptr;
  return detail ? detail->name : "";
}

void TutorialController::PauseTutorial() {
  if (TutorialRunning() && tutorialNode) tutorialNode->SetActive(false);
}

void TutorialController::RemuseTutorial() {
  orvix::TutorialManager* manager = Manager();
  if (!manager || !manager->IsTutorialPlaying()) return;
  if (tutorialNode) tutorialNode->SetActive(true);
  // Hidden, the instruction stopped typing where it was; it comes back whole.
  if (orvix::UITutorialInstruction* instruction = manager->instruction.Get(); instruction && instruction->Writing()) {
    instruction->DisplayImmediately();
  }
  orvix::UITutorialHand* pointer = hand.Get();
  // The hand can be active in the hierarchy only once the node above has been shown, so the touch
  // flag is set last. A hand that the current step keeps hidden is left alone.
  if (pointer && pointer->Owner().ActiveInHierarchy() && pointer->animator) {
    pointer->animator->SetBool(pointer->touchBoolKey, true);
  }
}

// Opens the matching lesson: the first pointing is requested at once, and each later one follows a
// pick through OnTutorialMatchClick. The "Match" subscription ends the guided part through
// OnMatching.
void TutorialController::SetupFortutorialMatching() {
  tutorialMatchingCount = 0;
  OnTutorialMatchClick.RemoveOwner(&kHandToObjectKey);
  OnTutorialMatchClick.Add([this] { HandToObject(); }, engine::ListenerOwner::Key(&kHandToObjectKey));
  HandToObject();
  GameBroker::Subscribe("Match", MatchingHandler(*this), false);
}

// The wait runs in real time, so a paused game does not hold it up. Making the controller the
// tween's target lets EndMatchingLesson cancel it, and the handle covers a controller destroyed in
// the meantime.
void TutorialController::HandToObject() {
  engine::Handle<TutorialController> self(*this);
  engine::tween::DelayedCall(kHandDelaySeconds,
                             [self] {
                               if (TutorialController* alive = self.Get()) alive->PointAtNextObject();
                             })
      .InRealTime()
      .SetTarget(*this);
}

// The counter tells which pointing this is. The first finds 0, focuses the first item and leaves
// 1. The second, after a pick, finds 1, focuses the next item, advances the step, shows the later
// objects and leaves 2. Further ones just move the focus.
void TutorialController::PointAtNextObject() {
  GameManager* gameManager = GameBroker::GetGameManager();
  GameItemClick* click = gameManager ? gameManager->gameItemClick.Get() : nullptr;
  if (!click) return;
  ItemController* next = nullptr;
  for (const engine::Handle<ItemController>& item : click->lsItem) {
    // Items already in the box are passed over, so the first remaining one in list order is
    // chosen.
    if (item && !item->inBox) {
      next = item.Get();
      break;
    }
  }
  orvix::TutorialManager* manager = Manager();
  if (!next) {
    // Nothing is left to point at: the pick listener goes first, so that further picks request no
    // more pointings, and the zeroed counter readies the next lesson.
    OnTutorialMatchClick.RemoveOwner(&kHandToObjectKey);
    tutorialMatchingCount = 0;
    if (manager) manager->CloseStep();
    engine::LogInfo("Close Tutorial");
    return;
  }
  // The level's screen points count from the drawing area's corner, the tutorial's from the window's.
  const glm::vec2 screen(gameManager->ToScreenPoint(next->Owner().Position()));
  // With the drawing area's corner at (50, 0) in the window, an item at level point (300, 400) is
  // focused at (350, 400).
  if (manager) manager->FocusToPosition(screen + engine::CanvasSystem::Get().ScreenOrigin(), kObjectFocusSize);
  if (tutorialMatchingCount == 1) {
    if (manager) manager->ProcessNextStep(curTutorialId);
    OnActiveTutorialTrigger.Raise(true);
  }
  ++tutorialMatchingCount;
}

void TutorialController::OnMatching(GameManager&) {
  // The lesson concerns one match, so the subscription is dropped before anything else runs and
  // later matches do not advance the tutorial.
  GameBroker::Unsubscribe("Match", MatchingHandler(*this));
  OnActiveTutorialTrigger.Raise(false);
  if (orvix::TutorialManager* manager = Manager()) manager->ProcessNextStep(curTutorialId);
}

// Advances a moment later, in real time. The tutorial id is read when the delay ends, not when the
// call is made, and EndMatchingLesson cancels a pending advance because it shares the controller
// as target.
void TutorialController::NextStep() {
  engine::Handle<TutorialController> self(*this);
  engine::tween::DelayedCall(kNextStepDelaySeconds,
                             [self] {
                               orvix::TutorialManager* manager = Manager();
                               if (self && manager) manager->ProcessNextStep(self->curTutorialId);
                             })
      .InRealTime()
      .SetTarget(*this);
}

// Does nothing unless a tutorial is playing, so a button may call it at any time.
void TutorialController::CloseCurrentStep() {
  if (orvix::TutorialManager* manager = Manager(); manager && manager->IsTutorialPlaying()) manager->CloseStep();
}

// Arms a single close: the next OnCloseStep ends the step, and OnClickToCloseStep then removes the
// listener so that later picks close nothing further. Arming twice still leaves one listener.
void TutorialController::AddCloseStep() {
  OnCloseStep.RemoveOwner(&kCloseStepKey);
  OnCloseStep.Add([this] { OnClickToCloseStep(); }, engine::ListenerOwner::Key(&kCloseStepKey));
}

void TutorialController::OnClickToCloseStep() {
  if (orvix::TutorialManager* manager = Manager()) manager->CloseStep();
  OnCloseStep.RemoveOwner(&kCloseStepKey);
}

void TutorialController::ClickOnRemuseGame() {
  // The timer is touched only while a level is in play; elsewhere the button has nothing to
  // resume.
  if (LevelInPlay()) GameBroker::Notify({"Resume"});
}

// These calls only send a broker event. TutorialBootersHand and TutorialButtonHand hold the
// rectangles and answer while enabled, so the strings must match theirs.
void TutorialController::HandToFreeze() { GameBroker::Notify({"HandToFreeze"}); }

void TutorialController::HandToHint() { GameBroker::Notify({"HandToHint"}); }

void TutorialController::HandToShuffle() { GameBroker::Notify({"HandToShuffle"}); }

void TutorialController::HandToButton() { GameBroker::Notify({"HandToButton"}); }

void TutorialController::HandToThrow() {
  // A key separate from AddCloseStep's lets both listeners sit on OnCloseStep and be replaced
  // independently.
  OnCloseStep.RemoveOwner(&kTutorialLv3Key);
  OnCloseStep.Add([this] { CloseTutorialLv3(); }, engine::ListenerOwner::Key(&kTutorialLv3Key));
  GameBroker::Notify({"HandToThrow"});
}

void TutorialController::CloseTutorialLv3() { UserProperty::SetIsTutorial3(1); }

void TutorialController::SetPageDrag(bool isDrag) { GameBroker::SetPageDragEnable(isDrag); }

void TutorialController::SetUIHandPos(int value) {
  engine::RectTransform* rect = hand ? hand->Rect() : nullptr;
  if (!rect) return;
  // The value is an offset, not a position: from y 120, a call with -40 gives 80, and a second
  // gives 40. A step that shifts the hand needs the opposite value to bring it back.
  rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(0, static_cast<float>(value)));
}

void TutorialController::SetUIHandRotate(float value) {
  // Unlike SetUIHandPos this sets the angle outright, so 0 restores the upright hand whatever was
  // set before.
  if (hand) hand->Owner().SetLocalEulerAngles({0, 0, value});
}

void TutorialController::DropLevelTutorialOnEntry(GameManager&) { DropRunningTutorial(); }

void TutorialController::DropRunningTutorial() {
  orvix::TutorialManager* manager = Manager();
  // Both level entry and going home arrive here, often with nothing to drop. A running tutorial
  // that is not the one this controller started is left untouched.
  if (!manager || !manager->IsPlaying(curTutorialId)) return;
  // Logged before the tutorial is ended, while the manager's current tutorial is known to be the
  // one being dropped.
  engine::LogInfo("Drop Tutorial ----- {} -----", manager->tutorial->name);
  manager->EndTutorial(true);
  // The cleanup is called directly instead of relying on the end listener. Should both run, the
  // second pass finds nothing left to remove.
  EndMatchingLesson();
  // A pause may have hidden the overlay; the next tutorial needs it shown. A step that turned the hand turns it
  // back as it exits, and a dropped tutorial's step never exits.
  if (tutorialNode) tutorialNode->SetActive(true);
  SetUIHandRotate(0);
}

// Returns the lesson's shared state to its starting point: pick and close listeners, the match
// subscription, the counter and the pending delays. It may be called when some of these were never
// set up.
void TutorialController::EndMatchingLesson() {
  OnTutorialMatchClick.RemoveOwner(&kHandToObjectKey);
  OnCloseStep.RemoveOwner(&kCloseStepKey);
  GameBroker::Unsubscribe("Match", MatchingHandler(*this));
  tutorialMatchingCount = 0;
  // A pointing still on its way would move the hole of whatever shows next.
  engine::tween::Kill(*this);
}

bool TutorialController::LevelInPlay() {
  // Without a game manager the level counts as not in play, so no pause or resume is sent.
  const GameManager* gameManager = GameBroker::GetGameManager();
  return gameManager && gameManager->inGame;
}

}  // namespace game
