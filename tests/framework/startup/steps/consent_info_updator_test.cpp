/*
 * Feeds consent answers to the updator and checks both ends: the four flags the backend holds and
 * the parsed result the updator keeps. An answer is a text of ones and zeros whose places count
 * from 1. The parameterised test calls OnCompleted directly, so no consent form takes part, and
 * then reads the static state of FirebaseManager and ConsentInfoUpdator. Two smaller tests cover
 * the parsing and the updator's scene object.
 */
#include "framework/startup/steps/consent_info_updator.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/framework_test.h"
#include "framework/online/backend/firebase_manager.h"

namespace orvix {
namespace {

using services::ConsentStatus;

struct ConsentCase {
  const char* answer;
  bool analyticsStorage;
  bool adStorage;
  bool adUserData;
  bool adPersonalization;
};

class ConsentInfoUpdatorTest : public testing_support::FrameworkTest,
                               public testing::WithParamInterface<ConsentCase> {};

bool Granted(ConsentStatus status) { return status == ConsentStatus::Granted; }

TEST_P(ConsentInfoUpdatorTest, TheAnswerGivesTheBackendItsFourFlags) {
  const ConsentCase& consent = GetParam();
  // Denied from the start, so that an empty answer shows it changes nothing.
  FirebaseManager::UpdateConsentStatus(false, false, false, false);
  int completed = 0;
  ConsentInfoUpdator::OnUpdateCompleted().Add([&completed] { ++completed; });
  ConsentInfoUpdator::Ins()->OnCompleted(consent.answer);
  const FirebaseManager::ConsentStatuses& flags = FirebaseManager::Consent();
  EXPECT_EQ(Granted(flags.analytic_storage_status), consent.analyticsStorage);
  EXPECT_EQ(Granted(flags.ad_storage_status), consent.adStorage);
  EXPECT_EQ(Granted(flags.ad_user_data_status), consent.adUserData);
  EXPECT_EQ(Granted(flags.ad_personalization_status), consent.adPersonalization);
  EXPECT_EQ(completed, 1) << "an empty answer is told too";
  // The result exists even for an empty answer; only its Valid() is false then. The ASSERT keeps
  // the next line from dereferencing null.
  ASSERT_NE(ConsentInfoUpdator::PurposeConsentsResult(), nullptr);
  EXPECT_EQ(ConsentInfoUpdator::PurposeConsentsResult()->Valid(), !std::string(consent.answer).empty());
}

// In "0011001" places 3, 4 and 7 hold a one and place 1 does not: personalization is granted,
// while user data stays denied although place 7 is set. The answer "1" gives the same flags as
// "1000000", so places missing at the end count as refused.
INSTANTIATE_TEST_SUITE_P(Answers, ConsentInfoUpdatorTest,
                         testing::Values(ConsentCase{"1111111111", true, true, true, true},
                                         ConsentCase{"1000000", true, true, false, false},
                                         ConsentCase{"0011001", false, false, false, true},
                                         ConsentCase{"1", true, true, false, false},
                                         ConsentCase{"", false, false, false, false}));

TEST(PurposeConsentsTest, OnlyAOneWithinTheTextGrants) {
  ConsentInfoUpdator::PurposeConsents consents("10x1");
  EXPECT_TRUE(consents.CheckAt(1));
  EXPECT_FALSE(consents.CheckAt(2));
  EXPECT_FALSE(consents.CheckAt(3)) << "any other character";
  EXPECT_TRUE(consents.CheckAt(4));
  EXPECT_FALSE(consents.CheckAt(5)) << "beyond the text";
  // Place 0 lies before the first character and is refused like a place past the end.
  EXPECT_FALSE(consents.CheckAt(0));
}

class ConsentObjectTest : public testing_support::FrameworkTest {};

TEST_F(ConsentObjectTest, TheUpdatorTakesTheNameThePlugInAnswersTo) {
  ConsentInfoUpdator* updator = ConsentInfoUpdator::Ins();
  Frame();
  EXPECT_EQ(updator->Owner().Name(), "ConsentInfoUpdator");
  EXPECT_EQ(updator->Owner().Parent(), nullptr);
}

}  // namespace
}  // namespace orvix
