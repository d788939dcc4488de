/*
 * Runs the shared Localization object on small language files written by the fixture, then on the
 * shipped ones. Load reads the language list with its fallback and a term file for each language;
 * Translate looks in the current language, then in the fallback, and at last gives back the term
 * itself. The object outlives each test, so it is reset before and after use. The fault cases lay
 * one broken file over a good set and check both the error text and that the earlier terms
 * survive.
 */
#include "engine/locale/localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/content_files.h"
#include "engine/core/load_context.h"
#include "logged_errors.h"
#include "scene_fixture.h"

namespace {

using engine::Localization;
using testing::ElementsAre;
using testing::HasSubstr;

// English is the fallback. Tests that need another list write over this file and load again.
constexpr const char* kLanguages = R"({
  "fallback": "en",
  "languages": [{"code": "en", "name": "English"}, {"code": "fr", "name": "Français"}]
})";

class LocalizationTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Localization::Get().Reset();
    WriteContent("locale/languages.json", kLanguages);
    WriteContent("locale/en.json", R"({
      "TXT_EMPTY_IN_FR": "Only in English",
      "TXT_HELLO": "Hello {NAME}, {NAME}!",
      "TXT_ONLY_EN": "Only English"
    })");
    // French lacks one term and has an empty text for another, so both reasons for falling back to
    // English are covered.
    WriteContent("locale/fr.json", R"({"TXT_EMPTY_IN_FR": "", "TXT_HELLO": "Bonjour {NAME}"})");
  }
  void TearDown() override {
    Localization::Get().Reset();
    SceneTest::TearDown();
  }

  // Counts the warnings that contain the given text, so a test can tell one warning from repeated
  // ones.
  static int WarningsAbout(const std::string& term) {
    int count = 0;
    for (const std::string& warning : testing_support::LoggedWarnings())
      count += warning.find(term) != std::string::npos;
    return count;
  }
};

TEST_F(LocalizationTest, TranslatesWithParametersAndFallsBackToEnglishThenToTheTerm) {
  Localization& locale = Localization::Get();
  locale.Load();
  // No language has been chosen yet, so Load settles on the fallback.
  EXPECT_EQ(locale.CurrentLanguage(), "en");
  ASSERT_TRUE(locale.SetCurrentLanguage("fr"));

  EXPECT_EQ(locale.Translate("TXT_HELLO", {{"NAME", "Ana"}}), "Bonjour Ana");
  // Each occurrence of a placeholder is replaced, and asking for English here leaves French as the
  // current language.
  EXPECT_EQ(locale.TranslateIn("en", "TXT_HELLO", {{"NAME", "Ana"}}), "Hello Ana, Ana!");
  EXPECT_EQ(locale.Translate("TXT_ONLY_EN"), "Only English");
  // An empty text counts as missing, so it never shows up as a blank.
  EXPECT_EQ(locale.Translate("TXT_EMPTY_IN_FR"), "Only in English");
  EXPECT_EQ(locale.Translate("TXT_NOWHERE"), "TXT_NOWHERE");
  // Asked a second time so that the count below can show that the warning is not repeated.
  EXPECT_EQ(locale.Translate("TXT_NOWHERE"), "TXT_NOWHERE");

  // Once per language and term, however often it is shown.
  EXPECT_EQ(WarningsAbout("TXT_ONLY_EN"), 1);
  EXPECT_EQ(WarningsAbout("TXT_NOWHERE"), 1);
  EXPECT_EQ(WarningsAbout("TXT_HELLO"), 0);
  // French lacks this term, but the fallback has it, and that is enough for HasTerm. MissingTerms
  // looks at the one language alone and lists empty texts along with absent ones.
  EXPECT_TRUE(locale.HasTerm("TXT_ONLY_EN"));
  EXPECT_FALSE(locale.HasTerm("TXT_NOWHERE"));
  EXPECT_THAT(locale.MissingTerms("fr"), ElementsAre("TXT_EMPTY_IN_FR", "TXT_ONLY_EN"));
}

TEST_F(LocalizationTest, SwitchingLanguageRaisesTheEventOnlyOnAChange) {
  Localization& locale = Localization::Get();
  locale.Load();
  std::vector<std::string> changes;
  // Translating inside the handler shows that the new language is already in force when the event
  // is raised. No parameters are given, so {NAME} stays in the text.
  locale.onLanguageChanged.Add(
      [&](const std::string& code) { changes.push_back(code + ":" + locale.Translate("TXT_HELLO")); });

  EXPECT_TRUE(locale.SetCurrentLanguage("fr"));
  // Choosing the current language again succeeds but raises no event. The unknown code after it
  // fails with a warning and leaves French in place.
  EXPECT_TRUE(locale.SetCurrentLanguage("fr"));
  EXPECT_FALSE(locale.SetCurrentLanguage("xx"));
  EXPECT_TRUE(locale.SetCurrentLanguage("en"));

  EXPECT_THAT(changes, ElementsAre("fr:Bonjour {NAME}", "en:Hello {NAME}, {NAME}!"));
  EXPECT_EQ(locale.CurrentLanguage(), "en");
  EXPECT_EQ(WarningsAbout("\"xx\""), 1);
}

TEST_F(LocalizationTest, AReloadKeepsTheLanguageUnlessItIsNoLongerOffered) {
  Localization& locale = Localization::Get();
  locale.Load();
  locale.SetCurrentLanguage("fr");
  locale.Load();
  EXPECT_EQ(locale.CurrentLanguage(), "fr");

  // The French term file is still there; leaving the language out of the list is enough to
  // withdraw it, and the current language drops to the fallback.
  WriteContent("locale/languages.json", R"({"fallback": "en", "languages": [{"code": "en", "name": "English"}]})");
  locale.Load();
  EXPECT_EQ(locale.CurrentLanguage(), "en");
  EXPECT_EQ(locale.Languages().size(), 1u);
}

struct BadFile {
  const char* file;
  const char* text;
  // Part of the error text, beginning with the file at fault.
  const char* message;
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.message; }

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class LocalizationFaults : public LocalizationTest, public testing::WithParamInterface<BadFile> {};

TEST_P(LocalizationFaults, NameTheFileAndThePlace) {
  Localization& locale = Localization::Get();
  locale.Load();
  // A good load with French chosen comes first, so that there is something a failed load could
  // spoil.
  locale.SetCurrentLanguage("fr");
  WriteContent(GetParam().file, GetParam().text);
  // Caught by hand, because the text of the error is checked as well as its type.
  try {
    locale.Load();
    ADD_FAILURE() << "no load error";
  } catch (const engine::LoadError& error) {
    EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
  }
  // A failed load keeps what was there.
  EXPECT_EQ(locale.Translate("TXT_HELLO", {{"NAME", "Ana"}}), "Bonjour Ana");
}

INSTANTIATE_TEST_SUITE_P(
    Files, LocalizationFaults,
    testing::Values(
        BadFile{"locale/fr.json", "{\"TXT_HELLO\": \"Bonjour\",\n \"TXT_BYE\" \"Salut\"}", "locale/fr.json: line 2"},
        BadFile{"locale/fr.json", R"({"TXT_HELLO": "Bonjour", "TXT_COUNT": 3})",
                "locale/fr.json: /TXT_COUNT: expected a text, not integer"},
        BadFile{"locale/fr.json", R"(["TXT_HELLO"])", "locale/fr.json: /: expected an object"},
        BadFile{"locale/languages.json",
                R"({"fallback": "en", "languages": [{"code": "en", "name": "English"},
                               {"code": "de", "name": "Deutsch"}]})",
                "locale/de.json: no such content file"},
        BadFile{"locale/languages.json", R"({"fallback": "es", "languages": [{"code": "en", "name": "English"}]})",
                "locale/languages.json: /fallback: \"es\" is not among the languages"},
        BadFile{"locale/languages.json",
                R"({"fallback": "en", "languages": [{"code": "en", "name": "English", "rtl": true}]})",
                "locale/languages.json: /languages/0/rtl: unknown field"},
        BadFile{"locale/languages.json",
                R"({"fallback": "en", "languages": [{"code": "en", "name": "English"},
                               {"code": "en", "name": "Anglais"}]})",
                "locale/languages.json: /languages/1: \"en\" is listed twice"}));

TEST(ShippedTerms, LoadSortedWithEveryTermInEveryLanguage) {
  // The roots are shared by all tests in the process, so they are kept here and put back at the
  // end. The relative path used meanwhile needs the working directory to be the one that holds the
  // content folder.
  std::vector<std::filesystem::path> roots = engine::content::Roots();
  engine::content::SetRoots({"content"});
  Localization& locale = Localization::Get();
  locale.Reset();
  locale.Load();
  for (const engine::Language& language : locale.Languages()) {
    EXPECT_THAT(locale.MissingTerms(language.code), testing::IsEmpty()) << language.code;
    // The file is parsed again here to see its terms in the order they were written. This depends
    // on AsObject keeping that order; a container that sorts its keys would let the check pass
    // whatever the file looks like.
    engine::Value terms = engine::ParseJson(*engine::content::ReadText("locale/" + language.code + ".json"));
    std::vector<std::string> order;
    for (const auto& [term, text] : terms.AsObject()) order.push_back(term);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << language.code << ".json keeps its terms sorted";
  }
  // The shipped terms are dropped before the former roots return, so no later test finds them
  // loaded.
  locale.Reset();
  engine::content::SetRoots(roots);
}

}  // namespace
