/*
 * Exercises StringExt: translation of terms, email checks, random codes and text rewriting.
 * Translation reads the process-wide Localization object, which the fixture loads from two small
 * language files and resets after each test. Random codes draw from the shared game generator, so
 * equal seeds must give equal codes.
 */
#include "framework/foundation/text/string_ext.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/locale/localization.h"
#include "framework/framework_test.h"

namespace {

using namespace orvix;

class TextHelpers : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The base set-up comes first because it prepares the content roots, and the files must exist
    // before Load reads them.
    WriteContent(
        "locale/languages.json",
        R"({"fallback": "en", "languages": [{"code": "en", "name": "English"}, {"code": "fr", "name": "F"}]})");
    WriteContent("locale/en.json", R"({"TXT_OPEN": "Open {Level}", "TXT_ONLY_EN": "English"})");
    WriteContent("locale/fr.json", R"({"TXT_OPEN": "Ouvrir"})");
    engine::Localization::Get().Load();
  }
  void TearDown() override {
    // Localization outlives the test, so its languages are cleared before the base fixture is
    // taken down.
    engine::Localization::Get().Reset();
    FrameworkTest::TearDown();
  }
};

TEST_F(TextHelpers, TranslatesOnlyTermsAndGivesBackTheTermWhenMissing) {
  EXPECT_EQ(StringExt::ToLocalized("TXT_OPEN", true), "Open {Level}");
  EXPECT_EQ(StringExt::ToLocalized("TXT_OPEN", false, "fr"), "Ouvrir");
  EXPECT_EQ(StringExt::ToLocalized("TXT_MISSING", true), "TXT_MISSING");
  // The TXT_ prefix is matched with its case; text without it comes back untouched, like a term
  // that has no translation.
  EXPECT_EQ(StringExt::ToLocalized("txt_OPEN", true), "txt_OPEN");
  EXPECT_EQ(StringExt::ToLocalized("Open", true), "Open");
  engine::Localization::Get().SetCurrentLanguage("fr");
  EXPECT_EQ(StringExt::ToLocalized("TXT_OPEN", true), "Ouvrir");
}

TEST_F(TextHelpers, ValidatesEmailAddressesAsAWhole) {
  for (const char* address : {"john.doe@mail.example.com", "a+b@host.info", "o'neil@mail.co", "x@1.2.3.4",
                              "{a}|~#@sub-domain.io", "under_score@x.org"}) {
    EXPECT_TRUE(StringExt::ValidateEmail(address)) << address;
  }
  // The whole text has to match, so even a trailing line break fails. The last label may not be
  // five letters long or contain a digit, and a numeric host needs four parts.
  for (const char* address : {"", "x@host.abcde", "x@host.com\n", "x..y@host.com", ".x@host.com", "x@host",
                              "x y@host.com", "x@@host.com", "x@1.2.3", "x@host.c0m"}) {
    EXPECT_FALSE(StringExt::ValidateEmail(address)) << address;
  }
  // A very long local part must end in a plain false as well.
  EXPECT_FALSE(StringExt::ValidateEmail(std::string(100000, 'a') + "@host.com"));
}

TEST_F(TextHelpers, RandomCodesUseTheirAlphabetAndTheGameGenerator) {
  engine::random::Seed(3);
  std::string letters = StringExt::RandomAlphabet(12);
  ASSERT_EQ(letters.size(), 12u);
  EXPECT_EQ(letters.find_first_not_of(StringExt::kTextChars), std::string::npos);
  // 600 draws make it very likely that digits and a given letter turn up; the fixed seed keeps the
  // outcome the same on each run.
  std::string code = StringExt::RandomAlphabetWithNumber(600);
  EXPECT_EQ(code.find_first_not_of(StringExt::kFullChars), std::string::npos);
  EXPECT_NE(code.find_first_of("0123456789"), std::string::npos);
  EXPECT_NE(code.find_first_of("Z"), std::string::npos);
  EXPECT_EQ(StringExt::RandomAlphabet(0), "");
  // Seeding again replays the draws, which shows that the code comes from the game generator
  // alone.
  engine::random::Seed(3);
  EXPECT_EQ(StringExt::RandomAlphabet(12), letters);
}

TEST_F(TextHelpers, RewritesText) {
  // Only the space character is removed; the tab stays.
  EXPECT_EQ(StringExt::RemoveSpace(" a b\tc  d "), "ab\tcd");
  // Arguments are picked by index, and doubled braces print as single ones.
  EXPECT_EQ(StringExt::Format("{1}-{0}-{{x}}", 1, "two"), "two-1-{x}");
  EXPECT_THROW(StringExt::Format("{2}", 1), fmt::format_error);

  struct Case {
    const char* input;
    const char* title;
    const char* split;
  };
  for (const Case& c :
       {Case{"hello world", "Hello World", "hello world"}, Case{"hELLO  NASA", "Hello  NASA", "h E L L O   N A S A"},
        Case{"LuckyBoxPanel", "Luckyboxpanel", "Lucky Box Panel"}, Case{" lead", " Lead", "lead"}, Case{"", "", ""}}) {
    EXPECT_EQ(StringExt::ToTitleCase(c.input), c.title) << c.input;
    EXPECT_EQ(StringExt::SplitTitleCase(c.input), c.split) << c.input;
  }
}

}  // namespace
