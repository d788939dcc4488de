#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/load_context.h"

namespace engine {

// One language the player can choose: its code ("en"), which names its term file, and its name as shown to the
// player, written in that language.
struct Language {
  std::string code;
  std::string name;
};

// The languages offered, in display order, and the one whose texts stand in for any a language lacks.
struct LanguageList {
  std::vector<Language> languages;
  std::string fallback;

  const Language* Find(std::string_view code) const;

  // From {"fallback": "en", "languages": [{"code": "en", "name": "English"}, ...]}; throws LoadError naming the
  // place of a fault.
  static LanguageList Read(const Value& json, LoadContext& context);
};

}  // namespace engine
