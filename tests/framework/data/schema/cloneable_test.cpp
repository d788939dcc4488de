/*
 * Checks what Clone makes of a record, which depends on the registered type and not only on the
 * C++ class. The fixture registers one entry properly and two without their base, and leaves a
 * fourth class unregistered, so each outcome has a type of its own: a copy, a cast error or null.
 */
#include "framework/data/schema/cloneable.h"

#include <gtest/gtest.h>

#include "framework/data/base_data.h"
#include "framework/data/values/invalid_cast.h"
#include "framework/framework_test.h"

namespace test_cloneable {

struct RewardEntry : orvix::Cloneable {
  static void Reflect(engine::TypeInfo<RewardEntry>& type) {
    type.Base<orvix::Cloneable>().Field("amount", &RewardEntry::amount);
  }
  int amount = 0;
  int drawn = 0;  // not saved
};

// Registered without naming its base, as a slip in a Reflect would leave it.
struct StrayEntry : orvix::Cloneable {
  static void Reflect(engine::TypeInfo<StrayEntry>&) {}
};
struct StrayRecord : orvix::BaseData {
  static void Reflect(engine::TypeInfo<StrayRecord>&) {}
};

// Left out of SetUp below, which is what makes its Clone return null.
struct UnregisteredEntry : orvix::Cloneable {};

class Copies : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::types::Register<RewardEntry>("test_cloneable.RewardEntry");
    engine::types::Register<StrayEntry>("test_cloneable.StrayEntry");
    engine::types::Register<StrayRecord>("test_cloneable.StrayRecord");
  }
};

TEST_F(Copies, ACloneCarriesTheSavedFieldsOnly) {
  RewardEntry entry;
  entry.amount = 7;
  entry.drawn = 3;
  std::shared_ptr<orvix::Cloneable> copy = entry.Clone();
  auto* typed = dynamic_cast<RewardEntry*>(copy.get());
  ASSERT_NE(typed, nullptr);
  // The copy must be a separate object of the same class, not the source handed back.
  EXPECT_NE(typed, &entry);
  EXPECT_EQ(typed->amount, 7);
  // The source holds 3, but drawn is not in Reflect, so the copy keeps the member's initial 0.
  EXPECT_EQ(typed->drawn, 0);
}

TEST_F(Copies, AClassOutsideItsBaseIsACastErrorAndAnUnknownOneCopiesToNothing) {
  // Deriving from Cloneable in C++ is not enough: the registered type must name its base as well.
  EXPECT_THROW(StrayEntry().Clone(), orvix::InvalidCastError);
  EXPECT_THROW(StrayRecord().Clone(), orvix::InvalidCastError);
  EXPECT_EQ(UnregisteredEntry().Clone(), nullptr);
}

}  // namespace test_cloneable
