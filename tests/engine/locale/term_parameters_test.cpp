/*
 * Runs a table of texts through engine::FillParameters with one fixed parameter list and compares
 * each result with the expected text.
 */
#include "engine/locale/term_parameters.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* text;
  const char* filled;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case shows its text instead of
// the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class FillParametersTest : public testing::TestWithParam<Case> {};

TEST_P(FillParametersTest, ReplacesOnlyKnownNamesInBraces) {
  // The last entry shows that a name may hold a hyphen, while "{Le vel}" matches no entry and so
  // keeps its braces.
  engine::TermParameters parameters{{"Level", "12"}, {"NAME", "{Level}"}, {"x-y", "dash"}};
  EXPECT_EQ(engine::FillParameters(GetParam().text, parameters), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(Texts, FillParametersTest,
                         testing::Values(Case{"Level {Level}", "Level 12"},      //
                                         Case{"{Level}{Level}", "1212"},         //
                                         Case{"{NAME} stays", "{Level} stays"},  // values are not searched again
                                         Case{"{x-y}", "dash"},                  //
                                         Case{"{Other} {Level}", "{Other} 12"},  //
                                         Case{"{} {Level", "{} {Level"},         //
                                         Case{"{{Level}}", "{12}"},              //
                                         Case{"{Le vel}", "{Le vel}"},           //
                                         Case{"", ""}));

}  // namespace
