// The engine's goals, held in the game's own level with its HUD, each against a bare baseline measured in the same
// run:
//   an undrawn frame of the level with 300 awake tiles falling in its basket, against bare steps of the same physics
//   world (goal: at most 1.3x);
//   a drawn 540x960 frame of a settled level of 150 tiles in play, its HUD showing and no popup open, against four
//   full-screen blended quads (goal: at most 3x), and the draw calls of that frame (goal: at most 30);
//   and saving a 16 KB player part, against its bare key derivation, cipher and synced write.
// The level is set up as the game does it: a new player logs in and enters the current level, then the measured one
// as the play button does; the level controller drops the tiles through the pipe and a tap starts play.
// Steadier figures on a shared machine: --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "engine/assets/asset_loaders.h"
#include "engine/assets/content_files.h"
#include "engine/assets/content_roots.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/log.h"
#include "engine/core/safe_file.h"
#include "engine/core/time.h"
#include "engine/device/data_directory.h"
#include "engine/device/program_folder.h"
#include "engine/device/save_file_store.h"
#include "engine/device/window.h"
#include "engine/physics/components/physics_scene.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/frame_drawer.h"
#include "engine/runtime/screen_area.h"
#include "engine/scene/scene_object.h"
#include "framework/data/save/local_data.h"
#include "framework/data/values/stat_value.h"
#include "framework/foundation/build_keys.h"
#include "framework/framework_types.h"
#include "framework/player/profile/user_data.h"
#include "game/level/config/game_config.h"
#include "game/level/play/basket_set_edge.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"

namespace {

constexpr glm::ivec2 kSize{540, 960};
// One fixed step a frame.
constexpr double kFrame = engine::time::kFixedDelta;
constexpr int kFallFrames = 90;
// The largest level, its kinds given more copies until it drops this many tiles.
constexpr int kFallingLevel = 100;
constexpr int kFallingTiles = 300;
// A level of about 150 tiles.
constexpr int kDrawnLevel = 96;
// Long enough that no run sees the level's time run out.
constexpr float kUnhurriedSeconds = 3600;
constexpr double kDropLimitSeconds = 30;

void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine::frame::Run(kFrame);
}

// Runs frames until done holds; false when it still does not after that many seconds of the game.
bool RunUntil(const std::function<bool()>& done, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
    if (done()) return true;
    engine::frame::Run(kFrame);
  }
  return done();
}

std::filesystem::path PlayerFolder() { return std::filesystem::temp_directory_path() / "tilebasket-bench-player"; }

// The game as it starts for a new player, silent, on a fixed seed and day: logged in and in the current level.
bool StartGame() {
  engine::frame::ResetProcessState();
  std::filesystem::remove_all(PlayerFolder());
  app::LaunchOptions options;
  options.dataDir = PlayerFolder().string();
  options.seed = 1;
  options.now = engine::DateTime::FromCivil(2026, 3, 2, 10);
  options.size = kSize;
  engine::SetScreenArea(kSize);
  if (!app::SetUpGame(options, app::Sound::Silent)) return false;
  return RunUntil(
      [] {
        const game::GameManager* level = game::GameBroker::GetGameManager();
        return level && level->levelConfig;
      },
      10);
}

// Gives the level's kinds more copies, a match at a time, until it holds that many tiles, and time to spare.
void GrowLevel(int number, int tiles) {
  const game::GameConfig& config = *game::GameConfig::Ins();
  for (const std::shared_ptr<game::LevelConfig>& record : config.levelConfigs) {
    if (!record || record->level != number || record->levelDetails.empty()) continue;
    record->levelTime = kUnhurriedSeconds;
    int total = 0;
    for (const auto& detail : record->levelDetails) total += detail->amount;
    for (std::size_t i = 0; total < tiles; i = (i + 1) % record->levelDetails.size()) {
      record->levelDetails[i]->amount += config.matchAmount;
      total += config.matchAmount;
    }
  }
}

// The player at that level enters it, as the play button does, and the level drops its pile through the pipe.
bool EnterLevel(const game::GameManager& level, int number) {
  orvix::UserData::SetStat("Level", orvix::StatValue(number));
  orvix::LocalData::Save(*orvix::UserData::Ins());
  game::GameBroker::EnterLevel(false);
  return RunUntil([&level] { return level.ReadyToStart(); }, kDropLimitSeconds);
}

std::vector<game::ItemController*> PileTiles(const game::GameManager& level) {
  std::vector<game::ItemController*> tiles;
  for (const engine::Handle<game::ItemController>& item : level.items) {
    if (item && !item->inBox && item->InPile() && item->rigid) tiles.push_back(item.Get());
  }
  return tiles;
}

int AwakeTiles(const game::GameManager& level) {
  const std::vector<game::ItemController*> tiles = PileTiles(level);
  return static_cast<int>(std::ranges::count_if(tiles, [](const auto* tile) { return !tile->rigid->IsSleeping(); }));
}

bool Still(const game::GameManager& level) { return AwakeTiles(level) == 0; }

// The start tap over the pile, a quick one; play has begun once the pile has turned upright.
bool TapToStart(const game::GameManager& level) {
  const glm::vec3 middle = level.basketContainer ? level.basketContainer->Position() : glm::vec3(0);
  const glm::vec2 pixels =
      glm::vec2(level.ToScreenPoint(middle + glm::vec3(0, 0, 1.5f))) + engine::CanvasSystem::Get().ScreenOrigin();
  engine::CanvasInput& input = engine::CanvasSystem::Get().Input();
  input.PointerDown(pixels);
  RunFrames(1);
  input.PointerUp(pixels);
  RunFrames(1);
  return RunUntil([&level] { return level.Started(); }, 10);
}

// The level of that number in play, grown to that many tiles when given, at rest when asked; null when a step of
// the way failed (the benchmark is skipped with the reason).
game::GameManager* PlayLevel(benchmark::State& state, int number, int tiles, bool settled) {
  auto fail = [&state](const char* reason) -> game::GameManager* {
    state.SkipWithError(reason);
    app::ShutDownGame();
    return nullptr;
  };
  if (!StartGame()) return fail("the game did not enter its first level");
  game::GameManager& level = *game::GameBroker::GetGameManager();
  if (tiles > 0) GrowLevel(number, tiles);
  if (!game::BasketSetEdge::Ins()) return fail("the level has no basket");
  if (!EnterLevel(level, number)) return fail("the level did not drop its pile");
  auto still = [&level] { return Still(level); };
  if (settled && !RunUntil(still, kDropLimitSeconds)) return fail("the dropped pile did not come to rest");
  if (!TapToStart(level)) return fail("the start tap did not start the level");
  if (settled && !RunUntil(still, kDropLimitSeconds)) return fail("the started pile did not come to rest");
  return &level;
}

// Lifts the whole pile into a loose grid over the basket's floor, its layers staggered and each tile a little
// tilted, still, so that every tile falls at once and they tumble as they land.
void PourPile(const game::GameManager& level) {
  const game::BasketSetEdge& basket = *game::BasketSetEdge::Ins();
  const glm::vec3 low(basket.leftEdge->Position().x, basket.botEdge->Position().y, basket.botEdge->Position().z);
  const glm::vec3 high(basket.rightEdge->Position().x, 0, basket.topEdge->Position().z);
  constexpr int kColumns = 5, kRows = 6;
  int i = 0;
  for (game::ItemController* tile : PileTiles(level)) {
    const int layer = i / (kColumns * kRows);
    const float stagger = layer % 2 == 0 ? 0.45f : 0.55f;
    const float column = static_cast<float>(i % kColumns) + stagger;
    const float row = static_cast<float>(i / kColumns % kRows) + stagger;
    const float tilt = glm::radians(10.f * static_cast<float>(i % 3 - 1));
    tile->rigid->SetVelocity(glm::vec3(0));
    tile->rigid->SetAngularVelocity(glm::vec3(0));
    tile->Owner().SetPosition({low.x + column * (high.x - low.x) / kColumns,
                               low.y + 1.f + 0.9f * static_cast<float>(layer), low.z + row * (high.z - low.z) / kRows});
    tile->Owner().SetRotation(glm::angleAxis(tilt, glm::normalize(glm::vec3(1, 0, 1))));
    ++i;
  }
  // The bodies take their new places in one step, so that the scene and the bare world start alike.
  engine::PhysicsScene::Step();
}

void CountFall(benchmark::State& state, const game::GameManager& level) {
  state.counters["tiles"] = static_cast<double>(PileTiles(level).size());
  state.counters["awake_at_end"] = AwakeTiles(level);
  state.SetItemsProcessed(state.iterations() * kFallFrames);
}

// The level's whole frame with its tiles falling: physics, every component's hooks, routines, tweens and the HUD's
// canvas, undrawn.
void LevelFrames(benchmark::State& state) {
  game::GameManager* level = PlayLevel(state, kFallingLevel, kFallingTiles, false);
  if (!level) return;
  for (auto _ : state) {
    state.PauseTiming();
    PourPile(*level);
    state.ResumeTiming();
    RunFrames(kFallFrames);
  }
  CountFall(state, *level);
  app::ShutDownGame();
}
BENCHMARK(LevelFrames)->Unit(benchmark::kMillisecond);

// The same pile in the same world, stepped by the physics world alone.
void LevelBareSteps(benchmark::State& state) {
  game::GameManager* level = PlayLevel(state, kFallingLevel, kFallingTiles, false);
  if (!level) return;
  engine::PhysicsWorld& world = engine::PhysicsScene::World();
  for (auto _ : state) {
    state.PauseTiming();
    PourPile(*level);
    state.ResumeTiming();
    for (int step = 0; step < kFallFrames; ++step) world.Step(engine::time::kFixedDelta);
  }
  CountFall(state, *level);
  app::ShutDownGame();
}
BENCHMARK(LevelBareSteps)->Unit(benchmark::kMillisecond);

struct Drawing {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::FrameDrawer> drawer;
};

Drawing& Screen() {
  static Drawing drawing;
  return drawing;
}

// The settled level in play with its HUD, drawn again and again.
void LevelDrawnFrame(benchmark::State& state) {
  game::GameManager* level = PlayLevel(state, kDrawnLevel, 0, true);
  if (!level) return;
  engine::FrameDrawer& drawer = *Screen().drawer;
  // The first drawing also compiles the shaders and uploads the textures.
  drawer.Draw(kSize);
  drawer.Finish();
  for (auto _ : state) {
    drawer.Draw(kSize);
    drawer.Finish();
  }
  state.counters["draw_calls"] = drawer.Stats().drawCalls;
  state.counters["tiles"] = static_cast<double>(PileTiles(*level).size());
  app::ShutDownGame();
}
BENCHMARK(LevelDrawnFrame)->Unit(benchmark::kMillisecond);

void FourBlendedQuads(benchmark::State& state) {
  engine::Renderer& renderer = Screen().drawer->GetRenderer();
  engine::Frame frame;
  frame.viewportSize = kSize;
  frame.canvas.Reset(kSize);
  for (int i = 0; i < 4; ++i) frame.canvas.AddQuad({.max = glm::vec2(kSize), .color = {1, 1, 1, 0.5f}});
  for (auto _ : state) {
    renderer.Render(frame);
    renderer.Finish();
  }
}
BENCHMARK(FourBlendedQuads)->Unit(benchmark::kMillisecond);

// A player part of about 16 KB once saved.
class BenchPart : public orvix::BaseUserData {
 public:
  static void Reflect(engine::TypeInfo<BenchPart>& type) {
    type.Base<orvix::BaseUserData>().Field("level", &BenchPart::level).Field("history", &BenchPart::history);
  }
  int level = 1;
  std::vector<std::string> history;
};

std::shared_ptr<BenchPart> StartSaveStore() {
  engine::frame::ResetProcessState();
  engine::RegisterEngineTypes();
  orvix::RegisterFrameworkTypes();
  engine::types::Register<BenchPart>("BenchPart");
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "tilebasket-bench-saves";
  std::filesystem::remove_all(folder);
  engine::SetDataDirectory(folder);
  std::shared_ptr<BenchPart> part = orvix::LocalData::Get<BenchPart>();
  // Base64 and the cipher's blocks make the file about 16 KB.
  for (int i = 0; part->history.size() < 575; ++i) part->history.push_back("level " + std::to_string(i) + " won");
  return part;
}

void SavePart16K(benchmark::State& state) {
  std::shared_ptr<BenchPart> part = StartSaveStore();
  for (auto _ : state) {
    ++part->level;
    part->Save();
  }
  state.counters["file_bytes"] = static_cast<double>(
      std::filesystem::file_size(engine::DataDirectory() / orvix::LocalData::EncodeString("BenchPart")));
}
BENCHMARK(SavePart16K)->Unit(benchmark::kMillisecond);

// The same part's JSON, enciphered under a fresh salt and written with the flush and the rename.
void BareCipherAndSyncedWrite16K(benchmark::State& state) {
  std::shared_ptr<BenchPart> part = StartSaveStore();
  part->Save();
  engine::Value saved = engine::SaveFileStore(engine::DataDirectory(), orvix::Keys().savePassword)
                            .Read(orvix::LocalData::EncodeString("BenchPart"));
  std::string json = engine::ToJson(saved);
  std::filesystem::path file = engine::DataDirectory() / "bare";
  const std::string& password = orvix::Keys().savePassword;
  for (auto _ : state) engine::ReplaceFileSafely(file, engine::SaveFileStore::Encrypt(json, password));
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BareCipherAndSyncedWrite16K)->Unit(benchmark::kMillisecond);

// After the usual table, the ratios the engine is held to.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      times_[run.benchmark_name()] = run.GetAdjustedRealTime();
      // Aggregate rows carry a spread or a mean instead of the count.
      if (run.run_type == Run::RT_Iteration) KeepCounts(run);
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    Ratio("LevelFrames", "LevelBareSteps", 1.3);
    Ratio("LevelDrawnFrame", "FourBlendedQuads", 3.0);
    Ratio("SavePart16K", "BareCipherAndSyncedWrite16K", 1.5);
    Count("draw calls of the drawn level frame", drawCalls_, "(goal: at most 30)");
    Count("tiles in the drawn level", drawnTiles_, "");
    Count("tiles falling in the level", fallingTiles_, "");
    Count("of them awake after the falling frames", awake_, "(fewest)");
    if (engine::LoggedErrorCount() > 0) std::printf("%d errors were logged: see above\n", engine::LoggedErrorCount());
  }

 private:
  void KeepCounts(const Run& run) {
    auto count = [&run](const char* name) { return static_cast<double>(run.counters.at(name)); };
    if (run.counters.contains("draw_calls")) {
      drawCalls_ = std::max(drawCalls_, count("draw_calls"));
      drawnTiles_ = count("tiles");
    }
    if (run.counters.contains("awake_at_end")) {
      awake_ = awake_ < 0 ? count("awake_at_end") : std::min(awake_, count("awake_at_end"));
      fallingTiles_ = count("tiles");
    }
  }
  void Ratio(const std::string& measured, const std::string& baseline, double goal) const {
    double a = Time(measured), b = Time(baseline);
    if (a <= 0 || b <= 0) return;
    std::printf("%-40s %8.2f   (goal: at most %.1f)\n", (measured + " / " + baseline).c_str(), a / b, goal);
  }
  static void Count(const char* what, double value, const char* note) {
    if (value >= 0) std::printf("%-40s %8.0f   %s\n", what, value, note);
  }
  double Time(const std::string& name) const {
    for (const std::string& key : {name + "_median", name}) {
      if (auto found = times_.find(key); found != times_.end()) return found->second;
    }
    return 0;
  }

  std::map<std::string, double> times_;
  double drawCalls_ = -1;
  double drawnTiles_ = -1;
  double fallingTiles_ = -1;
  double awake_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The game's notes at start-up would break up the table.
  engine::SetMinimumLogLevel(engine::LogLevel::Warning);
  engine::content::SetRoots(engine::content::StandardRoots(engine::ProgramFolder()));
  engine::assets::RegisterStandardLoaders();
  Screen().window = engine::Window::Open({.size = kSize, .resizable = false, .offscreen = true, .vsync = false});
  Screen().drawer = std::make_unique<engine::FrameDrawer>();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  engine::frame::ResetProcessState();
  Screen().drawer.reset();
  Screen().window.reset();
  return 0;
}
