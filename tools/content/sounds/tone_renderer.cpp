/*
 * Turns one sounding of a tone into samples added to a mix buffer. RenderTone works out the frame
 * range from the start and the envelope's length, then for each frame sums the pitch offsets in
 * semitones, runs the detuned oscillators at that pitch, averages them, filters the average and
 * scales it by envelope and pan. The filter is made afresh per sounding and keeps its state
 * between frames, so frames must be computed in order from the first.
 */
#include "tone_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "envelope.h"
#include "oscillator.h"
#include "state_variable_filter.h"

namespace synth {

namespace {

// Saturates, so no length or start, however wild, overflows a frame count.
std::int64_t ToFrames(double seconds, double rate) {
  constexpr double kMostFrames = 1e10;
  double frames = std::round(seconds * rate);
  // Written as a negation so that NaN also gives 0.
  if (!(frames > 0.0)) return 0;
  return static_cast<std::int64_t>(std::min(frames, kMostFrames));
}

double StepSemitones(const Steps* steps, double seconds) {
  if (steps == nullptr || steps->semitones.empty() || !(steps->seconds > 0.0)) return 0.0;
  auto count = static_cast<double>(steps->semitones.size());
  double index = std::floor(seconds / steps->seconds);
  // With three steps, index 4 plays step 1 when repeating and otherwise holds the last, step 2.
  index = steps->repeat ? std::fmod(index, count) : std::min(index, count - 1.0);
  return steps->semitones[static_cast<std::size_t>(index)];
}

double SweepSemitones(const Sweep& sweep, double seconds, double heldSeconds) {
  if (sweep.semitones == 0.0) return 0.0;
  // A sweep without its own length spans the held time; past its span it stays at the full offset,
  // through the release.
  double span = sweep.seconds.value_or(heldSeconds);
  double progress = span > 0.0 ? std::min(seconds / span, 1.0) : 1.0;
  return sweep.semitones * progress;
}

double Cutoff(const Filter& filter, double seconds, double heldSeconds) {
  if (!filter.cutoffEnd || !(heldSeconds > 0.0)) return filter.cutoff;
  double progress = std::min(seconds / heldSeconds, 1.0);
  // Moves by equal ratios, as pitch is heard: from 8000 to 2000 it passes 4000 halfway.
  return filter.cutoff * std::pow(*filter.cutoffEnd / filter.cutoff, progress);
}

// The oscillators of a tone, spread evenly in pitch across its detune and in phase across a cycle.
std::vector<std::pair<Oscillator, double>> MakeOscillators(const Tone& tone) {
  int count = std::clamp(tone.unison, 1, 8);
  std::vector<std::pair<Oscillator, double>> oscillators;
  for (int i = 0; i < count; ++i) {
    // Three voices get -0.5, 0 and 0.5, so a detune of 20 cents puts them at -10, 0 and +10; a
    // lone voice would divide by zero.
    double spread = count == 1 ? 0.0 : static_cast<double>(i) / (count - 1) - 0.5;
    double ratio = std::pow(2.0, tone.detune * spread / 1200.0);
    auto seed = static_cast<std::uint32_t>(tone.seed + 7919u * static_cast<std::uint32_t>(i));
    oscillators.emplace_back(Oscillator(tone.wave, tone.duty, seed, static_cast<double>(i) / count), ratio);
  }
  return oscillators;
}

}  // namespace

void RenderTone(const Tone& tone, const Sounding& sounding, MixBuffer& out) {
  const double rate = out.SampleRate();
  std::int64_t first = ToFrames(sounding.startSeconds, rate);
  std::int64_t frames = ToFrames(EnvelopeLength(tone.envelope, sounding.heldSeconds), rate);
  // What would fall past the end of a one-shot is dropped anyway.
  if (!out.Wraps()) frames = std::min(frames, std::max<std::int64_t>(out.Frames() - first, 0));
  std::vector<std::pair<Oscillator, double>> oscillators = MakeOscillators(tone);
  StateVariableFilter filter(tone.filter.kind, out.SampleRate());
  double pan = std::clamp(tone.pan, -1.0, 1.0);
  // Pan only lowers the far side: 0.5 gives the left half gain and the right full gain, 0 leaves
  // both full.
  double leftGain = tone.volume * std::min(1.0, 1.0 - pan);
  double rightGain = tone.volume * std::min(1.0, 1.0 + pan);
  for (std::int64_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / rate;
    double semitones = SweepSemitones(tone.sweep, t, sounding.heldSeconds) + StepSemitones(sounding.steps, t) +
                       tone.vibrato.depth * std::sin(2.0 * std::numbers::pi * tone.vibrato.rate * t);
    double frequency = sounding.frequency * std::pow(2.0, semitones / 12.0);
    double sample = 0.0;
    for (auto& [oscillator, ratio] : oscillators) sample += oscillator.Next(frequency * ratio / rate);
    sample /= static_cast<double>(oscillators.size());
    sample = filter.Process(sample, Cutoff(tone.filter, t, sounding.heldSeconds), tone.filter.resonance);
    double level = EnvelopeLevel(tone.envelope, t, sounding.heldSeconds);
    out.Add(first + i, sample * level * leftGain, sample * level * rightGain);
  }
}

double SoundingEnd(const Tone& tone, const Sounding& sounding) {
  return sounding.startSeconds + EnvelopeLength(tone.envelope, sounding.heldSeconds);
}

}  // namespace synth
