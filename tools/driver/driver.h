#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/core/random.h"
#include "engine/core/value.h"

namespace game {
class GameManager;
}  // namespace game

namespace engine {
class FrameDrawer;
class SceneObject;
class Window;
}  // namespace engine

namespace driver {

class AdvanceLog;

// Keeps the links the game opens for the `links` command instead of handing them to the system.
void KeepOpenedLinks();

// A finite number above 0, written plainly; none otherwise.
std::optional<double> PositiveNumberOf(const std::string& text);

// What a monkey run did.
struct MonkeyCounts {
  int taps = 0;
  int drags = 0;
  int holds = 0;
  int pauses = 0;
  int waits = 0;
};

// A command's answer: the members besides "ok", or the reason it failed.
struct Answer {
  bool ok = true;
  engine::Value members = engine::Value::MakeObject();
  std::string error;

  static Answer Fail(std::string reason) { return {false, engine::Value::MakeObject(), std::move(reason)}; }
  std::string ToJsonLine() const;
};

// The real game without a window, on a virtual clock of 60 frames a second, steered one command a line.
class Driver {
 public:
  explicit Driver(const app::LaunchOptions& options);
  ~Driver();

  Answer Execute(const std::string& line);

 private:
  using Arguments = std::vector<std::string>;
  using Command = Answer (Driver::*)(const Arguments&);

  void RunFrames(int count);
  void ShowFirstFrame();
  glm::vec2 PointToPixels(glm::vec2 point) const;
  glm::vec2 PixelsToPoint(glm::vec2 pixels) const;
  engine::SceneObject* FindShown(const std::string& name) const;
  void TouchTile(glm::vec2 pixels);
  void TapToStart(game::GameManager& manager);
  bool TapShown(const std::string& name);
  bool UseBooster(const game::GameManager& level);
  glm::vec2 MonkeyPoint();
  std::optional<glm::vec2> MonkeyTarget();
  void MonkeyTap();
  void MonkeyDrag();
  void MonkeyHold();
  void MonkeyPause();

  Answer Wait(const Arguments& arguments);
  Answer Until(const Arguments& arguments);
  Answer Tap(const Arguments& arguments);
  Answer Press(const Arguments& arguments);
  Answer Move(const Arguments& arguments);
  Answer Release(const Arguments& arguments);
  Answer Type(const Arguments& arguments);
  Answer Key(const Arguments& arguments);
  Answer Shortcut(const Arguments& arguments);
  Answer Tree(const Arguments& arguments);
  Answer Clock(const Arguments& arguments);
  // Sends a named UI event, as a screen would ("GoToMain" opens the home view).
  Answer Event(const Arguments& arguments);
  // The links opened so far, in order.
  Answer Links(const Arguments& arguments);
  Answer Remote(const Arguments& arguments);
  Answer Online(const Arguments& arguments);
  Answer Minimise(const Arguments& arguments);
  Answer Restore(const Arguments& arguments);
  Answer Shot(const Arguments& arguments);
  Answer Monkey(const Arguments& arguments);
  Answer State(const Arguments& arguments);
  Answer Stat(const Arguments& arguments);
  Answer Currency(const Arguments& arguments);
  Answer Level(const Arguments& arguments);
  Answer Daily(const Arguments& arguments);
  Answer Solve(const Arguments& arguments);
  Answer Tiles(const Arguments& arguments);
  Answer Tray(const Arguments& arguments);
  Answer Game(const Arguments& arguments);
  // Opens the car race, which players are never offered, or sets the player's car's points.
  Answer Race(const Arguments& arguments);
  // The player's invites: `invite` tells, `invite link` makes the invite link, `invite claim` claims the tier.
  Answer Invite(const Arguments& arguments);
  Answer Advance(const Arguments& arguments);
  bool CloseAdCard(AdvanceLog& log);
  bool TapLessonFocus(AdvanceLog& log);
  bool TapPopupButton(AdvanceLog& log);
  bool TapHomePlay();
  void WaitForLives(AdvanceLog& log);
  void PlayLevelOn(AdvanceLog& log);

  app::LaunchOptions options_;
  std::map<std::string, Command, std::less<>> commands_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::FrameDrawer> drawer_;
  engine::RandomStream monkeyChance_;
  glm::vec2 pointer_{0};
  int framesRun_ = 0;
};

}  // namespace driver
