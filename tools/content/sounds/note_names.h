#pragma once

#include <string_view>
#include <vector>

#include "sound_description.h"

namespace synth {

// The frequency of a note such as "A4" (440 Hz), "F#3" or "Bb5", in equal temperament.
double NoteFrequency(std::string_view name);

// Reads notes written as PITCHES:BEATS tokens, for example "C5:1 E5+G5:0.5 r:0.5 x:1 | G4:2". PITCHES is a note,
// several joined by "+", "r" for a rest, or "x" for the instrument's own frequency (a drum hit). A "|" marks a bar
// and means nothing. Throws SynthError naming the faulty token.
std::vector<Note> ParseNotes(std::string_view text, double ownFrequency);

}  // namespace synth
