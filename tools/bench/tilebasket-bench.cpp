// The engine's figures, each against a bare baseline measured in the same run:
//   a whole undrawn frame with 300 tiles falling, against bare physics steps of the same pile;
//   a drawn 540x960 frame of the settled sample pour (150 tiles), against four full-screen blended quads;
//   the draw calls of that frame;
//   saving a 16 KB player part, against its bare key derivation, cipher and synced write.
// Steadier figures on a shared machine: --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset_loaders.h"
#include "engine/assets/content_files.h"
#include "engine/assets/content_roots.h"
#include "engine/core/random.h"
#include "engine/core/safe_file.h"
#include "engine/device/data_directory.h"
#include "engine/device/program_folder.h"
#include "engine/device/save_file_store.h"
#include "engine/device/window.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/frame_drawer.h"
#include "engine/runtime/screen_area.h"
#include "engine/runtime/shared_content.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/data/save/local_data.h"
#include "framework/foundation/build_keys.h"
#include "framework/framework_types.h"

namespace {

constexpr glm::ivec2 kSize{540, 960};
constexpr int kFallingTiles = 300;
constexpr int kFallFrames = 90;
constexpr double kFrame = 1.0 / 60.0;

// Where the falling tiles start: a loose column above the basket, the same for the scene and the bare world.
glm::vec3 StartOf(int i) {
  return {static_cast<float>(i % 6) * 1.05f - 2.6f, 3.f + static_cast<float>(i / 36) * 0.45f,
          static_cast<float>((i / 6) % 6) * 1.2f - 3.f};
}

void StartScene() {
  engine::frame::ResetProcessState();
  engine::RegisterEngineTypes();
  engine::LoadSharedContent();
  engine::random::Seed(1);
  engine::SetScreenArea(kSize);
}

void BuildFallingScene() {
  StartScene();
  engine::scene::LoadScene("sample");
  engine::World::Get().FindObject("Pourer")->SetActive(false);
  engine::SceneObject* pile = engine::World::Get().FindObject("Pile");
  for (int i = 0; i < kFallingTiles; ++i) {
    engine::SceneObject& tile = engine::scene::Instantiate("sample/tile", pile);
    tile.SetPosition(StartOf(i));
  }
}

// The whole engine frame with the pile falling: physics, hooks, routines, tweens, canvas, no drawing.
void SceneFrames(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BuildFallingScene();
    state.ResumeTiming();
    for (int frame = 0; frame < kFallFrames; ++frame) engine::frame::Run(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * kFallFrames);
}
BENCHMARK(SceneFrames)->Unit(benchmark::kMillisecond);

void AddBox(engine::PhysicsWorld& world, glm::vec3 center, glm::vec3 size, float friction) {
  engine::BodyDesc desc;
  desc.shape = engine::BoxShape{glm::vec3(0.5f)};
  desc.scale = size;
  desc.mass = 0;
  desc.friction = friction;
  desc.pose.position = center;
  world.CreateBody(desc);
}

// The same basket and the same tiles, stepped by the physics world alone.
void BareSteps(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::PhysicsWorld world;
    AddBox(world, {0, -0.1f, 0}, {7.8f, 0.2f, 8.8f}, 0.7f);
    AddBox(world, {-3.65f, 3.5f, 0}, {0.5f, 7.4f, 8.8f}, 0.5f);
    AddBox(world, {3.65f, 3.5f, 0}, {0.5f, 7.4f, 8.8f}, 0.5f);
    AddBox(world, {0, 3.5f, 4.15f}, {6.8f, 7.4f, 0.5f}, 0.5f);
    AddBox(world, {0, 3.5f, -4.15f}, {6.8f, 7.4f, 0.5f}, 0.5f);
    for (int i = 0; i < kFallingTiles; ++i) {
      engine::BodyDesc tile;
      tile.shape = engine::BoxShape{{0.5f, 0.175f, 0.5f}};
      tile.scale = glm::vec3(0.9f);
      tile.friction = 0.6f;
      tile.linearDamping = 0.2f;
      tile.angularDamping = 1.5f;
      tile.pose.position = StartOf(i);
      world.CreateBody(tile);
    }
    state.ResumeTiming();
    for (int frame = 0; frame < kFallFrames; ++frame) world.Step(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * kFallFrames);
}
BENCHMARK(BareSteps)->Unit(benchmark::kMillisecond);

struct Drawing {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::FrameDrawer> drawer;
};

Drawing& Screen() {
  static Drawing drawing;
  return drawing;
}

// The settled sample pour, drawn again and again.
void DrawnFrame(benchmark::State& state) {
  StartScene();
  engine::scene::LoadScene("sample");
  for (int frame = 0; frame < 12 * 60; ++frame) engine::frame::Run(kFrame);
  engine::FrameDrawer& drawer = *Screen().drawer;
  for (auto _ : state) {
    drawer.Draw(kSize);
    drawer.Finish();
  }
  state.counters["draw_calls"] = drawer.Stats().drawCalls;
}
BENCHMARK(DrawnFrame)->Unit(benchmark::kMillisecond);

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
      // Aggregate rows may carry a spread instead of the count: keep the largest.
      if (run.counters.contains("draw_calls")) drawCalls_ = std::max(drawCalls_, double(run.counters.at("draw_calls")));
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    Ratio("SceneFrames", "BareSteps", 1.3);
    Ratio("DrawnFrame", "FourBlendedQuads", 3.0);
    Ratio("SavePart16K", "BareCipherAndSyncedWrite16K", 1.5);
    std::printf("%-40s %8.0f   (goal: at most 30)\n", "draw calls of the drawn frame", drawCalls_);
  }

 private:
  void Ratio(const std::string& measured, const std::string& baseline, double goal) const {
    double a = Time(measured), b = Time(baseline);
    if (a <= 0 || b <= 0) return;
    std::printf("%-40s %8.2f   (goal: at most %.1f)\n", (measured + " / " + baseline).c_str(), a / b, goal);
  }
  double Time(const std::string& name) const {
    for (const std::string& key : {name + "_median", name}) {
      if (auto found = times_.find(key); found != times_.end()) return found->second;
    }
    return 0;
  }

  std::map<std::string, double> times_;
  double drawCalls_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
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
