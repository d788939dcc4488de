/*
 * Plays vibration patterns through an output that is opened on the first request and kept in one
 * shared state. PlayPattern stores the steps and starts the first, and each Update takes time off
 * the current step and starts those that are due. While a pattern is playing the output is never
 * null, which lets the stepping code use it unchecked.
 */
#include "engine/device/haptics.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The first rumbling haptic device SDL knows of: a phone's motor, a pad's.
class SdlRumble final : public HapticOutput {
 public:
  explicit SdlRumble(SDL_Haptic* haptic) : haptic_(haptic) {}
  // Owns the open device and one hold on the haptic subsystem, which OpenDevice took; the device
  // is closed before the subsystem is let go.
  ~SdlRumble() override {
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Rumble(float amplitude, float seconds) override {
    auto length = SaturatingCast<Uint32>(static_cast<double>(seconds) * 1000.0 + 0.5);
    if (SDL_HapticRumblePlay(haptic_, std::clamp(amplitude, 0.f, 1.f), length) != 0) {
      LogWarning("The haptic device did not take a pulse: {}", SDL_GetError());
    }
  }
  void Stop() override { SDL_HapticRumbleStop(haptic_); }

 private:
  SDL_Haptic* haptic_;
};

// Returns null when nothing can rumble, and each failure after the subsystem has started gives
// back what was opened so far.
std::unique_ptr<HapticOutput> OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    LogInfo("No haptics on this system ({}); vibration requests are ignored", SDL_GetError());
    return nullptr;
  }
  SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
  if (!haptic) {
    LogInfo("No haptic device; vibration requests are ignored");
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
  }
  std::string name = SDL_HapticName(0) ? SDL_HapticName(0) : "haptic device";
  if (SDL_HapticRumbleSupported(haptic) != SDL_TRUE || SDL_HapticRumbleInit(haptic) != 0) {
    LogInfo("The {} cannot rumble; vibration requests are ignored", name);
    SDL_HapticClose(haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
  }
  LogInfo("Vibration plays on the {}", name);
  return std::make_unique<SdlRumble>(haptic);
}

struct HapticState {
  bool looked = false;
  std::unique_ptr<HapticOutput> output;
  std::vector<HapticStep> steps;
  std::size_t next = 0;
  float left = 0;  // of the step playing
  bool playing = false;
};

HapticState& State() {
  static HapticState state;
  return state;
}

HapticOutput* Output() {
  HapticState& state = State();
  if (!state.looked) {
    // Set before the result is known, so a failed search is not repeated, nor its log line, until
    // Reset or SetOutput.
    state.looked = true;
    state.output = OpenDevice();
  }
  return state.output.get();
}

// Starts the steps due, carrying over the time the last one overran; stops the motor after the last.
void StartDueSteps() {
  HapticState& state = State();
  while (state.playing && state.left <= 0) {
    if (state.next >= state.steps.size()) {
      state.playing = false;
      state.output->Stop();
      return;
    }
    const HapticStep& step = state.steps[state.next++];
    // Added, not assigned: if a step overran by 0.03 s, left is -0.03 and a step of 0.2 s leaves
    // 0.17. A step of no length leaves it at or below zero, so the loop goes on to the next.
    state.left += std::max(step.seconds, 0.f);
    if (step.amplitude > 0 && step.seconds > 0) {
      state.output->Rumble(step.amplitude, step.seconds);
    } else {
      state.output->Stop();
    }
  }
}

}  // namespace

namespace haptics {

bool Available() { return Output() != nullptr; }

bool Pulse(float seconds, float amplitude) { return PlayPattern({{seconds, amplitude}}); }

bool PlayPattern(std::vector<HapticStep> steps) {
  if (!Output()) return false;
  HapticState& state = State();
  state.steps = std::move(steps);
  state.next = 0;
  // Drops any time left from the replaced pattern, so the first step starts at once.
  state.left = 0;
  state.playing = true;
  StartDueSteps();
  return true;
}

void Stop() {
  HapticState& state = State();
  if (!state.playing) return;
  state.playing = false;
  state.output->Stop();
}

bool Playing() { return State().playing; }

void Update(float realSeconds) {
  HapticState& state = State();
  if (!state.playing) return;
  state.left -= realSeconds;
  StartDueSteps();
}

void SetOutput(std::unique_ptr<HapticOutput> output) {
  // Stops and releases the old output first, since Reset also clears the state that the next lines
  // fill.
  Reset();
  State().looked = output != nullptr;
  State().output = std::move(output);
}

void Reset() {
  Stop();
  // Destroys the output, so the motor has to be stopped before this.
  State() = HapticState();
}

}  // namespace haptics
}  // namespace engine
