#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace synth {

// A description that cannot be read, or cannot be rendered.
class SynthError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Seconds, and the sustain level as a fraction of the peak. Attack and release have floors, so nothing clicks.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;
};

enum class FilterKind { None, Lowpass, Highpass, Bandpass };

struct Filter {
  FilterKind kind = FilterKind::None;
  double cutoff = 1000.0;
  // When set, the cutoff glides there, exponentially, over the held part of the note.
  std::optional<double> cutoffEnd;
  double resonance = 0.707;
};

// A glide of the pitch, in semitones, over the given seconds (or the held part of the note).
struct Sweep {
  double semitones = 0.0;
  std::optional<double> seconds;
};

struct Vibrato {
  double rate = 0.0;   // Hz
  double depth = 0.0;  // semitones
};

// A sound source and its shaping, shared by one-shot layers and the instruments of a tune.
struct Tone {
  Wave wave = Wave::Sine;
  double frequency = 440.0;  // for layers, and for the "x" hits of a tune
  double volume = 1.0;
  double duty = 0.5;  // of a square wave
  Envelope envelope;
  Filter filter;
  Sweep sweep;
  Vibrato vibrato;
  int unison = 1;       // oscillators spread by detune
  double detune = 0.0;  // cents between the outermost oscillators
  double pan = 0.0;     // -1 left to 1 right
  std::uint32_t seed = 1;
};

// Pitch steps in semitones, each held for the same time: an arpeggio.
struct Steps {
  std::vector<double> semitones;
  double seconds = 0.1;
  bool repeat = false;
};

// One part of a one-shot sound: a tone held for a length from a start, then released.
struct Layer {
  Tone tone;
  double start = 0.0;
  double length = 0.1;
  Steps steps;
};

struct Echo {
  double delay = 0.0;  // seconds; 0 is no echo
  double feedback = 0.0;
  double mix = 0.0;
};

// Frequencies sounding together from a beat for some beats; none is a rest.
struct Note {
  std::vector<double> frequencies;
  double beat = 0.0;
  double beats = 1.0;
};

struct Track {
  Tone instrument;
  std::vector<Note> notes;
  double gate = 0.9;       // the held part of each note's beats
  double transpose = 0.0;  // semitones, so one line of notes can serve two instruments an octave apart
};

// A tune loops: its length is exactly its beats, and tails run on into its beginning.
struct Tune {
  double tempo = 120.0;  // beats a minute
  double beats = 16.0;
  std::vector<Track> tracks;
};

struct SoundDescription {
  int sampleRate = 44100;
  // The length of a one-shot sound; by default the last layer's release plus the echo's tail.
  std::optional<double> seconds;
  double peak = -1.0;  // dBFS the loudest sample is scaled to
  std::vector<Layer> layers;
  std::optional<Tune> tune;
  Echo echo;
};

}  // namespace synth
