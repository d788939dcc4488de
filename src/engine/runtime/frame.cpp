#include "engine/runtime/frame.h"

#include <memory>

#include "engine/animation/animator_description.h"
#include "engine/assets/asset_cache.h"
#include "engine/assets/content_files.h"
#include "engine/assets/sprite_atlases.h"
#include "engine/audio/audio_content.h"
#include "engine/audio/audio_system.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/immediate_drawing.h"
#include "engine/canvas/sprite_info.h"
#include "engine/canvas/text_metrics.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/process_reset.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/device/haptics.h"
#include "engine/device/plugin_bridge.h"
#include "engine/device/preferences.h"
#include "engine/locale/localization.h"
#include "engine/net/http_client.h"
#include "engine/physics/components/physics_scene.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/surfaces/register_surface_types.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

std::unique_ptr<HttpClient>& HttpSlot() {
  static std::unique_ptr<HttpClient> client;
  return client;
}

std::unique_ptr<AudioSystem>& AudioSlot() {
  static std::unique_ptr<AudioSystem> audio;
  return audio;
}

struct FixedClock {
  double accumulated = 0;
};

FixedClock& Fixed() {
  static FixedClock clock;
  return clock;
}

// The generator's seed until the app or a test sets one.
constexpr std::uint64_t kDefaultSeed = 0x5EED;

// Fixed steps follow scaled time, so a paused game stops its physics too; a long frame runs at most a few.
constexpr int kMaxFixedStepsPerFrame = 5;

void RunFixedSteps() {
  FixedClock& fixed = Fixed();
  fixed.accumulated += time::Delta();
  int steps = 0;
  while (fixed.accumulated >= time::kFixedDelta && steps < kMaxFixedStepsPerFrame) {
    fixed.accumulated -= time::kFixedDelta;
    ++steps;
    World::Get().RunFixedUpdates();
    PhysicsScene::Step();
  }
  if (steps == kMaxFixedStepsPerFrame) fixed.accumulated = 0;
}

}  // namespace

HttpClient& Http() {
  auto& client = HttpSlot();
  if (!client) client = std::make_unique<HttpClient>();
  return *client;
}

void StartAudio(AudioOutput output) {
  auto& audio = AudioSlot();
  audio = std::make_unique<AudioSystem>(output);
  audio->SetRandom([](float low, float high) { return random::Range(low, high); });
  std::optional<std::filesystem::path> mixer = content::Find("sounds/library/mixer.json");
  if (!mixer) {
    LogWarning("No sound library in the content folders; the game stays silent");
    return;
  }
  // Clips come from the content folders like everything else, so an overlay can replace one.
  auto findClip = [](std::string_view name) {
    std::string path = "sounds/" + std::string(name) + ".wav";
    return content::Find(path).value_or(std::filesystem::path(path));
  };
  try {
    LoadAudioContent(*audio, mixer->parent_path(), findClip);
  } catch (const std::exception& error) {
    // A broken sound file is a content fault like any other: reported once, and the game plays on silently.
    LogError("{}", error.what());
  }
}

AudioSystem& Audio() {
  if (!AudioSlot()) AudioSlot() = std::make_unique<AudioSystem>(AudioOutput::Silent);
  return *AudioSlot();
}

namespace frame {

void Run(double realSeconds) {
  time::Advance(realSeconds);
  immediate::Clear();
  RunPostedWork();
  if (HttpSlot()) HttpSlot()->Poll();
  World& world = World::Get();
  world.RunStarts();
  CanvasSystem::Get().Input().Process();
  RunFixedSteps();
  world.RunUpdates();
  scheduler::ResumeDue();
  Tweens::Get().Update(time::Delta(), time::RealDelta());
  world.RunLateUpdates();
  if (AudioSlot()) AudioSlot()->Update(time::RealDelta());
  haptics::Update(time::RealDelta());
  world.FinishFrame();
  CanvasSystem::Get().Update();
}

void ResetProcessState() {
  // First, so that the world's teardown tells no listener of an earlier run.
  ResetSurfaceState();
  World::Get().Reset();
  Tweens::Get().Reset();
  ForgetAnimatorDescriptions();
  CanvasSystem::Get().Reset();
  assets::UnloadAll();
  sprites::Forget();
  SetSpriteLookup({});
  SetTextMetrics(nullptr);
  scene::ForgetTemplates();
  Localization::Get().Reset();
  Preferences::ResetShared();
  ForgetNativeClasses();
  PhysicsScene::Reset();
  scheduler::Clear();
  // Waiters of cut-off requests hear of it now and may send again; those requests go the same way, so that no
  // client is left for the program's exit, when nothing it resumes could run safely.
  while (HttpSlot()) {
    std::unique_ptr<HttpClient> closing = std::move(HttpSlot());
    closing.reset();
  }
  AudioSlot().reset();
  haptics::Reset();
  time::Reset();
  Fixed() = {};
  DiscardPostedWork();
  random::Seed(kDefaultSeed);
  RunProcessResetSteps();
}

}  // namespace frame
}  // namespace engine
