/*
 * Tests the name rules as plain functions: SplitLines turns the list text into words, IsForbidden
 * matches a name against them, and Check joins that with length and character rules into a
 * verdict.
 */
#include "game/meta/profile/name_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::name_rules {
namespace {

TEST(NameRulesTest, TheWordCatForbidsItAtEitherEndSpacedOutOrHiddenButNotInsideAnotherWord) {
  const std::vector<std::string> cat{"cat"};
  struct Case {
    const char* name;
    bool forbidden;
  };
  // At the start or end of a name "cat" counts even within a longer word, as in "concat". In the
  // middle it must stand apart, so "my cats" passes but "my cat dog" doesn't.
  for (const Case& c : {Case{"location", false}, Case{"scatter", false}, Case{"my cats", false}, Case{"Cat", true},
                        Case{"cats sleep", true}, Case{"concat", true}, Case{"the cat", true}, Case{"my cat dog", true},
                        Case{"xc at y", true}, Case{"c,a't", true}}) {
    EXPECT_EQ(IsForbidden(c.name, cat), c.forbidden) << c.name;
  }
}

TEST(NameRulesTest, LengthSpacingAndSpecialCharactersRefuseWithTheRuleWhileTheListRefusesAsForbidden) {
  const std::vector<std::string> lines = SplitLines("cat\n");
  struct Case {
    const char* name;
    Verdict verdict;
  };
  // Both limits are inclusive: 4 and 20 letters pass, 3 and 21 don't.
  for (const Case& c :
       {Case{"", Verdict::Refused}, Case{"abc", Verdict::Refused}, Case{"abcd", Verdict::Accepted},
        Case{"abcdefghijklmnopqrst", Verdict::Accepted}, Case{"abcdefghijklmnopqrstu", Verdict::Refused},
        Case{" abcd", Verdict::Refused}, Case{"abcd ", Verdict::Refused}, Case{"ab#cd", Verdict::Refused},
        Case{"ab_cd", Verdict::Refused}, Case{"ab\\cd", Verdict::Refused}, Case{"ab`cd", Verdict::Refused},
        Case{"Anna Lee", Verdict::Accepted}, Case{"Jos\xC3\xA9", Verdict::Accepted},
        Case{"the cat", Verdict::Forbidden}, Case{"ca", Verdict::Refused}}) {
    EXPECT_EQ(Check(c.name, lines, 4, 20), c.verdict) << c.name;
  }
}

TEST(NameRulesTest, LinesSplitAtEveryKindOfBreakAndATrailingBreakLeavesAnEmptyLine) {
  // "\r\n" and "\n\r" each count as one break, so no empty lines appear between the letters.
  EXPECT_EQ(SplitLines("a\r\nb\n\rc\nd\re"), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  const std::vector<std::string> trailing = SplitLines("cat\n");
  ASSERT_FALSE(trailing.empty());
  EXPECT_EQ(trailing.back(), "");
  // The empty line forbids nothing.
  EXPECT_FALSE(IsForbidden("anything", trailing));
}

}  // namespace
}  // namespace game::name_rules
