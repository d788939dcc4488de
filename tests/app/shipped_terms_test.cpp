/*
 * Checks the shipped translations against each other and against the places that use them. Terms
 * in content are gathered by walking the parsed JSON files, terms in code by a regular expression
 * over the sources. English is the reference: the other languages must have its terms and
 * placeholders, and a term found in content or code must exist there. Content paths are relative
 * to the working directory, while the sources are found through TESTS_SOURCE_DIR.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace {

namespace fs = std::filesystem;

// The game ships every term in these languages, English first.
const std::vector<std::string> kLanguages = {"en", "es", "de", "fr"};

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

engine::Value ReadJson(const fs::path& path) { return engine::ParseJson(ReadFile(path)); }

std::map<std::string, std::string> ReadTerms(const std::string& language) {
  std::map<std::string, std::string> terms;
  engine::Value file = ReadJson(fs::path("content/locale") / (language + ".json"));
  for (const auto& [term, text] : file.AsObject()) {
    terms[term] = text.AsString();
  }
  return terms;
}

// The size test keeps the bare prefix out: "TXT_" has 4 characters and is no term, "TXT_A" has 5
// and is one.
bool IsTerm(const std::string& text) { return text.size() > 4 && text.starts_with("TXT_"); }

// Every text of a content file that is a term, wherever it stands.
void CollectTerms(const engine::Value& value, std::set<std::string>& terms) {
  if (value.IsString() && IsTerm(value.AsString())) terms.insert(value.AsString());
  if (value.IsArray()) {
    for (const engine::Value& item : value.AsArray()) CollectTerms(item, terms);
  }
  if (value.IsObject()) {
    // Only the values of an object are searched; a key that looks like a term is not collected.
    for (const auto& [key, item] : value.AsObject()) CollectTerms(item, terms);
  }
}

// Terms named by content, by file: every JSON file below content/ but the term files themselves.
std::map<std::string, std::set<std::string>> TermsNamedByContent() {
  std::map<std::string, std::set<std::string>> named;
  for (const auto& entry : fs::recursive_directory_iterator("content")) {
    if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "locale") continue;
    // The index creates an entry even for a file without terms, so the keys of the map list every
    // file visited.
    CollectTerms(ReadJson(entry.path()), named[entry.path().string()]);
  }
  return named;
}

// Terms that code names as a whole quoted literal.
std::map<std::string, std::set<std::string>> TermsNamedByCode() {
  // The quotes belong to the match and the group holds the term without them. "TXT_PLAY" is found,
  // but a bare "TXT_" that code joins to a name is not, as at least one more character must stand
  // before the closing quote.
  const std::regex literal(R"re("(TXT_[A-Za-z0-9_']+)")re");
  std::map<std::string, std::set<std::string>> named;
  for (const char* layer : {"game", "framework", "app"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TESTS_SOURCE_DIR) / ".." / "src" / layer)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::string code = ReadFile(entry.path());
      for (auto match = std::sregex_iterator(code.begin(), code.end(), literal); match != std::sregex_iterator();
           ++match) {
        // The key is the bare file name, so files of the same name in different folders share one
        // set, and a term they both name counts once.
        named[entry.path().filename().string()].insert((*match)[1].str());
      }
    }
  }
  return named;
}

// A multiset ignores order but keeps repeats: "{A} of {B}" matches "{B}: {A}", while a text with
// {A} twice does not match one with {A} once.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{[A-Za-z0-9_]+\})");
  std::multiset<std::string> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
       ++match) {
    found.insert(match->str());
  }
  return found;
}

TEST(ShippedTerms, TheFourLanguagesAreOfferedByTheLocalisationAndTheSettingsAlike) {
  engine::Value localisation = ReadJson("content/locale/languages.json");
  std::vector<std::string> offered;
  for (const engine::Value& language : localisation["languages"].AsArray()) {
    offered.push_back(language["code"].AsString());
  }
  // Both lists are compared in order, so the same languages in another order fail.
  EXPECT_EQ(offered, kLanguages);

  std::map<std::string, std::string> english = ReadTerms("en");
  engine::Value settings = ReadJson("content/GameAssets/GlobalConfig.json");
  std::vector<std::string> listed;
  for (const engine::Value& language : settings["languages"].AsArray()) {
    listed.push_back(language["code"].AsString());
    // Each shows its name through a term, so the list reads the same in every language.
    EXPECT_TRUE(english.contains(language["text"].AsString())) << language["text"].AsString();
  }
  EXPECT_EQ(listed, kLanguages);
}

TEST(ShippedTerms, EveryLanguageHasExactlyTheEnglishTermsWithTheirPlaceholders) {
  std::map<std::string, std::string> english = ReadTerms("en");
  // English is in this list too, which is how an empty English text is caught.
  for (const std::string& language : kLanguages) {
    std::map<std::string, std::string> terms = ReadTerms(language);
    for (const auto& [term, text] : english) {
      auto found = terms.find(term);
      if (found == terms.end() || found->second.empty()) {
        ADD_FAILURE() << language << ".json lacks " << term;
        // Without a text there are no placeholders to compare; going on reports every gap in one
        // run.
        continue;
      }
      EXPECT_EQ(Placeholders(found->second), Placeholders(text)) << language << ": " << term;
    }
    for (const auto& [term, text] : terms) {
      EXPECT_TRUE(english.contains(term)) << language << ".json has " << term << ", which English does not";
    }
  }
}

TEST(ShippedTerms, EveryTermThatContentOrCodeNamesIsInEnglish) {
  std::map<std::string, std::string> english = ReadTerms("en");
  std::map<std::string, std::set<std::string>> content = TermsNamedByContent();
  // Shows that the walk reached the scenes; with no files found, the loops below would have
  // nothing to fail on.
  ASSERT_TRUE(content.contains("content/scenes/level.json"));
  std::size_t named = 0;
  for (const auto& sources : {content, TermsNamedByCode()}) {
    for (const auto& [file, terms] : sources) {
      for (const std::string& term : terms) {
        ++named;
        EXPECT_TRUE(english.contains(term)) << file << " names " << term;
      }
    }
  }
  // Guards against a search that finds too little. A term counts once for each file entry naming
  // it, so with 200 English terms at least 101 such mentions are needed.
  EXPECT_GT(named, english.size() / 2);
}

}  // namespace
