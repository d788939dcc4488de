// The driver's `advance`: plays on as a player would, by taps on what the screen shows, until some more levels are
// won. In a level it follows a running lesson (a tap in the lesson's hole, on the tile or the booster it shows),
// else it solves; after a win it takes each popup by its visible button; at home it presses play; without lives it
// waits, as a player comes back later.

#include <charconv>
#include <cmath>

#include "advance_log.h"
#include "driver.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popup.h"
#include "engine/surfaces/popups.h"
#include "engine/surfaces/view.h"
#include "engine/surfaces/views.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/state/user_property.h"

namespace driver {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kDefaultLevelLimitSeconds = 600;
// A look at the screen between actions, as a player's eye takes it in.
constexpr int kGlanceFrames = kFramesPerSecond / 4;
// A lesson's hole moves on after a tap; the next tap waits for it.
// Looks at a popup before taking it: long enough to read it.
constexpr int kReadLooks = 4;
constexpr int kLessonTapFrames = kFramesPerSecond / 2;
// A player without lives puts the phone away for this long and comes back.
constexpr double kLifeWaitSeconds = 30 * 60;
constexpr const char* kLessonHole = "TutorialLayer/Container/Focus";
constexpr const char* kHomePlay = "PlayButton";
constexpr const char* kNextLevelPlay = "LevelPlay/Panel/Body/Play";
constexpr int kQuietHomeFrames = 2 * kFramesPerSecond;
constexpr const char* kLifeShop = "ShopLife";
// The full-screen ad card between levels, above every popup.
constexpr const char* kAdCard = "TestAdCard";
constexpr const char* kAdClose = "TestAdCard/Close";
// The pictures a popup shows of what it gives are on objects of this name, beside the amount.
constexpr const char* kIcon = "Icon";

// The buttons a player takes on each popup, in the order they are preferred: the claims without an ad, the
// collects, the ways on. A popup not named here is left by the first of the common ways out that it shows.
struct PopupButtons {
  const char* popup;
  std::vector<const char*> buttons;
  // What must show before the player takes it (a chest's tap hint shows once its contents are drawn).
  const char* readyWhen = nullptr;
};

const std::vector<PopupButtons>& KnownPopups() {
  static const std::vector<PopupButtons> kPopups = {
      {"LevelReward", {"Claim", "ClaimNoAds"}},
      {"Chest", {"Collect"}, "Hint/Label"},
      {"ShowReward", {"Collect"}, "Hint/Label"},
      {"LevelComplete", {"Continue", "Home"}},
      {"NewContent", {"Next", "Claim"}},
      {"FortunePath", {"Play", "Close"}},
      {"LevelPlay", {"Play"}},
      {"DailyPuzzlePlay", {"Close"}},
      {"LevelFailed", {"ContinueFree", "GiveUp"}},
      {"LevelEnd", {"ContinueFree", "Home"}},
      {"Pause", {"Resume", "Continue", "Close"}},
      {kLifeShop, {"Close", "Back"}},
  };
  return kPopups;
}

const PopupButtons& ButtonsOf(const std::string& popup) {
  static const PopupButtons kCommon = {"", {"Close", "Claim", "Collect", "Next", "Continue", "Ok", "Back"}};
  for (const PopupButtons& known : KnownPopups()) {
    if (popup == known.popup) return known;
  }
  return kCommon;
}

bool Contains(const std::string& path, const std::string& part) {
  return path.find("/" + part + "/") != std::string::npos || path.starts_with(part + "/");
}

bool EndsWithName(const std::string& path, const std::string& name) {
  return path == name ||
         (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

// The popup's own part of a path: what follows the popup's name.
std::string InsidePopup(const std::string& path, const std::string& popup) {
  std::size_t at = path.find("/" + popup + "/");
  if (at != std::string::npos) return path.substr(at + popup.size() + 2);
  return path.starts_with(popup + "/") ? path.substr(popup.size() + 1) : path;
}

bool Won(const game::GameManager& manager) { return manager.Started() && manager.items.empty(); }

// The level can be played on: its pile offers the start tap, or play runs with tiles left.
bool InPlay(const game::GameManager& manager) {
  return manager.ReadyToStart() || (manager.Started() && manager.inGame && !manager.items.empty());
}

std::string PopupNames() {
  std::string names;
  for (engine::Popup* popup : engine::Popups::Visible()) names += (names.empty() ? "" : ", ") + popup->Owner().Name();
  return names.empty() ? "none" : names;
}

bool AtHomeWithoutPopups() {
  engine::View* view = engine::Views::Current();
  return view && view->Name() == "MainView" && engine::Popups::Visible().empty() && engine::Popups::QueueCount() == 0;
}

// What a stuck player looks at: the view, the popups, the level's flow and what takes taps.
std::string Situation() {
  engine::View* view = engine::Views::Current();
  std::string text = fmt::format("view {}; popups {}", view ? view->Name() : "none", PopupNames());
  if (game::GameManager* level = game::GameBroker::GetGameManager()) {
    text += fmt::format("; level ready {} started {} inGame {} items {}", level->ReadyToStart(), level->Started(),
                        level->inGame, level->items.size());
  }
  std::string tappable;
  for (const engine::CanvasObjectInfo& info : engine::ListVisibleCanvasObjects()) {
    if (info.tappable) tappable += (tappable.empty() ? "" : ", ") + info.path;
  }
  return text + "; tappable: " + (tappable.empty() ? "nothing" : tappable);
}

void CollectAt(engine::SceneObject& object, std::string_view rest, std::vector<engine::SceneObject*>& found) {
  if (!object.ActiveInHierarchy()) return;
  if (rest.empty()) {
    found.push_back(&object);
    return;
  }
  const std::string_view name = rest.substr(0, rest.find('/'));
  const std::string_view after = name.size() == rest.size() ? std::string_view() : rest.substr(name.size() + 1);
  for (const auto& child : object.Children()) {
    if (child->Name() == name) CollectAt(*child, after, found);
  }
}

// Every active object at that path, in the order of the hierarchy: copies of one template share a path.
std::vector<engine::SceneObject*> ObjectsAt(const std::string& path) {
  std::vector<engine::SceneObject*> found;
  const std::string_view whole = path;
  const std::string_view first = whole.substr(0, whole.find('/'));
  const std::string_view rest = first.size() == whole.size() ? std::string_view() : whole.substr(first.size() + 1);
  for (const auto& root : engine::World::Get().Roots()) {
    if (root->Name() == first) CollectAt(*root, rest, found);
  }
  return found;
}

// A key for the path inside the popup, numbered when copies of one template share it.
std::string FreeKey(const Texts& taken, const std::string& path) {
  std::string key = path;
  for (int copy = 2; taken.contains(key); ++copy) key = path + "#" + std::to_string(copy);
  return key;
}

// What shows inside the popup: its texts, and the picture of each icon, by their paths inside it.
PopupSight SightOf(const std::vector<engine::CanvasObjectInfo>& objects, const void* key, const std::string& popup) {
  PopupSight sight{.key = key, .name = popup};
  std::map<std::string, std::size_t, std::less<>> copiesSeen;
  for (const engine::CanvasObjectInfo& info : objects) {
    if (!Contains(info.path, popup)) continue;
    const std::string path = InsidePopup(info.path, popup);
    if (!info.text.empty()) sight.texts[FreeKey(sight.texts, path)] = info.text;
    if (!EndsWithName(path, kIcon)) continue;
    const std::size_t copy = copiesSeen[info.path]++;
    const std::vector<engine::SceneObject*> icons = ObjectsAt(info.path);
    engine::SceneObject* icon = copy < icons.size() ? icons[copy] : nullptr;
    engine::Image* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (image && !image->Sprite().empty()) sight.icons[FreeKey(sight.icons, path)] = image->Sprite();
  }
  return sight;
}

// The popups on screen, the top one last; a full-screen ad card lies above them all.
std::vector<PopupSight> PopupsInSight() {
  const std::vector<engine::CanvasObjectInfo> objects = engine::ListVisibleCanvasObjects();
  std::vector<PopupSight> sights;
  for (engine::Popup* popup : engine::Popups::Visible()) {
    const std::string& name = popup->Owner().Name();
    sights.push_back(SightOf(objects, popup, name));
  }
  auto card = std::ranges::find_if(objects, [](const auto& info) { return EndsWithName(info.path, kAdCard); });
  if (card != objects.end()) {
    sights.push_back(SightOf(objects, engine::World::Get().FindObject(card->path), kAdCard));
  }
  return sights;
}

}  // namespace

Answer Driver::Advance(const Arguments& arguments) {
  std::optional<double> count = !arguments.empty() ? PositiveNumberOf(arguments[0]) : std::nullopt;
  std::optional<double> limit = arguments.size() == 2 ? PositiveNumberOf(arguments[1]) : kDefaultLevelLimitSeconds;
  if (!count || std::floor(*count) != *count || !limit || arguments.size() > 2) {
    return Answer::Fail("usage: advance N [SECONDS A LEVEL]");
  }
  const int wanted = static_cast<int>(*count);
  const int limitFrames = static_cast<int>(std::llround(*limit * kFramesPerSecond));
  const int first = framesRun_;
  AdvanceLog log;
  int lastWonRun = -1;
  int lastRun = -1;
  int sinceProgress = framesRun_;
  int quietHome = 0;
  while (true) {
    game::GameManager* level = game::GameBroker::GetGameManager();
    if (level && level->LevelRun() != lastRun && InPlay(*level)) {
      // A new try of a level: the one won before is done with its popups.
      lastRun = level->LevelRun();
      if (log.Wins() >= wanted) break;
      log.StartLevel(game::UserProperty::Level().AsInt());
    }
    log.Observe(PopupsInSight());
    if (level && Won(*level) && level->LevelRun() != lastWonRun && log.CurrentLevel()) {
      lastWonRun = level->LevelRun();
      log.CurrentLevel()->won = true;
      sinceProgress = framesRun_;
    }
    // The last win's popups are through once the next level's start popup shows, or home stays calm a while.
    quietHome = AtHomeWithoutPopups() ? quietHome + kGlanceFrames : 0;
    if (log.Wins() >= wanted && (FindShown(kNextLevelPlay) || quietHome > kQuietHomeFrames)) break;
    if (framesRun_ - sinceProgress > limitFrames) {
      return Answer::Fail(
          fmt::format("no level won within {} s after {} of {}: {}", *limit, log.Wins(), wanted, Situation()));
    }
    if (CloseAdCard(log) || TapLessonFocus(log) || TapPopupButton(log)) continue;
    if (level && InPlay(*level)) {
      PlayLevelOn(log);
      continue;
    }
    if (TapHomePlay()) continue;
    RunFrames(kGlanceFrames);
  }
  log.Observe(PopupsInSight());
  Answer answer;
  engine::Value report = log.ToValue();
  for (const auto& [key, value] : report.AsObject()) answer.members[key] = value;
  answer.members["won"] = log.Wins();
  answer.members["seconds"] = static_cast<double>(framesRun_ - first) / kFramesPerSecond;
  return answer;
}

// A full-screen ad between levels is closed by its close button once that takes taps; until then it is watched.
bool Driver::CloseAdCard(AdvanceLog& log) {
  if (!FindShown(kAdCard)) return false;
  engine::SceneObject* close = FindShown(kAdClose);
  glm::vec2 pixels{0};
  if (close && engine::IsTappable(*close) && engine::TapPointOf(*close, pixels)) {
    log.Tapped("Close");
    TouchTile(pixels);
  }
  RunFrames(kGlanceFrames);
  return true;
}

// A running lesson shows what it wants through a hole in its shade: the tile to pick or the booster to press.
bool Driver::TapLessonFocus(AdvanceLog& log) {
  engine::SceneObject* hole = FindShown(kLessonHole);
  glm::vec2 pixels{0};
  if (!hole || !engine::TapPointOf(*hole, pixels)) return false;
  if (LevelVisit* level = log.CurrentLevel()) ++level->lessonTaps;
  TouchTile(pixels);
  RunFrames(kLessonTapFrames);
  return true;
}

// The popup on top is taken by the first of its buttons that shows and takes taps; until one does, the player
// waits. What its texts show is noted at the tap.
bool Driver::TapPopupButton(AdvanceLog& log) {
  std::vector<engine::Popup*> shown = engine::Popups::Visible();
  if (shown.empty()) return false;
  const std::string popup = shown.back()->Owner().Name();
  if (popup == kLifeShop && log.TopLooks() == 1) WaitForLives(log);
  const std::vector<engine::CanvasObjectInfo> objects = engine::ListVisibleCanvasObjects();
  const PopupButtons& known = ButtonsOf(popup);
  const bool ready = !known.readyWhen || std::ranges::any_of(objects, [&](const engine::CanvasObjectInfo& info) {
    return Contains(info.path, popup) && EndsWithName(info.path, known.readyWhen);
  });
  if (!ready || log.TopLooks() < kReadLooks) {
    RunFrames(kGlanceFrames);
    return true;
  }
  for (const char* button : known.buttons) {
    for (const engine::CanvasObjectInfo& info : objects) {
      if (!info.tappable || !Contains(info.path, popup) || !EndsWithName(info.path, button)) continue;
      engine::SceneObject* object = engine::World::Get().FindObject(info.path);
      glm::vec2 pixels{0};
      if (!object || !engine::IsTappable(*object) || !engine::TapPointOf(*object, pixels)) continue;
      if (popup == "LevelFailed" && log.CurrentLevel()) ++log.CurrentLevel()->losses;
      log.Tapped(button);
      TouchTile(pixels);
      RunFrames(kGlanceFrames);
      return true;
    }
  }
  RunFrames(kGlanceFrames);
  return true;
}

// Out of lives, the lives shop offers them; a player who will not pay puts the game away and comes back when one
// has grown again, and then leaves the shop by its close button.
void Driver::WaitForLives(AdvanceLog& log) {
  ++log.lifeWaits;
  engine::time::JumpCalendar(kLifeWaitSeconds);
}

bool Driver::TapHomePlay() {
  engine::SceneObject* play = FindShown(kHomePlay);
  if (!play || !engine::IsTappable(*play)) return false;
  return TapShown(kHomePlay);
}

// A second of play: the start tap, or the next pick the solver chooses.
void Driver::PlayLevelOn(AdvanceLog& log) {
  const int before = framesRun_;
  Solve({"1"});
  if (LevelVisit* level = log.CurrentLevel()) {
    level->seconds += static_cast<double>(framesRun_ - before) / kFramesPerSecond;
  }
}

}  // namespace driver
