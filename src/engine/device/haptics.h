#pragma once

#include <memory>
#include <vector>

namespace engine {

// One step of a vibration pattern: a strength from 0 (a pause) to 1, held for a while.
struct HapticStep {
  float seconds = 0;
  float amplitude = 1;
};

// Where pulses go: the device's motor, or a stand-in.
class HapticOutput {
 public:
  virtual ~HapticOutput() = default;
  // Runs the motor at this strength for this long, in place of what it was doing.
  virtual void Rumble(float amplitude, float seconds) = 0;
  virtual void Stop() = 0;
};

// The device's vibration. The first request looks for a haptic device; without one every request does nothing,
// returns false, and the log says so once. A pattern plays step after step as the frame loop calls Update.
namespace haptics {

bool Available();
// One pulse; false when there is no device to play it.
bool Pulse(float seconds, float amplitude = 1);
// Replaces whatever pattern was playing; false when there is no device to play it.
bool PlayPattern(std::vector<HapticStep> steps);
void Stop();
bool Playing();
// Moves the pattern on by this much real time.
void Update(float realSeconds);

// Sends pulses to a stand-in in place of the device; null looks for the device again.
void SetOutput(std::unique_ptr<HapticOutput> output);
// Lets go of the device and forgets the pattern; the next request looks again.
void Reset();

}  // namespace haptics
}  // namespace engine
