/*
 * Renders short JSON sound descriptions and checks the samples that come out, then the note
 * parser, the error messages and a WAV file written and read back. Render parses the text under
 * the file name test.json and renders it in one call; Loudest, LargestStep and Mean then boil the
 * 16-bit samples down to one figure to compare. LargestStep across the seam and Mean need a sound
 * that has frames. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/wav_file.h"
#include "note_names.h"
#include "sound_description_file.h"
#include "sound_renderer.h"
#include "wav_writer.h"

namespace synth {
namespace {

PcmSound Render(std::string_view json) { return RenderSound(ParseSoundDescription(json, "test.json")); }

int Loudest(const PcmSound& sound) {
  int loudest = 0;
  // The sample is widened to int before abs, so -32768 gives 32768, which 16 bits cannot hold.
  for (std::int16_t sample : sound.samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  return loudest;
}

// The largest jump between neighbouring frames of one channel, across the loop's seam too when asked.
int LargestStep(const PcmSound& sound, int channel, bool acrossSeam) {
  int largest = 0;
  // Samples are interleaved: with 2 channels, frame 3 of channel 1 is sample 3 * 2 + 1 = 7.
  auto at = [&](std::int64_t frame) { return static_cast<int>(sound.samples[frame * sound.channels + channel]); };
  for (std::int64_t i = 1; i < sound.Frames(); ++i) largest = std::max(largest, std::abs(at(i) - at(i - 1)));
  // A loop plays its first frame straight after its last, so a click at the seam shows as a large
  // jump between those two.
  if (acrossSeam) largest = std::max(largest, std::abs(at(0) - at(sound.Frames() - 1)));
  return largest;
}

// The average sample as a fraction of full scale; a constant offset from zero shows up here.
// Stereo channels are lumped together.
double Mean(const PcmSound& sound) {
  double sum = 0.0;
  for (std::int16_t sample : sound.samples) sum += sample;
  return sum / static_cast<double>(sound.samples.size()) / 32768.0;
}

TEST(SoundSynthesisTest, AOneShotLastsThroughItsReleaseAndNeverClips) {
  // Three full-volume squares and a sine would sum far past full scale.
  PcmSound sound = Render(R"({"layers": [
    {"wave": "square", "note": "A4", "volume": 10, "length": 0.1, "envelope": {"release": 0.05}},
    {"wave": "square", "note": "C#5", "volume": 10, "length": 0.1, "envelope": {"release": 0.05}},
    {"wave": "square", "note": "E5", "volume": 10, "length": 0.1, "envelope": {"release": 0.05}},
    {"wave": "sine", "frequency": 110, "start": 0.2, "length": 0.1, "envelope": {"release": 0.2}}]})");
  EXPECT_EQ(sound.sampleRate, 44100);
  EXPECT_EQ(sound.channels, 1);
  // The sine ends last: start 0.2 + length 0.1 + release 0.2 = 0.5 seconds, or 22050 frames. The
  // upper bound leaves 882 frames to spare.
  EXPECT_GE(sound.Frames(), 0.5 * 44100);
  EXPECT_LE(sound.Frames(), 0.52 * 44100);
  // -1 dB is a factor of 10^(-1/20), about 0.891, so the loudest sample must be near 29204 however
  // high the layers sum.
  EXPECT_NEAR(Loudest(sound), 32767 * std::pow(10.0, -1.0 / 20), 1.0) << "the default peak is -1 dBFS";
  EXPECT_EQ(sound.samples.front(), 0);
  EXPECT_LE(std::abs(sound.samples.back()), 1);

  // 0.25 * 44100 = 11025 frames, though the layer alone would run for a second.
  EXPECT_EQ(Render(R"({"seconds": 0.25, "layers": [{"length": 1}]})").Frames(), 11025) << "a set length cuts";
  PcmSound echoed = Render(R"({"layers": [{"length": 0.1}], "echo": {"delay": 0.1, "feedback": 0.5, "mix": 0.5}})");
  EXPECT_GT(echoed.Frames(), 0.9 * 44100) << "the echo's tail runs until it is inaudible";
}

TEST(SoundSynthesisTest, RendersTheSameEveryTime) {
  constexpr std::string_view kNoise = R"({"layers": [{"wave": "noise", "length": 0.1, "unison": 3, "seed": 9}]})";
  // Two separate renders must match sample for sample, so the noise has to come from the
  // description and not from a clock or from state left by the last render.
  EXPECT_EQ(Render(kNoise).samples, Render(kNoise).samples);
  EXPECT_NE(Render(kNoise).samples, Render(R"({"layers": [{"wave": "noise", "length": 0.1, "seed": 8}]})").samples);
}

TEST(SoundSynthesisTest, ATuneIsOneSeamlessLoop) {
  // The last note's long release must come round into the first beat, which is otherwise a rest.
  PcmSound sound = Render(R"({"peak": -3, "tune": {"tempo": 120, "beats": 4, "tracks": [
    {"instrument": {"wave": "triangle", "envelope": {"attack": 0.01, "release": 0.6}},
     "notes": ["r:1 C5:1", "E5+G5:1 A4:1"]}]},
    "echo": {"delay": 0.25, "feedback": 0.4, "mix": 0.3}})");
  // Four beats at 120 a minute last 2 seconds, so the loop is exactly 88200 frames, with nothing
  // added for the release or the echo.
  ASSERT_EQ(sound.Frames(), 2 * 44100);
  // Frame 100 is about 2 ms in, during the opening rest, so what sounds there has come round from
  // the end.
  EXPECT_GT(std::abs(sound.samples[100]), 100);
  // The seam may jump no further than the wave itself does elsewhere in the loop.
  EXPECT_LE(LargestStep(sound, 0, true), LargestStep(sound, 0, false));
  EXPECT_NEAR(Loudest(sound), 32767 * std::pow(10.0, -3.0 / 20), 1.0);
}

TEST(SoundSynthesisTest, LeavesNoOffsetAndPansIntoStereo) {
  PcmSound lopsided = Render(R"({"layers": [{"wave": "square", "duty": 0.2, "length": 0.5}]})");
  // A square between 1 and -1 at duty 0.2 would average 0.6 away from zero, so a mean this small
  // shows that the offset was taken out.
  EXPECT_LT(std::abs(Mean(lopsided)), 0.002);
  PcmSound panned = Render(R"({"layers": [{"wave": "saw", "length": 0.2, "pan": 0.5}]})");
  ASSERT_EQ(panned.channels, 2);
  double left = 0.0;
  double right = 0.0;
  // Left and right samples alternate, so the loop moves on by two.
  for (std::size_t i = 0; i + 1 < panned.samples.size(); i += 2) {
    left += std::abs(panned.samples[i]);
    right += std::abs(panned.samples[i + 1]);
  }
  EXPECT_NEAR(left / right, 0.5, 0.01);
}

TEST(SoundSynthesisTest, ReadsNotesByName) {
  EXPECT_DOUBLE_EQ(NoteFrequency("A4"), 440.0);
  EXPECT_NEAR(NoteFrequency("C4"), 261.626, 1e-3);
  EXPECT_NEAR(NoteFrequency("F#3"), 184.997, 1e-3);
  EXPECT_DOUBLE_EQ(NoteFrequency("Bb5"), NoteFrequency("A#5"));
  // The bar and the line break separate notes like blanks, and x takes the pitch passed as the
  // second argument. Beats add up: the chord fills 0 to 1.5, the rest 1.5 to 2, and x starts at 2.
  std::vector<Note> notes = ParseNotes("C4+E4:1.5 | r:0.5\n x:2", 99.0);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].frequencies.size(), 2u);
  EXPECT_TRUE(notes[1].frequencies.empty());
  EXPECT_EQ(notes[1].beat, 1.5);
  EXPECT_EQ(notes[2].frequencies, std::vector{99.0});
  EXPECT_EQ(notes[2].beat, 2.0);
  // In order: an unknown letter, no octave, a two-digit octave, no length, a zero length, a length
  // that is no number, and a chord with an empty second note.
  for (std::string_view bad : {"H4:1", "C:1", "C10:1", "C4", "C4:0", "C4:fast", "C4+:1"}) {
    EXPECT_THROW(ParseNotes(bad, 99.0), SynthError) << bad;
  }
}

TEST(SoundSynthesisTest, ReportsTheFileAndPlaceOfAFault) {
  struct Case {
    std::string json;
    std::string message;
  };
  // Places are paths of keys and zero-based indexes. In the beat case C4 takes 1 beat and D4 takes
  // 2, so the notes reach beat 3 in a tune of 2.
  std::vector<Case> cases = {
      {R"({"layers": [{"volum": 1}]})", "test.json: /layers/0/volum: unknown field"},
      {R"({"layers": [{"wave": "pulse"}]})", "/layers/0/wave: unknown wave pulse"},
      {R"({"layers": [{"envelope": {"sustain": 2}}]})", "/layers/0/envelope/sustain: expected a number from 0 to 1"},
      {R"({"layers": [{"filter": {"cutoff": 500}}]})", "/layers/0/filter: a filter needs a type"},
      {R"({"layers": [{"note": "Q4"}]})", "/layers/0/note: Q4 is not a note"},
      {R"({"tune": {"beats": 2, "tracks": [{"notes": "C4:1 D4:2"}]}})",
       "/tune/tracks/0/notes: the notes run to beat 3"},
      {R"({"tune": {"tracks": [{"notes": "C4"}]}})", "/tune/tracks/0/notes: the note C4 has no :BEATS"},
      {R"({"echo": {"delay": 0.1}})", "/: a sound needs layers or a tune"},
      {R"({"layers": )", "test.json: "},
  };
  for (const Case& c : cases) {
    try {
      ParseSoundDescription(c.json, "test.json");
      // Reached when nothing was thrown; it records the failure and lets the other cases run.
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const SynthError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(SoundSynthesisTest, WritesWaveFilesTheEngineReads) {
  // Even a pan fully to the left makes the sound stereo. The rate differs from the default, so a
  // header with fixed values would fail below.
  PcmSound sound = Render(R"({"sampleRate": 22050, "layers": [{"length": 0.05, "pan": -1}]})");
  std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "sound_synthesis_test.wav";
  WriteWav(file, sound);
  std::shared_ptr<const engine::AudioClip> clip = engine::LoadWavClip(file);
  std::filesystem::remove(file);
  EXPECT_EQ(clip->SampleRate(), 22050);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_TRUE(std::ranges::equal(clip->Samples(), sound.samples));
}

}  // namespace
}  // namespace synth
