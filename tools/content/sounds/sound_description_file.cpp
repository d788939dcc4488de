/*
 * Turns JSON text into a SoundDescription, checking as it goes. ParseSoundDescription wraps the
 * root in a Field, and the Read functions walk down through child Fields, which carry their path
 * for messages. Object readers refuse unknown members, ReadTone leaving that to its callers, then
 * start from the struct's defaults and overwrite what is present. Note names and note text go to
 * NoteFrequency and ParseNotes, whose errors are raised again with the field's path.
 * LoadSoundDescription merely supplies the text and the file name.
 */
#include "sound_description_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>

#include "note_names.h"

namespace synth {

namespace {

using Json = nlohmann::ordered_json;

// As a maximum it means no upper limit, and Number then leaves the limit out of its message.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A value and where it sits, for messages.
class Field {
 public:
  // The value and the file name are borrowed, so the parsed tree and the name must outlive the
  // Field; the path is owned, as children build longer ones.
  Field(const Json& value, std::string_view file, std::string path) : value_(value), file_(file), path_(path) {}

  const Json& Value() const { return value_; }

  [[noreturn]] void Fail(std::string_view message) const {
    // The root's path is empty and is shown as /.
    throw SynthError(fmt::format("{}: {}: {}", file_, path_.empty() ? "/" : path_, message));
  }

  // Fails on any member outside the lists.
  void ExpectObject(std::initializer_list<std::string_view> members,
                    std::initializer_list<std::string_view> more = {}) const {
    if (!value_.is_object()) Fail("expected an object");
    for (const auto& [key, member] : value_.items()) {
      if (std::ranges::find(members, key) == members.end() && std::ranges::find(more, key) == more.end()) {
        // The message points at the member itself: a misspelt atack in the first layer's envelope
        // is reported at /layers/0/envelope/atack.
        Member(key).Fail("unknown field");
      }
    }
  }

  bool Has(std::string_view key) const { return value_.contains(key); }
  Field Member(std::string_view key) const {
    // A missing key throws the JSON library's own exception rather than SynthError, so callers
    // test Has first.
    return Field(value_.at(std::string(key)), file_, path_ + "/" + std::string(key));
  }
  Field Item(std::size_t index) const { return Field(value_[index], file_, fmt::format("{}/{}", path_, index)); }

  double Number(double min, double max) const {
    // The type is tested first, as reading text as a double would throw a JSON error without the
    // path. Both limits are themselves allowed values.
    if (!value_.is_number() || value_.get<double>() < min || value_.get<double>() > max) {
      Fail(max == kInfinity ? fmt::format("expected a number from {}", min)
                            : fmt::format("expected a number from {} to {}", min, max));
    }
    return value_.get<double>();
  }

  std::string Text() const {
    if (!value_.is_string()) Fail("expected text");
    return value_.get<std::string>();
  }

  bool Bool() const {
    if (!value_.is_boolean()) Fail("expected true or false");
    return value_.get<bool>();
  }

  // Reads the member into target when present.
  void Read(std::string_view key, double& target, double min, double max = kInfinity) const {
    // An absent member leaves the default in target; a null one counts as present and fails in
    // Number.
    if (Has(key)) target = Member(key).Number(min, max);
  }

 private:
  const Json& value_;
  std::string_view file_;
  std::string path_;
};

Wave ReadWave(const Field& field) {
  std::string name = field.Text();
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "triangle") return Wave::Triangle;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  field.Fail(fmt::format("unknown wave {}; expected sine, square, triangle, saw or noise", name));
}

FilterKind ReadFilterKind(const Field& field) {
  std::string name = field.Text();
  if (name == "lowpass") return FilterKind::Lowpass;
  if (name == "highpass") return FilterKind::Highpass;
  if (name == "bandpass") return FilterKind::Bandpass;
  field.Fail(fmt::format("unknown filter {}; expected lowpass, highpass or bandpass", name));
}

Envelope ReadEnvelope(const Field& field) {
  field.ExpectObject({"attack", "decay", "sustain", "release"});
  Envelope envelope;
  field.Read("attack", envelope.attack, 0.0, 10.0);
  field.Read("decay", envelope.decay, 0.0, 10.0);
  field.Read("sustain", envelope.sustain, 0.0, 1.0);
  field.Read("release", envelope.release, 0.0, 10.0);
  return envelope;
}

Filter ReadFilter(const Field& field) {
  field.ExpectObject({"type", "cutoff", "cutoffEnd", "resonance"});
  Filter filter;
  // The default kind is None, so a missing type is refused rather than read as no filter.
  if (!field.Has("type")) field.Fail("a filter needs a type");
  filter.kind = ReadFilterKind(field.Member("type"));
  field.Read("cutoff", filter.cutoff, 10.0, 40000.0);
  if (field.Has("cutoffEnd")) filter.cutoffEnd = field.Member("cutoffEnd").Number(10.0, 40000.0);
  field.Read("resonance", filter.resonance, 0.3, 20.0);
  return filter;
}

Sweep ReadSweep(const Field& field) {
  field.ExpectObject({"semitones", "seconds"});
  Sweep sweep;
  field.Read("semitones", sweep.semitones, -96.0, 96.0);
  if (field.Has("seconds")) sweep.seconds = field.Member("seconds").Number(0.0, 60.0);
  return sweep;
}

Vibrato ReadVibrato(const Field& field) {
  field.ExpectObject({"rate", "depth"});
  Vibrato vibrato;
  field.Read("rate", vibrato.rate, 0.0, 50.0);
  field.Read("depth", vibrato.depth, 0.0, 12.0);
  return vibrato;
}

Steps ReadSteps(const Field& field) {
  field.ExpectObject({"semitones", "seconds", "repeat"});
  Steps steps;
  // Has comes first, since Member throws on a missing key; an empty list passes and leaves no
  // steps.
  if (!field.Has("semitones") || !field.Member("semitones").Value().is_array()) {
    field.Fail("steps need a list of semitones");
  }
  Field semitones = field.Member("semitones");
  for (std::size_t i = 0; i < semitones.Value().size(); ++i) {
    steps.semitones.push_back(semitones.Item(i).Number(-96.0, 96.0));
  }
  field.Read("seconds", steps.seconds, 0.001, 60.0);
  if (field.Has("repeat")) steps.repeat = field.Member("repeat").Bool();
  return steps;
}

// The members a tone understands; layers add their own.
constexpr std::initializer_list<std::string_view> kToneMembers = {"wave",     "frequency", "note",  "volume",  "duty",
                                                                  "envelope", "filter",    "sweep", "vibrato", "unison",
                                                                  "detune",   "pan",       "seed"};

// The caller runs ExpectObject, because a layer allows more members in the same object than an
// instrument does.
Tone ReadTone(const Field& field) {
  Tone tone;
  if (field.Has("wave")) tone.wave = ReadWave(field.Member("wave"));
  field.Read("frequency", tone.frequency, 1.0, 20000.0);
  // Read after frequency, so a note wins when both are given: note A4 beside frequency 300 gives
  // 440.
  if (field.Has("note")) {
    try {
      tone.frequency = NoteFrequency(field.Member("note").Text());
    } catch (const SynthError& error) {
      field.Member("note").Fail(error.what());
    }
  }
  field.Read("volume", tone.volume, 0.0, 10.0);
  field.Read("duty", tone.duty, 0.05, 0.95);
  if (field.Has("envelope")) tone.envelope = ReadEnvelope(field.Member("envelope"));
  if (field.Has("filter")) tone.filter = ReadFilter(field.Member("filter"));
  if (field.Has("sweep")) tone.sweep = ReadSweep(field.Member("sweep"));
  if (field.Has("vibrato")) tone.vibrato = ReadVibrato(field.Member("vibrato"));
  // Read as a double for the shared range check, then cut to a whole number: 2.9 becomes 2.
  double unison = tone.unison;
  field.Read("unison", unison, 1.0, 8.0);
  tone.unison = static_cast<int>(unison);
  field.Read("detune", tone.detune, 0.0, 100.0);
  field.Read("pan", tone.pan, -1.0, 1.0);
  // A double holds each 32-bit integer exactly, and the limit is the largest uint32_t, so the cast
  // cannot overflow.
  double seed = tone.seed;
  field.Read("seed", seed, 1.0, 4294967295.0);
  tone.seed = static_cast<std::uint32_t>(seed);
  return tone;
}

Layer ReadLayer(const Field& field) {
  field.ExpectObject(kToneMembers, {"start", "length", "steps"});
  Layer layer;
  // The tone's members sit beside start and length in the layer's own object, so the same field is
  // passed on.
  layer.tone = ReadTone(field);
  field.Read("start", layer.start, 0.0, 60.0);
  field.Read("length", layer.length, 0.0, 60.0);
  if (field.Has("steps")) layer.steps = ReadSteps(field.Member("steps"));
  return layer;
}

std::string ReadNoteText(const Field& field) {
  if (!field.Value().is_array()) return field.Text();
  std::string text;
  // The space keeps the last token of one string apart from the first of the next: C4:1 and E4:1
  // join as two tokens, not as C4:1E4:1.
  for (std::size_t i = 0; i < field.Value().size(); ++i) text += field.Item(i).Text() + " ";
  return text;
}

Track ReadTrack(const Field& field) {
  field.ExpectObject({"instrument", "notes", "gate", "transpose"});
  Track track;
  // Read before the notes, which need its frequency for x; without an instrument the default 440
  // serves.
  if (field.Has("instrument")) {
    Field instrument = field.Member("instrument");
    instrument.ExpectObject(kToneMembers);
    track.instrument = ReadTone(instrument);
  }
  field.Read("gate", track.gate, 0.05, 1.0);
  field.Read("transpose", track.transpose, -48.0, 48.0);
  if (!field.Has("notes")) field.Fail("a track needs notes");
  try {
    track.notes = ParseNotes(ReadNoteText(field.Member("notes")), track.instrument.frequency);
  } catch (const SynthError& error) {
    field.Member("notes").Fail(error.what());
  }
  return track;
}

Tune ReadTune(const Field& field) {
  field.ExpectObject({"tempo", "beats", "tracks"});
  Tune tune;
  field.Read("tempo", tune.tempo, 20.0, 400.0);
  field.Read("beats", tune.beats, 1.0, 1024.0);
  if (!field.Has("tracks") || !field.Member("tracks").Value().is_array()) field.Fail("a tune needs a list of tracks");
  Field tracks = field.Member("tracks");
  for (std::size_t i = 0; i < tracks.Value().size(); ++i) {
    Field track = tracks.Item(i);
    tune.tracks.push_back(ReadTrack(track));
    const Note* last = tune.tracks.back().notes.empty() ? nullptr : &tune.tracks.back().notes.back();
    // Notes follow one another, so the last one's end is the track's end. The 1e-9 absorbs
    // rounding when fractional beats are summed; five one-beat notes in a four-beat tune end at 5
    // and fail.
    if (last != nullptr && last->beat + last->beats > tune.beats + 1e-9) {
      track.Member("notes").Fail(
          fmt::format("the notes run to beat {}, past the tune's {}", last->beat + last->beats, tune.beats));
    }
  }
  return tune;
}

Echo ReadEcho(const Field& field) {
  field.ExpectObject({"delay", "feedback", "mix"});
  Echo echo;
  field.Read("delay", echo.delay, 0.0, 5.0);
  field.Read("feedback", echo.feedback, 0.0, 0.95);
  field.Read("mix", echo.mix, 0.0, 1.0);
  return echo;
}

}  // namespace

SoundDescription ParseSoundDescription(std::string_view json, std::string_view fileName) {
  Json root;
  try {
    // A syntax error has no field path yet, so it is rethrown with the file name alone.
    root = Json::parse(json);
  } catch (const Json::parse_error& error) {
    throw SynthError(fmt::format("{}: {}", fileName, error.what()));
  }
  // root stays in scope until the description is complete, as the Fields below refer into it.
  Field field(root, fileName, "");
  field.ExpectObject({"sampleRate", "seconds", "peak", "layers", "tune", "echo"});
  SoundDescription description;
  double rate = description.sampleRate;
  field.Read("sampleRate", rate, 8000.0, 96000.0);
  description.sampleRate = static_cast<int>(rate);
  if (field.Has("seconds")) description.seconds = field.Member("seconds").Number(0.001, 120.0);
  field.Read("peak", description.peak, -60.0, -0.1);
  if (field.Has("layers")) {
    Field layers = field.Member("layers");
    if (!layers.Value().is_array()) layers.Fail("expected a list of layers");
    for (std::size_t i = 0; i < layers.Value().size(); ++i) description.layers.push_back(ReadLayer(layers.Item(i)));
  }
  if (field.Has("tune")) description.tune = ReadTune(field.Member("tune"));
  if (field.Has("echo")) description.echo = ReadEcho(field.Member("echo"));
  // An empty layers list counts as no layers; a tune with an empty track list passes here.
  if (description.layers.empty() && !description.tune) field.Fail("a sound needs layers or a tune");
  return description;
}

SoundDescription LoadSoundDescription(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw SynthError(fmt::format("Cannot open {}", file.string()));
  std::ostringstream text;
  text << stream.rdbuf();
  // Messages carry the bare file name, without its directories.
  return ParseSoundDescription(text.str(), file.filename().string());
}

}  // namespace synth
