/*
 * Runs the display of a level, driven by broker messages. EnterLevel clears what the last level
 * left, PlayLevel brings in the frames, adds any bonus time and arms a one-shot start, and Play
 * sets timer and game going. Each Match raises the star multiplier and refills its bar; once full,
 * the bar drains, and an empty bar puts the multiplier back to 1. starBoostTween holds the drain
 * alone, while the refill has its own tween, so pausing and resuming act on the drain.
 */
#include "game/screens/views/in_game_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/surfaces/ui_events.h"
#include "engine/tween/value_tweens.h"
#include "fmt/format.h"
#include "framework/foundation/text/helper.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/effects/ui_object_flying_animation.h"
#include "game/level/hud/ui_group_button.h"
#include "game/level/hud/ui_timer.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/level/tutorial/tutorial_controller.h"
#include "game/state/user_property.h"

namespace game {
namespace {

using Handler = GameBroker::Handler;

constexpr float kFrameStepSeconds = 0.3f;
constexpr float kBonusCountSeconds = 1;

// The daily puzzle's date as "MMM dd" in English, whatever the player's language.
std::string PuzzleDateText(const engine::DateTime& day) {
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The clamp keeps the index inside the table; month 3 and day 7 give "Mar 07".
  int month = std::clamp(day.Month(), 1, 12);
  return fmt::format("{} {:02}", kMonths[static_cast<std::size_t>(month - 1)], day.Day());
}

struct Subscription {
  const char* scope;
  void (InGameView::*method)(GameManager&);
};

// OnEnable and OnDisable both walk this table, so an entry added here is subscribed and removed
// alike. "EnterLevel" is not in it, as it arrives through OnNotify.
constexpr std::array<Subscription, 9> kHandlers = {{
    {"PlayLevel", &InGameView::PlayLevel},
    {"EndGame", &InGameView::EndGame},
    {"Match", &InGameView::Match},
    {"Pause", &InGameView::PauseLevel},
    {"Resume", &InGameView::ResumeLevel},
    {"Add Bonus Time", &InGameView::ResumeLevel},
    {"ShuffleItem", &InGameView::ShuffleItem},
    {"StarAnimEnd", &InGameView::StarAnimEnd},
    {"EndGameAndAnim", &InGameView::EndGameAndAnim},
}};

}  // namespace

void InGameView::Reflect(engine::TypeInfo<InGameView>& type) {
  type.Base<orvix::BaseView>()
      .Field("starIcon", &InGameView::starIcon)
      .Field("levelText", &InGameView::levelText)
      .Field("interactMask", &InGameView::interactMask)
      .Field("timeControl", &InGameView::timeControl)
      .Field("starCountText", &InGameView::starCountText)
      .Field("starBoostText", &InGameView::starBoostText)
      .Field("starBoostMask", &InGameView::starBoostMask)
      .Field("topFrame", &InGameView::topFrame)
      .Field("bottomFrame", &InGameView::bottomFrame)
      .Field("localizeParams", &InGameView::localizeParams)
      .Method("Play", &InGameView::Play);
}

void InGameView::Show() { engine::UIEvents::Send("GoToInGame"); }

int InGameView::GetLevel() { return UserProperty::Level().AsInt(); }

int InGameView::GetNumMatch() { return numMatch; }

void InGameView::Start() {
  objectFlyingAnimation = GetComponent<UIObjectFlyingAnimation>();
  const GameConfig& config = *GameConfig::Ins();
  // A remote value wins and the config value is the fallback. The band above 99 is not read here;
  // StarBoostDuration takes it from the config.
  auto read = [](const char* key, float fallback) {
    return static_cast<float>(orvix::RemoteConfig::GetDouble(key, fallback));
  };
  starBoostDuration_1to5 = read(RemoteDefine::kTimeCombo1_5, config.starBoostDuration_1to5);
  starBoostDuration_6to10 = read(RemoteDefine::kTimeCombo6_10, config.starBoostDuration_6to10);
  starBoostDuration_11to15 = read(RemoteDefine::kTimeCombo11_15, config.starBoostDuration_11to15);
  starBoostDuration_16to99 = read(RemoteDefine::kTimeCombo16_99, config.starBoostDuration_16to99);
}

void InGameView::OnEnable() {
  GameBroker::Subscribe(*this, {"EnterLevel"});
  for (const Subscription& entry : kHandlers) {
    GameBroker::Subscribe(entry.scope, Handler::Bind(*this, entry.method), false);
  }
}

void InGameView::OnDisable() {
  GameBroker::Unsubscribe(*this);
  for (const Subscription& entry : kHandlers) GameBroker::Unsubscribe(entry.scope, Handler::Bind(*this, entry.method));
}

// The scope goes unchecked because "EnterLevel" is the only one subscribed through this interface;
// a second one would need a check.
void InGameView::OnNotify(orvix::IObservable& data, std::span<const std::string>) {
  if (auto* gameManager = dynamic_cast<GameManager*>(&data)) EnterLevel(*gameManager);
}

void InGameView::EnterLevel(GameManager&) {
  // The label may share its object with the localised one, which must then keep its hands off the date.
  bool daily = DailyPuzzleDefine::DPMode();
  if (localizeParams) localizeParams->SetEnabled(!daily);
  if (daily) {
    if (levelText) levelText->SetText(PuzzleDateText(DailyPuzzleDefine::Day()));
  } else if (localizeParams) {
    localizeParams->SetParameter("Level", std::to_string(GetLevel()));
  }
  if (interactMask) interactMask->SetActive(true);
  // Whatever the last level left running belongs to it.
  DisarmStart();
  bonusCountUp_.Kill();
  frames_.Stop();
  starBoostRefill_.Kill();
  // Kill stops the drain and Reset empties the handle, which Play and ResumeLevel test to learn
  // whether there is a drain.
  starBoostTween.Kill();
  starBoostTween.Reset();
  starBoost = 1;
  if (starCountText) starCountText->SetText("0");
  ShowBoostText();
  SetBarFill(EmptyBarX());
  numMatch = 0;
  // Until PlayLevel clears this, a drain that begins is paused at once.
  preLevel = true;
  if (topFrame) topFrame->SetTrigger("Hide");
  if (bottomFrame) bottomFrame->SetTrigger("Hide");
}

void InGameView::PlayLevel(GameManager& gameManager) {
  auto bonus =
      static_cast<float>(orvix::RemoteConfig::GetDouble(RemoteDefine::kBonusTime, GameConfig::Ins()->bonusTime));
  // Ends an earlier run of ShowFrames, so that a repeated PlayLevel does not trigger the frames
  // twice.
  frames_.Stop();
  frames_ = ShowFrames();
  preLevel = false;
  levelTime = gameManager.time;
  // Tested only for being set; the number of seconds comes from the remote config, with the game
  // config as fallback.
  if (!gameManager.bonusTime) {
    ArmStart();
    return;
  }
  // The count-up shows the bonus being added; the timer then starts from the total it reached.
  engine::Handle<GameManager> manager(gameManager);
  engine::Handle<InGameView> self(*this);
  bonusCountUp_.Kill();
  // A time of 120 with a bonus of 30 runs from 120 to 150 within a second. Each step writes the
  // manager's time as well as the label, and the start is armed only at the end.
  bonusCountUp_ =
      engine::tween::Float(
          [manager, self](float value) {
            if (!manager || !self) return;
            manager->time = value;
            UITimer* timer = self->timeControl.Get();
            if (timer && timer->timer && timer->timer->timeText) {
              timer->timer->timeText->SetText(orvix::Helper::ToHourFormat(std::nearbyint(static_cast<double>(value))));
            }
          },
          gameManager.time, gameManager.time + bonus, kBonusCountSeconds)
          .SetTarget(*this)
          .OnComplete([manager, self] {
            if (!manager || !self) return;
            // levelTime still holds the time before the bonus, so it is taken again before Play
            // hands it to the timer.
            self->levelTime = manager->time;
            self->ArmStart();
          });
}

engine::Routine InGameView::ShowFrames() {
  co_await engine::Seconds(kFrameStepSeconds);
  // The top frame comes in 0.3 s after the level is ready and the bottom one 0.3 s later.
  if (topFrame) topFrame->SetTrigger("Show");
  co_await engine::Seconds(kFrameStepSeconds);
  if (bottomFrame) bottomFrame->SetTrigger("Show");
}

void InGameView::ArmStart() {
  // Once only: a level made ready twice must not start twice.
  DisarmStart();
  UIGroupButton::onStart().Add([this] { Play(); }, this);
}

void InGameView::DisarmStart() { UIGroupButton::onStart().RemoveOwner(this); }

void InGameView::Play() {
  DisarmStart();
  if (timeControl) timeControl->ResumeTimerWith(levelTime);
  // A drain that began before the start was held by StartDrain and gets going here.
  if (starBoostTween) starBoostTween.Play();
  if (GameManager* gameManager = GameBroker::GetGameManager()) gameManager->inGame = true;
  if (TutorialController* tutorial = TutorialController::Existing()) tutorial->StartTutorialIngame();
}

void InGameView::Match(GameManager& gameManager) {
  engine::Canvas* canvas = Owner().GetComponentInParent<engine::Canvas>();
  glm::vec2 screen(gameManager.matchPosition);
  // The match point counts in pixels of the drawing area, the canvas from the window's corner beside the side bars.
  glm::vec2 window = screen + engine::CanvasSystem::Get().ScreenOrigin();
  startPosition = glm::vec3(canvas ? canvas->ScreenToCanvas(window) : screen, 0);
  if (objectFlyingAnimation && starIcon) {
    // The star takes the multiplier from before the raise: the first match of a level sends 1, and
    // the label then reads x2.
    objectFlyingAnimation->AnimateStar(startPosition, starIcon->Position(), starBoost);
  }
  ++numMatch;
  ++starBoost;
  ShowBoostText();
  RefillAndDrain();
}

void InGameView::RefillAndDrain() {
  // Both go: a refill left running would start a second drain whose end resets the multiplier of this one.
  starBoostRefill_.Kill();
  starBoostTween.Kill();
  starBoostTween.Reset();
  // Without a bar there is no drain, so the multiplier grows until the next EnterLevel.
  if (!starBoostMask) return;
  engine::Handle<InGameView> self(*this);
  engine::RectTransform* bar = starBoostMask.Get();
  starBoostRefill_ = BarTween(*bar, 0, GameConfig::Ins()->resetStarBoostDuration).OnComplete([self] {
    if (InGameView* view = self.Get()) view->StartDrain();
  });
}

void InGameView::StartDrain() {
  if (!starBoostMask) return;
  engine::Handle<InGameView> self(*this);
  // The multiplier chooses the duration when the drain begins: five matches in a row make it 6,
  // which takes the 6 to 10 band.
  starBoostTween = BarTween(*starBoostMask, EmptyBarX(), StarBoostDuration(starBoost)).OnComplete([self] {
    if (InGameView* view = self.Get()) view->ResetBoost();
  });
  GameManager* gameManager = GameBroker::GetGameManager();
  // Outside running play the drain waits, so the multiplier does not run out before the player can
  // act.
  if (preLevel || !gameManager || !gameManager->inGame) starBoostTween.Pause();
}

void InGameView::ResetBoost() {
  // Emptied so that a later resume finds no finished drain to play.
  starBoostTween.Reset();
  starBoost = 1;
  ShowBoostText();
}

// Moves x alone, from wherever the bar stands, so a half-drained bar refills from the middle. Each
// step reads y again and keeps it.
engine::Tween InGameView::BarTween(engine::RectTransform& bar, float x, float seconds) {
  engine::Handle<engine::RectTransform> target(bar);
  return engine::tween::To<float>(
      bar, [target] { return target->AnchoredPosition().x; },
      [target](float value) {
        glm::vec2 position = target->AnchoredPosition();
        target->SetAnchoredPosition({value, position.y});
      },
      x, seconds);
}

void InGameView::StarAnimEnd(GameManager& gameManager) {
  // The manager's total reaches the label here, once the star animation has ended, and not in
  // Match.
  if (starCountText) starCountText->SetText(std::to_string(gameManager.star));
  ShowBoostText();
}

float InGameView::StarBoostDuration(int boost) const {
  // Upper bounds belong to their band: 5 takes the first duration, 6 the second, and 100 or more
  // the config's last one.
  if (boost <= 5) return starBoostDuration_1to5;
  if (boost <= 10) return starBoostDuration_6to10;
  if (boost <= 15) return starBoostDuration_11to15;
  if (boost <= 99) return starBoostDuration_16to99;
  return GameConfig::Ins()->starBoostDuration_99toInf;
}

void InGameView::PauseLevel(GameManager&) { starBoostTween.Pause(); }

void InGameView::ResumeLevel(GameManager& gameManager) {
  // No drain exists before the first match, during a refill or after the multiplier has been
  // reset, so there is nothing to resume.
  if (!starBoostTween) return;
  // Continuing after a loss gives a full bar and a new drain at the multiplier reached. The flag
  // is cleared so that the next resume simply plays on.
  if (gameManager.continueFromLose) {
    gameManager.continueFromLose = false;
    RefillAndDrain();
    return;
  }
  starBoostTween.Play();
}

void InGameView::EndGame(GameManager&) {
  if (interactMask) interactMask->SetActive(true);
  if (timeControl) timeControl->Pause();
  starBoostTween.Pause();
}

void InGameView::ShuffleItem(GameManager&) {
  // Each message flips the mask, so two in a row leave it as it was.
  if (interactMask) interactMask->SetActive(!interactMask->ActiveSelf());
}

// Does nothing, but the handler table binds it, so it cannot be removed alone.
void InGameView::EndGameAndAnim(GameManager&) {}

void InGameView::ShowBoostText() {
  if (starBoostText) starBoostText->SetText("x" + std::to_string(starBoost));
}

void InGameView::SetBarFill(float x) {
  if (!starBoostMask) return;
  glm::vec2 position = starBoostMask->AnchoredPosition();
  starBoostMask->SetAnchoredPosition({x, position.y});
}

// The bar is full at x 0 and empty one width to the left: a width of 300 gives -300.
float InGameView::EmptyBarX() const { return starBoostMask ? -starBoostMask->Rect().size.x : 0.f; }

}  // namespace game
