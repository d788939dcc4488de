// The driver's commands that play the running level as a player would: by touches on what the screen shows.

#include <charconv>
#include <cmath>

#include "driver.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/surfaces/view.h"
#include "engine/surfaces/views.h"
#include "framework/data/save/local_data.h"
#include "framework/player/profile/user_data.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"
#include "game/screens/popups/level_failed_popup.h"
#include "game/screens/views/in_game_view.h"
#include "game/state/currency_facade.h"
#include "level_solver.h"

namespace driver {
namespace {

constexpr int kFramesPerSecond = 60;
// A careful player takes about one tile a second.
constexpr int kFramesPerPick = kFramesPerSecond;
constexpr double kDefaultLimitSeconds = 900;
// A pile that has not come to rest this long after the drop is reported as restless.
constexpr int kSettleLimitFrames = 30 * kFramesPerSecond;
constexpr int kStartWaitFrames = 3 * kFramesPerSecond;

engine::CanvasInput& Input() { return engine::CanvasSystem::Get().Input(); }

bool Won(const game::GameManager& manager) { return manager.Started() && manager.items.empty(); }

std::optional<int> WholeNumberOf(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The level's view comes up, as the play buttons bring it, unless it is up already.
void ShowLevelView() {
  engine::View* current = engine::Views::Current();
  if (!current || current->Name() != "InGameView") game::InGameView::Show();
}

// The daily puzzles draw the normal level they replay from 50 to 100, as the calendar does.
constexpr int kFirstRandomPuzzleLevel = 50;
constexpr int kLastRandomPuzzleLevel = 100;

}  // namespace

std::optional<double> PositiveNumberOf(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0) {
    return std::nullopt;
  }
  return value;
}

// The finger goes down on the tile, stays a frame and lifts, as a quick tap does.
void Driver::TouchTile(glm::vec2 pixels) {
  Input().PointerDown(pixels);
  RunFrames(1);
  Input().PointerUp(pixels);
  RunFrames(1);
  pointer_ = pixels;
}

// The start tap: anywhere over the pile once the level has offered play.
void Driver::TapToStart(game::GameManager& manager) {
  const glm::vec3 middle = manager.basketContainer ? manager.basketContainer->Position() : glm::vec3(0);
  const glm::vec2 screen = glm::vec2(manager.ToScreenPoint(middle + glm::vec3(0, 0, 1.5f)));
  TouchTile(screen + engine::CanvasSystem::Get().ScreenOrigin());
}

// The player at that level enters it, as the play button does.
Answer Driver::Level(const Arguments& arguments) {
  std::optional<int> number = arguments.size() == 1 ? WholeNumberOf(arguments[0]) : std::nullopt;
  if (!number || *number < 1) return Answer::Fail("usage: level N");
  if (!game::GameBroker::GetGameManager()) return Answer::Fail("no level scene is loaded");
  orvix::UserData::SetStat("Level", orvix::StatValue(*number));
  orvix::LocalData::Save(*orvix::UserData::Ins());
  game::DailyPuzzleDefine::SetDPMode(false);
  ShowLevelView();
  game::GameBroker::EnterLevel(false);
  RunFrames(1);
  return {};
}

// The puzzle of that day of this month (of January when this month is shorter), as the calendar's play button
// enters it.
Answer Driver::Daily(const Arguments& arguments) {
  std::optional<int> day = arguments.size() == 1 ? WholeNumberOf(arguments[0]) : std::nullopt;
  if (!day || *day < 1 || *day > 31) return Answer::Fail("usage: daily DAY (1 to 31)");
  if (!game::GameBroker::GetGameManager()) return Answer::Fail("no level scene is loaded");
  const engine::DateTime now = engine::time::Now();
  engine::DateTime date = engine::DateTime::FromCivil(now.Year(), now.Month(), *day);
  if (date.Day() != *day) date = engine::DateTime::FromCivil(now.Year(), 1, *day);
  game::DailyPuzzleDefine::SetDPMode(true);
  game::DailyPuzzleDefine::SetDay(date);
  game::DailyPuzzleDefine::SetLevel(engine::random::Range(kFirstRandomPuzzleLevel, kLastRandomPuzzleLevel + 1));
  ShowLevelView();
  game::GameBroker::EnterLevel(false);
  RunFrames(1);
  Answer answer;
  answer.members["day"] = date.ToIso();
  return answer;
}

// A stuck player reaches for a booster: the hint completes a kind the tray holds, the throw-out empties the tray,
// the shuffle deals the pile anew. Each is pressed on its button, when the player has one and the button shows.
bool Driver::UseBooster(const game::GameManager& level) {
  struct Booster {
    const char* button;
    double (*stock)();
    bool needsTray;
  };
  static constexpr Booster kBoosters[] = {{"BottomFrame/Hint", &game::Hint::Value, true},
                                          {"BottomFrame/ThrowOut", &game::ThrowOut::Value, true},
                                          {"BottomFrame/Shuffle", &game::Shuffle::Value, false}};
  for (const Booster& booster : kBoosters) {
    if (booster.stock() < 1 || (booster.needsTray && level.itemBox.empty())) continue;
    if (TapShown(booster.button)) return true;
  }
  return false;
}

// Presses the object of that name when it shows and takes taps.
bool Driver::TapShown(const std::string& name) {
  engine::SceneObject* object = FindShown(name);
  glm::vec2 pixels{0};
  if (!object || !engine::IsTappable(*object) || !engine::TapPointOf(*object, pixels)) return false;
  TouchTile(pixels);
  return true;
}

Answer Driver::Solve(const Arguments& arguments) {
  std::optional<double> limit = kDefaultLimitSeconds;
  bool helped = false;
  for (const std::string& argument : arguments) {
    if (argument == "boosters") {
      helped = true;
    } else {
      limit = PositiveNumberOf(argument);
      if (!limit) break;
    }
  }
  if (!limit || arguments.size() > 2) return Answer::Fail("usage: solve [SECONDS] [boosters]");
  game::GameManager* manager = game::GameBroker::GetGameManager();
  if (!manager) return Answer::Fail("no level is running");
  const engine::Handle<game::GameManager> level(*manager);
  const int levelRun = manager->LevelRun();

  LevelSolver solver(*manager);
  const int limitFrames = static_cast<int>(std::llround(*limit * kFramesPerSecond));
  int frames = 0;
  int picks = 0;
  int boosters = 0;
  int continues = 0;
  int playFrames = 0;
  int escaped = 0;
  int tiles = 0;
  double settleSeconds = 0;
  auto run = [&](int count) {
    const bool playing = level && level->inGame;
    RunFrames(count);
    frames += count;
    if (playing) playFrames += count;
  };
  while (frames < limitFrames) {
    if (!level || level->LevelRun() != levelRun) return Answer::Fail("the level was left while it was played");
    if (Won(*level)) break;
    if (engine::World::Get().FindComponent<game::LevelFailedPopup>()) {
      // A loss: a helped player takes the first continue that shows (free, for an ad, for coins); otherwise the
      // try is over.
      if (!helped) break;
      if (TapShown("ContinueFree") || TapShown("ContinueAds") || TapShown("ContinueCoin")) {
        ++continues;
        frames += 2;
      } else {
        run(1);
      }
      continue;
    }
    if (level->ReadyToStart()) {
      // The pile must come to rest by itself before play starts; how long it takes is part of the answer.
      int waited = 0;
      while (!solver.Still() && waited < kSettleLimitFrames) {
        run(1);
        ++waited;
      }
      settleSeconds = static_cast<double>(waited) / kFramesPerSecond;
      tiles = static_cast<int>(level->items.size());
      escaped = std::max(escaped, solver.Escaped());
      TapToStart(*level);
      frames += 2;
      // The pile turns upright before play starts; one tap is enough, and another now would land on the pile.
      for (int wait = 0; level && level->ReadyToStart() && wait < kStartWaitFrames; ++wait) run(1);
      continue;
    }
    if (!level->inGame || level->inHint) {
      run(1);
      continue;
    }
    std::optional<VisibleTile> pick = solver.Choose();
    if (!pick && helped && UseBooster(*level)) {
      ++boosters;
      frames += 2;
      run(kFramesPerPick - 2);
      continue;
    }
    if (!pick) {
      // Nothing safe shows: take what shows rather than stand still; the tray may fill.
      std::vector<VisibleTile> tiles = solver.VisibleTiles();
      if (tiles.empty()) {
        run(1);
        continue;
      }
      pick = tiles.front();
    }
    escaped = std::max(escaped, solver.Escaped());
    TouchTile(pick->pixels);
    frames += 2;
    playFrames += 2;
    ++picks;
    run(kFramesPerPick - 2);
  }
  Answer answer;
  answer.members["won"] = level && Won(*level);
  answer.members["tiles"] = tiles;
  answer.members["picks"] = picks;
  answer.members["seconds"] = static_cast<double>(playFrames) / kFramesPerSecond;
  answer.members["boosters"] = boosters;
  answer.members["continues"] = continues;
  answer.members["escaped"] = escaped;
  answer.members["settleSeconds"] = settleSeconds;
  return answer;
}

}  // namespace driver
