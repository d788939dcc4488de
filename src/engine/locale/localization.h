#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/locale/language_list.h"
#include "engine/locale/term_parameters.h"
#include "engine/locale/term_table.h"

namespace engine {

// The player's language and the texts of every term in it. The languages are listed in
// content/locale/languages.json and each has a term file, content/locale/<code>.json.
//
// A term the current language lacks (or gives as empty) shows the fallback language's text; one that the fallback
// lacks too shows the term itself, so a missing text is visible on screen but never breaks it. Either case is
// logged as a warning once per language and term. Main thread only.
class Localization {
 public:
  static Localization& Get();

  // Reads the language list and every language's term file. Throws LoadError naming the file and the place of
  // the first fault, and then keeps what it had. The current language stays when it is still offered, else it
  // becomes the fallback.
  void Load();
  bool IsLoaded() const { return !list_.languages.empty(); }

  const std::vector<Language>& Languages() const { return list_.languages; }
  const Language* FindLanguage(std::string_view code) const { return list_.Find(code); }
  const std::string& FallbackLanguage() const { return list_.fallback; }

  const std::string& CurrentLanguage() const { return current_; }
  // False, with a warning, for a language that is not offered. Raises onLanguageChanged when the language changes.
  bool SetCurrentLanguage(std::string_view code);
  Event<const std::string&> onLanguageChanged;

  // The term's text in the current language (or another one) with its {NAME} placeholders filled.
  std::string Translate(std::string_view term, const TermParameters& parameters = {}) const;
  std::string TranslateIn(std::string_view language, std::string_view term,
                          const TermParameters& parameters = {}) const;
  // Whether the fallback language has the term: content that names a term checks it with this when it loads.
  bool HasTerm(std::string_view term) const;
  // The fallback language's terms that a language lacks, in term order.
  std::vector<std::string> MissingTerms(std::string_view language) const;

  // Forgets the languages, the texts and the warnings given, and drops every listener.
  void Reset();

 private:
  Localization() = default;
  const TermTable* Table(std::string_view language) const;
  void WarnOnce(std::string_view language, std::string_view term, std::string_view shown) const;

  LanguageList list_;
  std::map<std::string, TermTable, std::less<>> tables_;
  std::string current_;
  mutable std::set<std::pair<std::string, std::string>, std::less<>> warned_;
};

}  // namespace engine
