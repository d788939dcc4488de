/*
 * Renders a description to 16-bit samples: RenderSound checks the limits, sizes a MixBuffer, has
 * RenderTone add each layer and note to it, and hands it to Finish. Finish works on the mix's own
 * channels in place, applying echo, offset removal and, for one-shots, an end fade, before it
 * measures the loudest sample and scales. A tune makes the buffer wrap, and that flag also tells
 * the later passes to treat the sound as a loop.
 */
#include "sound_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mix_buffer.h"
#include "tone_renderer.h"

namespace synth {

namespace {

constexpr double kMaxSeconds = 120.0;
constexpr double kTailPadSeconds = 0.01;
constexpr double kEndFadeSeconds = 0.01;
constexpr double kDcCutoff = 10.0;
constexpr double kEchoFloor = 0.001;  // -60 dB: an echo this faint counts as gone
constexpr double kHighestPeak = -0.1;

double SecondsPerBeat(const Tune& tune) { return 60.0 / tune.tempo; }

// Each note of a track, as the tone renderer wants it.
std::vector<Sounding> TrackSoundings(const Track& track, const Tune& tune) {
  std::vector<Sounding> soundings;
  // A chord becomes one Sounding per frequency with the same start, and a rest none; a transpose
  // of -12 halves the frequencies.
  double shift = std::pow(2.0, track.transpose / 12.0);
  for (const Note& note : track.notes) {
    for (double frequency : note.frequencies) {
      soundings.push_back(Sounding{frequency * shift, note.beat * SecondsPerBeat(tune),
                                   note.beats * SecondsPerBeat(tune) * std::clamp(track.gate, 0.05, 1.0)});
    }
  }
  return soundings;
}

Sounding LayerSounding(const Layer& layer) {
  // The Sounding points at the layer's steps, so the layer must outlive it.
  return Sounding{layer.tone.frequency, layer.start, layer.length, &layer.steps};
}

double EchoTail(const Echo& echo) {
  if (!(echo.delay > 0.0) || !(echo.mix > 0.0)) return 0.0;
  double feedback = std::clamp(echo.feedback, 0.0, 0.95);
  // Repeat n has the strength mix * feedback^(n-1). With mix 0.5 and feedback 0.5, log(0.002) /
  // log(0.5) is 8.97, so nine delays are kept; without feedback there is one repeat.
  double repeats = feedback > 0.0 ? std::ceil(std::log(kEchoFloor / echo.mix) / std::log(feedback)) : 1.0;
  return echo.delay * std::max(repeats, 1.0);
}

double OneShotSeconds(const SoundDescription& description) {
  // A given length wins even when layers run past it; the buffer then drops the rest.
  if (description.seconds) return *description.seconds;
  double end = 0.0;
  for (const Layer& layer : description.layers) end = std::max(end, SoundingEnd(layer.tone, LayerSounding(layer)));
  return end + EchoTail(description.echo) + kTailPadSeconds;
}

// Runs a stateful pass over a channel. Over a loop the pass runs twice and keeps the second, so the state at the
// seam is what the end of the loop left, and the loop stays seamless.
template <typename Pass>
void RunPass(std::vector<double>& channel, bool wraps, Pass pass) {
  if (wraps) {
    std::vector<double> warmUp = channel;
    pass(warmUp);
  }
  pass(channel);
}

void ApplyEcho(const Echo& echo, int rate, bool wraps, std::vector<double>& channel) {
  auto delay = static_cast<std::size_t>(std::llround(echo.delay * rate));
  if (delay == 0 || !(echo.mix > 0.0)) return;
  double feedback = std::clamp(echo.feedback, 0.0, 0.95);
  // The delay line and position live outside the pass, so a loop's second run starts with the
  // echoes of its end. Each slot is read before it is overwritten, so delayed is delay frames old.
  std::vector<double> line(delay);
  std::size_t position = 0;
  RunPass(channel, wraps, [&](std::vector<double>& samples) {
    for (double& sample : samples) {
      double delayed = line[position];
      line[position] = sample + feedback * delayed;
      position = (position + 1) % delay;
      sample += echo.mix * delayed;
    }
  });
}

void RemoveOffset(int rate, bool wraps, std::vector<double>& channel) {
  // Feeding back a little less than the whole last output lets a constant input decay to 0; at
  // 44100 Hz keep is about 0.9986.
  double keep = 1.0 - 2.0 * std::numbers::pi * kDcCutoff / rate;
  double lastIn = 0.0;
  double lastOut = 0.0;
  RunPass(channel, wraps, [&](std::vector<double>& samples) {
    for (double& sample : samples) {
      double out = sample - lastIn + keep * lastOut;
      lastIn = sample;
      lastOut = out;
      sample = out;
    }
  });
}

void FadeEnd(int rate, std::vector<double>& channel) {
  auto frames = std::min(channel.size(), static_cast<std::size_t>(kEndFadeSeconds * rate));
  // Counted from the end, so the last sample becomes exactly 0; at 44100 Hz 441 frames fade, or
  // the whole sound when shorter.
  for (std::size_t i = 0; i < frames; ++i) {
    double remaining = static_cast<double>(i) / static_cast<double>(frames);
    channel[channel.size() - 1 - i] *= remaining * remaining;
  }
}

bool IsPanned(const SoundDescription& description) {
  auto panned = [](const Tone& tone) { return tone.pan != 0.0; };
  bool layers = std::ranges::any_of(description.layers, [&](const Layer& layer) { return panned(layer.tone); });
  bool tracks = description.tune && std::ranges::any_of(description.tune->tracks,
                                                        [&](const Track& track) { return panned(track.instrument); });
  return layers || tracks;
}

std::int16_t Quantise(double sample) {
  // Clamping before the cast keeps a sample beyond full scale from wrapping round.
  double scaled = std::clamp(sample * 32767.0, -32767.0, 32767.0);
  return static_cast<std::int16_t>(std::lrint(scaled));
}

PcmSound Finish(MixBuffer& mix, const SoundDescription& description) {
  PcmSound sound;
  sound.sampleRate = mix.SampleRate();
  sound.channels = IsPanned(description) ? 2 : 1;
  std::vector<double>& left = mix.Left();
  std::vector<double>& right = mix.Right();
  if (sound.channels == 1) {
    // With nothing panned, the two sides are averaged into left, and right is ignored from here
    // on.
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = 0.5 * (left[i] + right[i]);
  }
  for (std::vector<double>* channel : {&left, &right}) {
    if (sound.channels == 1 && channel == &right) break;
    ApplyEcho(description.echo, mix.SampleRate(), mix.Wraps(), *channel);
    RemoveOffset(mix.SampleRate(), mix.Wraps(), *channel);
    if (!mix.Wraps()) FadeEnd(mix.SampleRate(), *channel);
  }
  double loudest = 0.0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    loudest = std::max({loudest, std::abs(left[i]), sound.channels == 2 ? std::abs(right[i]) : 0.0});
  }
  // One scale for both channels keeps their balance. A peak of -1 aims for 10^(-1/20), about 0.891
  // of full scale; silence gets 0 rather than a division by zero.
  double scale = loudest > 0.0 ? std::pow(10.0, std::min(description.peak, kHighestPeak) / 20.0) / loudest : 0.0;
  sound.samples.reserve(left.size() * static_cast<std::size_t>(sound.channels));
  for (std::size_t i = 0; i < left.size(); ++i) {
    sound.samples.push_back(Quantise(left[i] * scale));
    if (sound.channels == 2) sound.samples.push_back(Quantise(right[i] * scale));
  }
  return sound;
}

// The JSON reader limits these values too, but RenderSound also accepts a description built in
// code.
void CheckTune(const Tune& tune) {
  if (!(tune.tempo > 0.0) || !(tune.beats > 0.0)) throw SynthError("a tune needs a tempo and beats above 0");
  for (std::size_t i = 0; i < tune.tracks.size(); ++i) {
    const std::vector<Note>& notes = tune.tracks[i].notes;
    if (!notes.empty() && notes.back().beat + notes.back().beats > tune.beats + 1e-9) {
      throw SynthError(fmt::format("track {} runs to beat {}, past the tune's {} beats", i,
                                   notes.back().beat + notes.back().beats, tune.beats));
    }
  }
}

}  // namespace

PcmSound RenderSound(const SoundDescription& description) {
  if (description.sampleRate < 8000 || description.sampleRate > 96000) {
    throw SynthError(fmt::format("the sample rate {} is out of range", description.sampleRate));
  }
  // Checked before SecondsPerBeat divides by the tempo.
  if (description.tune) CheckTune(*description.tune);
  double seconds =
      description.tune ? description.tune->beats * SecondsPerBeat(*description.tune) : OneShotSeconds(description);
  if (!(seconds > 0.0) || seconds > kMaxSeconds) {
    throw SynthError(fmt::format("a sound of {} seconds is out of range", seconds));
  }
  // A tune of 16 beats at tempo 120 gives 8 seconds, 352800 frames at 44100 Hz; layers beside a
  // tune wrap round with it.
  MixBuffer mix(description.sampleRate, std::llround(seconds * description.sampleRate), description.tune.has_value());
  for (const Layer& layer : description.layers) RenderTone(layer.tone, LayerSounding(layer), mix);
  if (description.tune) {
    for (const Track& track : description.tune->tracks) {
      for (const Sounding& sounding : TrackSoundings(track, *description.tune)) {
        RenderTone(track.instrument, sounding, mix);
      }
    }
  }
  return Finish(mix, description);
}

}  // namespace synth
