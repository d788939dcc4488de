/*
 * Turns note text into frequencies and a timeline. ParseNotes splits the text at whitespace, sends
 * the part before each token's first colon to ParsePitches and the part after it to ParseBeats,
 * and keeps a running beat, so notes follow one another without gaps. NoteFrequency does the pitch
 * arithmetic and serves single notes too. Faults throw SynthError, so no partial list is returned.
 */
#include "note_names.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string>

namespace synth {

namespace {

constexpr double kA4 = 440.0;
constexpr int kA4Number = 69;

int LetterSemitone(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
  }
}

double ParseBeats(std::string_view text, std::string_view token) {
  double beats = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), beats);
  // The whole text must be a number, so 1x fails; the negated test turns NaN away too.
  if (error != std::errc() || end != text.data() + text.size() || !(beats > 0.0)) {
    throw SynthError(fmt::format("the note {} needs a number of beats above 0 after the colon", token));
  }
  return beats;
}

std::vector<double> ParsePitches(std::string_view text, double ownFrequency) {
  if (text == "r") return {};
  if (text == "x") return {ownFrequency};
  std::vector<double> frequencies;
  std::size_t start = 0;
  while (true) {
    std::size_t plus = text.find('+', start);
    // An empty part, as in C4+, reaches NoteFrequency as an empty name and throws.
    frequencies.push_back(NoteFrequency(text.substr(start, plus == std::string_view::npos ? plus : plus - start)));
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  return frequencies;
}

}  // namespace

double NoteFrequency(std::string_view name) {
  std::string_view rest = name;
  int semitone = rest.empty() ? -1 : LetterSemitone(rest.front());
  // Tested before the accidental, because Cb brings the semitone to a valid -1: Cb4 is number 59,
  // the same as B3.
  if (semitone < 0) throw SynthError(fmt::format("{} is not a note: it starts with a letter from A to G", name));
  rest.remove_prefix(1);
  if (!rest.empty() && (rest.front() == '#' || rest.front() == 'b')) {
    semitone += rest.front() == '#' ? 1 : -1;
    rest.remove_prefix(1);
  }
  int octave = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
  if (rest.empty() || error != std::errc() || end != rest.data() + rest.size() || octave < 0 || octave > 9) {
    throw SynthError(fmt::format("{} is not a note: it ends with an octave from 0 to 9", name));
  }
  // C4 gives 12 * 5 + 0 = 60, nine semitones below A4, so 440 * 2^(-9/12) is about 261.6 Hz.
  int number = 12 * (octave + 1) + semitone;
  return kA4 * std::pow(2.0, (number - kA4Number) / 12.0);
}

std::vector<Note> ParseNotes(std::string_view text, double ownFrequency) {
  std::vector<Note> notes;
  double beat = 0.0;
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t start = text.find_first_not_of(" \t\r\n", position);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t\r\n", start);
    std::string_view token = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    position = start + token.size();
    if (token == "|") continue;
    std::size_t colon = token.find(':');
    if (colon == std::string_view::npos) throw SynthError(fmt::format("the note {} has no :BEATS", token));
    Note note;
    note.frequencies = ParsePitches(token.substr(0, colon), ownFrequency);
    note.beat = beat;
    note.beats = ParseBeats(token.substr(colon + 1), token);
    // Rests move the beat on too: C5:1 r:0.5 E5:1 puts E5 at beat 1.5.
    beat += note.beats;
    notes.push_back(std::move(note));
  }
  return notes;
}

}  // namespace synth
