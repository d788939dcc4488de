// Times a level frame of 150 tiles against four full-screen blended quads on the same rasteriser, and prints
// their ratio. Runs offscreen. Steadier figures on a shared machine:
//   render_benchmark --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "pile_scene.h"

namespace {

constexpr glm::ivec2 kSize{540, 960};

struct Bench {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<tools::PileScene> scene;
  engine::TextureId cloud;
};

Bench& State() {
  static Bench bench;
  return bench;
}

void RenderRepeatedly(benchmark::State& state, const engine::Frame& frame) {
  engine::Renderer& renderer = *State().renderer;
  for (auto _ : state) {
    renderer.Render(frame);
    renderer.Finish();
  }
  state.counters["draw_calls"] = renderer.Stats().drawCalls;
}

// A settled pile: its shadows are drawn once and kept.
void TileFrame(benchmark::State& state) {
  engine::Frame frame = State().scene->MakeFrame(kSize, state.range(0) != 0);
  RenderRepeatedly(state, frame);
}
BENCHMARK(TileFrame)->ArgName("ui")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One tile in flight: the shadow map is drawn again every frame.
void MovingTileFrame(benchmark::State& state) {
  engine::Frame frame = State().scene->MakeFrame(kSize, state.range(0) != 0);
  engine::Renderer& renderer = *State().renderer;
  glm::mat4& flying = frame.meshes.back().transform;
  float step = 0;
  for (auto _ : state) {
    flying[3].y = 3 + std::sin(step += 0.1f);
    renderer.Render(frame);
    renderer.Finish();
  }
  state.counters["draw_calls"] = renderer.Stats().drawCalls;
}
BENCHMARK(MovingTileFrame)->ArgName("ui")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void FourBlendedQuads(benchmark::State& state) {
  engine::Frame frame;
  frame.viewportSize = kSize;
  frame.canvas.Reset(kSize);
  for (int i = 0; i < 4; ++i) {
    frame.canvas.AddQuad({.texture = State().cloud, .max = glm::vec2(kSize), .color = {1, 1, 1, 0.5f}});
  }
  RenderRepeatedly(state, frame);
}
BENCHMARK(FourBlendedQuads)->Unit(benchmark::kMillisecond);

// Prints the ratio of the two after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double quads = Time("FourBlendedQuads");
    for (const char* name : {"TileFrame/ui:0", "TileFrame/ui:1", "MovingTileFrame/ui:0", "MovingTileFrame/ui:1"}) {
      const double tiles = Time(name);
      if (tiles > 0 && quads > 0) std::printf("%s / FourBlendedQuads = %.2f\n", name, tiles / quads);
    }
  }

  // With repetitions, the median: the machine may be busy with other work now and then.
  double Time(const std::string& name) const {
    for (const std::string& key : {name + "_median", name}) {
      const auto found = times_.find(key);
      if (found != times_.end()) return found->second;
    }
    return 0;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench& bench = State();
  bench.window = engine::Window::Open({.size = kSize, .offscreen = true, .vsync = false});
  bench.renderer = std::make_unique<engine::Renderer>();
  bench.scene = std::make_unique<tools::PileScene>(*bench.renderer, 150, 7);
  bench.cloud = bench.renderer->CreateTexture(engine::Bitmap::Filled(64, 64, {200, 220, 255, 200}));
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bench.scene.reset();
  bench.renderer.reset();
  bench.window.reset();
  return 0;
}
