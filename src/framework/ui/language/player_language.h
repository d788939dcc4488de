#pragma once

#include <string>

namespace orvix {

// The player's language: the localisation's current language, kept in the profile so that a restart keeps it.
// Makes the code current and stores it; a code the game does not offer changes nothing and is not stored.
bool ApplyPlayerLanguage(const std::string& code);
// Makes the stored language current again, as after a restart. A profile that holds no offered code (a new one
// holds the language's name) takes the current language instead.
void RestorePlayerLanguage();

}  // namespace orvix
