/*
 * Loads the language list with one term table per language and looks up texts by term in the
 * current language. A lookup falls back from the asked language to the fallback language and
 * finally to the term itself, warning once for each language and term. Load must run before texts
 * can be found; switching the language afterwards only changes a code and raises an event, because
 * every table is already in memory.
 */
#include "engine/locale/localization.h"

#include "engine/assets/content_json.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kLanguageFile = "locale/languages.json";

std::string TermFile(std::string_view code) { return "locale/" + std::string(code) + ".json"; }

}  // namespace

Localization& Localization::Get() {
  static Localization localization;
  return localization;
}

void Localization::Load() {
  LoadContext listContext{std::string(kLanguageFile)};
  LanguageList list = LanguageList::Read(content::ReadJson(kLanguageFile), listContext);
  // Everything is read into locals first, so a fault in any file throws with the previous list and
  // tables still in place.
  std::map<std::string, TermTable, std::less<>> tables;
  for (const Language& language : list.languages) {
    std::string file = TermFile(language.code);
    LoadContext context(file);
    tables.emplace(language.code, TermTable::Read(content::ReadJson(file), context));
  }
  list_ = std::move(list);
  tables_ = std::move(tables);
  warned_.clear();
  // A current language that is no longer listed, or the empty code from before the first load,
  // becomes the fallback. No change event is raised for this.
  if (!list_.Find(current_)) current_ = list_.fallback;
}

bool Localization::SetCurrentLanguage(std::string_view code) {
  if (!list_.Find(code)) {
    LogWarning("There is no language \"{}\"; the language stays \"{}\"", code, current_);
    return false;
  }
  if (code == current_) return true;
  // Set before the event is raised, so handlers that translate already get the new language.
  current_ = std::string(code);
  onLanguageChanged.Raise(current_);
  return true;
}

std::string Localization::Translate(std::string_view term, const TermParameters& parameters) const {
  return TranslateIn(current_, term, parameters);
}

std::string Localization::TranslateIn(std::string_view language, std::string_view term,
                                      const TermParameters& parameters) const {
  if (const TermTable* table = Table(language)) {
    if (const std::string* text = table->Find(term)) return FillParameters(*text, parameters);
  }
  // When the fallback itself was asked for, its table has already been searched.
  if (language != list_.fallback) {
    if (const TermTable* fallback = Table(list_.fallback)) {
      if (const std::string* text = fallback->Find(term)) {
        WarnOnce(language, term, "the text in \"" + list_.fallback + "\"");
        return FillParameters(*text, parameters);
      }
    }
  }
  WarnOnce(language, term, "the term itself");
  // Parameters are filled in here too, so a term that contains placeholders still shows their
  // values.
  return FillParameters(term, parameters);
}

bool Localization::HasTerm(std::string_view term) const {
  // Only the fallback's table decides; a term found in another language alone does not count.
  const TermTable* fallback = Table(list_.fallback);
  return fallback && fallback->Find(term);
}

std::vector<std::string> Localization::MissingTerms(std::string_view language) const {
  std::vector<std::string> missing;
  const TermTable* fallback = Table(list_.fallback);
  if (!fallback) return missing;
  const TermTable* table = Table(language);
  for (const auto& [term, text] : fallback->Texts()) {
    // An unknown language lacks every term of the fallback. Terms that only the asked language has
    // are not reported.
    if (!table || !table->Find(term)) missing.push_back(term);
  }
  return missing;
}

void Localization::Reset() {
  list_ = {};
  tables_.clear();
  // ReadText refuses empty codes, so the empty code matches no language and the next Load selects
  // the fallback.
  current_.clear();
  warned_.clear();
  onLanguageChanged.Clear();
}

// The pointer refers into tables_ and is valid until the next Load or Reset.
const TermTable* Localization::Table(std::string_view language) const {
  auto found = tables_.find(language);
  return found == tables_.end() ? nullptr : &found->second;
}

void Localization::WarnOnce(std::string_view language, std::string_view term, std::string_view shown) const {
  // The insertion fails for a pair already in the set, which marks it as reported.
  if (!warned_.emplace(std::string(language), std::string(term)).second) return;
  LogWarning("Language \"{}\" has no text for the term \"{}\"; showing {}", language, term, shown);
}

}  // namespace engine
