/*
 * Drives the game from text: a line is split into words, the first word picks a handler from a
 * table, and the handler touches the game's input, world or clock, then runs frames so that the
 * effect is visible in the answer. Game time moves on only through RunFrames, which also keeps the
 * frame count that the first-frame check and the monkey run rely on. Handlers report through an
 * Answer, which is turned into one line of JSON. Touches share a last pointer position in window
 * pixels, so a press, its moves and its release can arrive as separate commands.
 */
#include "driver.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/game_setup.h"
#include "engine/assets/bitmap.h"
#include "engine/audio/audio_system.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/time.h"
#include "engine/device/window.h"
#include "engine/net/http_client.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/frame_drawer.h"
#include "engine/runtime/screen_area.h"
#include "engine/runtime/services.h"
#include "engine/scene/world.h"
#include "engine/surfaces/ui_events.h"

namespace driver {
namespace {

// The fixed step of the virtual clock. FramesFor multiplies by the same 60, so the two must change
// together: `wait 2` is 120 frames of 1/60 s.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr std::chrono::milliseconds kServerAnswerLimit{3000};

// Takes the text only when all of it is one finite number: "1.5" and "-2" pass, while "1.5s",
// "+3", "inf" and an empty word give none. Negative values pass, so callers check the sign
// themselves.
std::optional<double> Number(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The clamp to one day keeps the result within an int: at most 5,184,000 frames. Rounding goes to
// the nearest frame, so 0.01 s gives 1 frame and 0.005 s gives none.
int FramesFor(double seconds) { return static_cast<int>(std::llround(std::clamp(seconds, 0.0, 86400.0) * 60)); }

// Matches whole trailing parts of a path: "Play" fits "Popup/Play" but not "Popup/Replay". A name
// may itself hold slashes, which helps to tell apart objects with the same last part.
bool PathEndsWith(const std::string& path, const std::string& name) {
  if (path == name) return true;
  // The path must be strictly longer than the name, or the index of the slash before the name
  // would wrap below zero.
  return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
         path[path.size() - name.size() - 1] == '/';
}

engine::CanvasInput& Input() { return engine::CanvasSystem::Get().Input(); }

// Names of objects may hold spaces: the first `count` words, joined again.
std::string JoinedName(const std::vector<std::string>& words, std::size_t count) {
  // Execute has already split the line at blanks, so a run of several spaces in a name comes back
  // as one. `count` must not exceed the number of words.
  std::string name;
  for (std::size_t i = 0; i < count; ++i) name += (i ? " " : "") + words[i];
  return name;
}

}  // namespace

// The members are laid beside "ok" at the top level, not nested, so a command should not use "ok"
// or "error" as a member name.
std::string Answer::ToJsonLine() const {
  engine::Value line = engine::Value::MakeObject();
  line["ok"] = ok;
  if (!ok) line["error"] = error;
  for (const auto& [key, value] : members.AsObject()) line[key] = value;
  return engine::ToJson(line);
}

// Without a seed option the random stream starts from 1, so monkey runs draw the same sequence
// from one start to the next.
Driver::Driver(const app::LaunchOptions& options) : options_(options), monkeyChance_(options.seed.value_or(1)) {
  // The words are matched exactly, case included. A handler can be reached only through its entry
  // here, wherever it is defined.
  commands_ = {{"wait", &Driver::Wait},    {"until", &Driver::Until},       {"tap", &Driver::Tap},
               {"press", &Driver::Press},  {"move", &Driver::Move},         {"release", &Driver::Release},
               {"type", &Driver::Type},    {"key", &Driver::Key},           {"tree", &Driver::Tree},
               {"clock", &Driver::Clock},  {"minimise", &Driver::Minimise}, {"restore", &Driver::Restore},
               {"shot", &Driver::Shot},    {"monkey", &Driver::Monkey},     {"state", &Driver::State},
               {"stat", &Driver::Stat},    {"currency", &Driver::Currency}, {"solve", &Driver::Solve},
               {"level", &Driver::Level},  {"daily", &Driver::Daily},       {"advance", &Driver::Advance},
               {"tiles", &Driver::Tiles},  {"tray", &Driver::Tray},         {"game", &Driver::Game},
               {"event", &Driver::Event},  {"shortcut", &Driver::Shortcut}, {"race", &Driver::Race},
               {"links", &Driver::Links},  {"remote", &Driver::Remote},     {"online", &Driver::Online},
               {"invite", &Driver::Invite}};
  engine::SetScreenArea(options.size);
  KeepOpenedLinks();
}

// Defined here rather than in the header because the header only declares Window and FrameDrawer,
// and unique_ptr needs the full types to destroy them.
Driver::~Driver() = default;

Answer Driver::Execute(const std::string& line) {
  std::istringstream words(line);
  std::string name;
  words >> name;
  if (name.empty()) return Answer::Fail("empty command");
  auto command = commands_.find(name);
  if (command == commands_.end()) return Answer::Fail("unknown command \"" + name + "\"");
  Arguments arguments;
  // Text to type keeps its inner spaces, so the rest of the line becomes one argument: `type a  b`
  // gives "a  b". Only the blanks before it are dropped. With nothing after the word, the argument
  // is an empty string, which Type refuses.
  if (name == "type") {
    std::string rest;
    std::getline(words >> std::ws, rest);
    arguments.push_back(rest);
  } else {
    for (std::string word; words >> word;) arguments.push_back(word);
  }
  // Comes after the lookup, so an unknown command runs no frame, but a known one does even if it
  // then refuses its arguments.
  ShowFirstFrame();
  return (this->*command->second)(arguments);
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The virtual clock runs far ahead of real time: with a server, each frame lets its answers arrive first.
    if (options_.server) engine::Http().WaitForAnswers(kServerAnswerLimit);
    engine::frame::Run(kFrameSeconds);
  }
  // Counted after the whole batch, so code called during these frames still sees the old total.
  framesRun_ += count;
}

// Nobody sees, touches or sets up a screen before its first frame is up: until then nothing is laid out.
void Driver::ShowFirstFrame() {
  // Only the first known command pays for this: a session that opens with `wait 0` still runs one
  // frame.
  if (framesRun_ == 0) RunFrames(1);
}

// Turns a canvas point, as the commands take it, into the window pixels that the input takes.
// Without a canvas it scales by the game area's width: at 375 pixels wide the factor is 0.5, so
// point (100, 200) lands (50, 100) from the area's corner.
glm::vec2 Driver::PointToPixels(glm::vec2 point) const {
  std::vector<engine::Canvas*> canvases = engine::CanvasSystem::Get().SortedCanvases();
  if (!canvases.empty()) return canvases.front()->CanvasToScreen(point);
  glm::ivec4 area = engine::GameArea(options_.size);
  return glm::vec2(area.x, area.y) + point * (static_cast<float>(area.z) / 750.f);
}

glm::vec2 Driver::PixelsToPoint(glm::vec2 pixels) const {
  std::vector<engine::Canvas*> canvases = engine::CanvasSystem::Get().SortedCanvases();
  if (!canvases.empty()) return canvases.front()->ScreenToCanvas(pixels);
  return pixels;
}

// The first visible object whose path ends with the name wins, so an ambiguous name needs more of
// its path. Callers must expect null when nothing matches.
engine::SceneObject* Driver::FindShown(const std::string& name) const {
  for (const engine::CanvasObjectInfo& info : engine::ListVisibleCanvasObjects()) {
    if (PathEndsWith(info.path, name)) return engine::World::Get().FindObject(info.path);
  }
  return nullptr;
}

Answer Driver::Wait(const Arguments& arguments) {
  std::optional<double> seconds = arguments.size() == 1 ? Number(arguments[0]) : std::nullopt;
  if (!seconds || *seconds < 0) return Answer::Fail("usage: wait SECONDS");
  RunFrames(FramesFor(*seconds));
  return {};
}

Answer Driver::Until(const Arguments& arguments) {
  if (arguments.empty()) return Answer::Fail("usage: until NAME [SECONDS]");
  // A last word that is a number is the limit, but only when a word stands before it. `until Level
  // 3` waits 3 s for "Level", `until Level 3 10` waits 10 s for "Level 3", and `until 5` looks for
  // an object named "5".
  std::optional<double> given = arguments.size() > 1 ? Number(arguments.back()) : std::nullopt;
  double limit = given.value_or(30.0);
  if (limit < 0) return Answer::Fail("usage: until NAME [SECONDS]");
  const std::string name = JoinedName(arguments, given ? arguments.size() - 1 : arguments.size());
  int frames = FramesFor(limit);
  // Looks once before running anything and once after each frame, so a limit of 0 just checks the
  // present screen, and an object already there answers with 0 seconds.
  for (int frame = 0; frame <= frames; ++frame) {
    if (FindShown(name)) {
      Answer answer;
      answer.members["seconds"] = frame * kFrameSeconds;
      return answer;
    }
    // Skipped on the last round, so a failed wait runs exactly `frames` frames.
    if (frame < frames) RunFrames(1);
  }
  return Answer::Fail(fmt::format("{} did not show within {} s", name, limit));
}

// Two numbers are taken as a point, anything else as a name. A point is touched without checks,
// while a named object must be visible, tappable and have a part to tap, so a failure says which
// of these is missing.
Answer Driver::Tap(const Arguments& arguments) {
  glm::vec2 pixels;
  std::optional<double> x = arguments.size() == 2 ? Number(arguments[0]) : std::nullopt;
  std::optional<double> y = arguments.size() == 2 ? Number(arguments[1]) : std::nullopt;
  if (x && y) {
    pixels = PointToPixels(glm::vec2(*x, *y));
  } else if (!arguments.empty()) {
    const std::string name = JoinedName(arguments, arguments.size());
    engine::SceneObject* object = FindShown(name);
    if (!object) return Answer::Fail(name + " is not on screen");
    if (!engine::IsTappable(*object)) return Answer::Fail(name + " is covered or takes no taps");
    if (!engine::TapPointOf(*object, pixels)) return Answer::Fail(name + " shows no part to tap");
  } else {
    return Answer::Fail("usage: tap NAME | tap X Y");
  }
  // Down and up fall in separate frames so that the game can handle each one. The frame after the
  // lift lets its effect happen before the answer is given.
  Input().PointerDown(pixels);
  RunFrames(1);
  Input().PointerUp(pixels);
  RunFrames(1);
  pointer_ = pixels;
  return {};
}

// Leaves the pointer down, so later commands act during the hold until a release.
Answer Driver::Press(const Arguments& arguments) {
  std::optional<double> x = arguments.size() == 2 ? Number(arguments[0]) : std::nullopt;
  std::optional<double> y = arguments.size() == 2 ? Number(arguments[1]) : std::nullopt;
  if (!x || !y) return Answer::Fail("usage: press X Y");
  pointer_ = PointToPixels(glm::vec2(*x, *y));
  Input().PointerDown(pointer_);
  RunFrames(1);
  return {};
}

Answer Driver::Move(const Arguments& arguments) {
  std::optional<double> x = arguments.size() == 2 ? Number(arguments[0]) : std::nullopt;
  std::optional<double> y = arguments.size() == 2 ? Number(arguments[1]) : std::nullopt;
  if (!x || !y) return Answer::Fail("usage: move X Y");
  // The coordinates are the new place itself, not a distance from the last one. Keeping it in
  // pointer_ makes Release lift where the move ended.
  pointer_ = PointToPixels(glm::vec2(*x, *y));
  Input().PointerMove(pointer_);
  RunFrames(1);
  return {};
}

Answer Driver::Release(const Arguments& arguments) {
  if (!arguments.empty()) return Answer::Fail("usage: release");
  Input().PointerUp(pointer_);
  RunFrames(1);
  return {};
}

Answer Driver::Type(const Arguments& arguments) {
  if (arguments.empty() || arguments[0].empty()) return Answer::Fail("usage: type TEXT");
  Input().TypeText(arguments[0]);
  RunFrames(1);
  return {};
}

Answer Driver::Key(const Arguments& arguments) {
  static const std::map<std::string, engine::EditKey, std::less<>> kKeys = {
      {"Backspace", engine::EditKey::Backspace}, {"Delete", engine::EditKey::Delete}, {"Left", engine::EditKey::Left},
      {"Right", engine::EditKey::Right},         {"Home", engine::EditKey::Home},     {"End", engine::EditKey::End},
      {"Enter", engine::EditKey::Enter},         {"Escape", engine::EditKey::Escape}};
  // A wrong number of words ends at the same value as an unknown key, so one check covers both.
  // Names are case-sensitive: "enter" is refused.
  auto key = arguments.size() == 1 ? kKeys.find(arguments[0]) : kKeys.end();
  if (key == kKeys.end()) return Answer::Fail("usage: key Backspace|Delete|Left|Right|Home|End|Enter|Escape");
  Input().PressKey(key->second);
  RunFrames(1);
  return {};
}

// Runs no frame of its own, so it describes the screen as the previous command left it.
Answer Driver::Tree(const Arguments&) {
  Answer answer;
  engine::Value objects = engine::Value::MakeArray();
  for (const engine::CanvasObjectInfo& info : engine::ListVisibleCanvasObjects()) {
    engine::Value object = engine::Value::MakeObject();
    object["path"] = info.path;
    engine::Value rect = engine::Value::MakeArray();
    // The order is x, y, width, height, each rounded to a tenth: 12.34 becomes 12.3.
    for (float v : {info.rect.min.x, info.rect.min.y, info.rect.size.x, info.rect.size.y}) {
      rect.Append(std::round(static_cast<double>(v) * 10) / 10);
    }
    object["rect"] = std::move(rect);
    object["text"] = info.text;
    object["tappable"] = info.tappable;
    objects.Append(std::move(object));
  }
  answer.members["objects"] = std::move(objects);
  return answer;
}

Answer Driver::Clock(const Arguments& arguments) {
  // The plus sign is required and cut off before parsing, because from_chars accepts no leading
  // plus: "+3600" is read as 3600.
  std::optional<double> seconds =
      arguments.size() == 1 && arguments[0].starts_with('+') ? Number(arguments[0].substr(1)) : std::nullopt;
  if (!seconds) return Answer::Fail("usage: clock +SECONDS");
  engine::time::JumpCalendar(*seconds);
  // The game gets a frame at the new date before the time is read for the answer.
  RunFrames(1);
  Answer answer;
  answer.members["now"] = engine::time::Now().ToIso();
  return answer;
}

Answer Driver::Event(const Arguments& arguments) {
  if (arguments.size() != 1) return Answer::Fail("usage: event NAME");
  engine::UIEvents::Send(arguments[0]);
  RunFrames(1);
  return {};
}

// The pause lasts beyond this command: later commands still run frames in that state until the
// game is resumed.
Answer Driver::Minimise(const Arguments&) {
  engine::World::Get().SendPause(true);
  engine::Audio().PauseAll();
  RunFrames(1);
  return {};
}

Answer Driver::Restore(const Arguments&) {
  engine::World::Get().SendPause(false);
  engine::Audio().ResumeAll();
  RunFrames(1);
  return {};
}

Answer Driver::Shot(const Arguments& arguments) {
  if (arguments.size() != 1 || !arguments[0].ends_with(".png")) return Answer::Fail("usage: shot FILE.png");
  try {
    // The window and drawer are made for the first picture and kept for later ones, so a session
    // without pictures opens no window. Drawing runs no frame, so the picture shows the present
    // state.
    if (!window_) {
      window_ = engine::Window::Open({.size = options_.size, .resizable = false, .offscreen = true, .vsync = false});
      drawer_ = std::make_unique<engine::FrameDrawer>();
    }
    drawer_->Draw(window_->DrawableSize());
    engine::WritePngFile(arguments[0], drawer_->ReadPixels());
  } catch (const std::exception& error) {
    return Answer::Fail(std::string("cannot take the picture: ") + error.what());
  }
  Answer answer;
  answer.members["drawCalls"] = drawer_->Stats().drawCalls;
  return answer;
}

// Plays like a restless child for a while: taps, drags, long presses, pauses and resumes of the app and idle
// moments, each at a random place inside the window or, for half of the taps, on something that takes taps, drawn
// from the driver's own seeded stream. It reports how many
// of each it did; the game must go on without an error.
Answer Driver::Monkey(const Arguments& arguments) {
  std::optional<double> seconds = arguments.size() == 1 ? Number(arguments[0]) : std::nullopt;
  if (!seconds || *seconds < 0) return Answer::Fail("usage: monkey SECONDS");
  const int first = framesRun_;
  // The end is checked only between actions, so the last one may run past it: a hold begun one
  // frame before the end still takes 21 to 61 frames. That is why the answer gives the seconds
  // really played.
  const int end = first + FramesFor(*seconds);
  MonkeyCounts counts;
  while (framesRun_ < end) {
    // Range leaves out its upper end, so this draws 0 to 99: 40 in 100 are taps, 25 drags, 10
    // holds, 8 pauses and 17 waits. All choices share one stream, so adding or removing a draw
    // changes everything after it for the same seed.
    int kind = monkeyChance_.Range(0, 100);
    if (kind < 40) {
      MonkeyTap();
      ++counts.taps;
    } else if (kind < 65) {
      MonkeyDrag();
      ++counts.drags;
    } else if (kind < 75) {
      MonkeyHold();
      ++counts.holds;
    } else if (kind < 83) {
      MonkeyPause();
      ++counts.pauses;
    } else {
      RunFrames(monkeyChance_.Range(10, 61));
      ++counts.waits;
    }
  }
  Answer answer;
  answer.members["taps"] = counts.taps;
  answer.members["drags"] = counts.drags;
  answer.members["holds"] = counts.holds;
  answer.members["pauses"] = counts.pauses;
  answer.members["waits"] = counts.waits;
  answer.members["seconds"] = (framesRun_ - first) * kFrameSeconds;
  return answer;
}

// A pixel of the window, never on its outer edge.
glm::vec2 Driver::MonkeyPoint() {
  // The braces fix the order of the draws, x before y. Parentheses would leave it to the compiler,
  // and one seed could then give different points.
  return {monkeyChance_.Range(1.f, static_cast<float>(options_.size.x - 1)),
          monkeyChance_.Range(1.f, static_cast<float>(options_.size.y - 1))};
}

// Half of the taps go where a restless player's finger goes most: on something that takes taps.
void Driver::MonkeyTap() {
  // The fallback point is drawn even when a target is found, because value_or's argument is always
  // evaluated. Both cases therefore use up its two draws.
  pointer_ = monkeyChance_.Range(0, 2) == 0 ? MonkeyPoint() : MonkeyTarget().value_or(MonkeyPoint());
  Input().PointerDown(pointer_);
  RunFrames(1);
  Input().PointerUp(pointer_);
  RunFrames(monkeyChance_.Range(1, 8));
}

// The window point of one of the things on screen that take taps, drawn at random; none when nothing does.
std::optional<glm::vec2> Driver::MonkeyTarget() {
  std::vector<glm::vec2> points;
  for (const engine::CanvasObjectInfo& info : engine::ListVisibleCanvasObjects()) {
    engine::SceneObject* object = info.tappable ? engine::World::Get().FindObject(info.path) : nullptr;
    glm::vec2 pixels{0};
    // Objects that are tappable but yield no tap point are left out, so they do not take a share
    // of the draw.
    if (object && engine::TapPointOf(*object, pixels)) points.push_back(pixels);
  }
  if (points.empty()) return std::nullopt;
  // The excluded upper end keeps the index below the size, and the check above keeps the range
  // from being empty.
  return points[static_cast<std::size_t>(monkeyChance_.Range(0, static_cast<int>(points.size())))];
}

void Driver::MonkeyDrag() {
  glm::vec2 from = MonkeyPoint(), to = MonkeyPoint();
  int steps = monkeyChance_.Range(4, 16);
  Input().PointerDown(from);
  RunFrames(1);
  for (int step = 1; step <= steps; ++step) {
    // Steps start at 1 because the finger already went down at `from`. With 4 steps it visits 25,
    // 50, 75 and 100 percent of the way, so the lift comes at `to`.
    pointer_ = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
    Input().PointerMove(pointer_);
    RunFrames(1);
  }
  Input().PointerUp(pointer_);
  RunFrames(1);
}

void Driver::MonkeyHold() {
  pointer_ = MonkeyPoint();
  Input().PointerDown(pointer_);
  // Holds the finger still for 20 to 60 frames, a third of a second to one second.
  RunFrames(monkeyChance_.Range(20, 61));
  Input().PointerUp(pointer_);
  RunFrames(1);
}

// The app goes to the background and comes back, as Minimise and Restore do.
void Driver::MonkeyPause() {
  engine::World::Get().SendPause(true);
  engine::Audio().PauseAll();
  // Frames go on while the app is paused, 1 to 30 of them. Both resume calls follow in the same
  // function, so a monkey run does not end with the app still paused.
  RunFrames(monkeyChance_.Range(1, 31));
  engine::World::Get().SendPause(false);
  engine::Audio().ResumeAll();
  RunFrames(1);
}

}  // namespace driver
