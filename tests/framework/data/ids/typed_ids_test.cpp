/*
 * Tests ids that carry a parent id beside their main one and can still be used as plain ints. The
 * first tests make ids from a single int and read them back; the last one sends them through a
 * small reflected record, from JSON and back to JSON. Ids held by value start at -1, while the
 * package id is held by pointer and may be absent.
 */
#include "framework/data/ids/typed_ids.h"

#include <gtest/gtest.h>

#include "framework/data/schema/record_json.h"
#include "framework/framework_test.h"

namespace test_typed_ids {

// A component-like holder, to read ids the way content writes them.
struct Picks {
  // The names given here are the JSON keys. The id types describe their own inner fields, so only
  // the three members are listed.
  static void Reflect(engine::TypeInfo<Picks>& type) {
    type.Field("quest", &Picks::quest).Field("step", &Picks::step).Field("package", &Picks::package);
  }
  orvix::QuestId quest = -1;
  orvix::TutorialStepId step = -1;
  std::shared_ptr<orvix::IAPPackageId> package;
};

// Taking a plain int makes each call go through the id's implicit conversion, which shows which of
// its two fields counts as the main one.
int TakesAnInt(int id) { return id; }

TEST(TypedIds, MadeFromAnIntTheyHaveNoParentAndReadAsTheirMainId) {
  orvix::QuestId quest = 7;
  EXPECT_EQ(TakesAnInt(quest), 7);
  EXPECT_EQ(quest.groupId, -1);
  orvix::TutorialStepId step = 3;
  EXPECT_EQ(step.stepId, 3);
  EXPECT_EQ(step.tutorialId, -1);
  EXPECT_EQ(step.ToString(), "3");
  orvix::QuestGroupId group = 4;
  EXPECT_EQ(group.groupId, 4);
  // A single int fills the main id and leaves the parent, here the definition, at -1.
  EXPECT_EQ(orvix::ItemId(9).definitionId, -1);
  EXPECT_EQ(orvix::SpinItemId(2).spinId, -1);
}

TEST(TypedIds, PackageIdsAreDistinctObjectsAndAnAbsentOneIsNone) {
  std::shared_ptr<orvix::IAPPackageId> first = orvix::IAPPackageId::From(5);
  std::shared_ptr<orvix::IAPPackageId> second = orvix::IAPPackageId::From(5);
  // Two ids made from 5 are separate objects, so comparing the pointers says they differ.
  // PackageIdOf compares the numbers and also accepts null, giving -1.
  EXPECT_NE(first, second);
  EXPECT_EQ(orvix::PackageIdOf(first), orvix::PackageIdOf(second));
  EXPECT_EQ(first->groupId, -1);
  EXPECT_EQ(orvix::PackageIdOf(nullptr), -1);
}

class TypedIdFields : public testing_support::FrameworkTest {};

TEST_F(TypedIdFields, BothFieldsAreSavedAndOnlyTheMainOneIsRead) {
  // The type has to be registered before a record of it is read or written.
  engine::types::Register<Picks>("test_typed_ids.Picks");
  auto picks = testing_support::ReadRecord<Picks>(
      R"({"quest": {"groupId": 2, "id": 11}, "step": {"tutorialId": 1, "stepId": 4}, "package": {"groupId": 3, "id": 8}})");
  // The quest is stored as group 2, id 11. Read as an int it gives 11, though the group comes
  // first in the JSON.
  EXPECT_EQ(TakesAnInt(picks->quest), 11);
  EXPECT_EQ(picks->quest.groupId, 2);
  EXPECT_EQ(TakesAnInt(picks->step), 4);
  EXPECT_EQ(orvix::PackageIdOf(picks->package), 8);
  // Compares text, so the order of the fields counts too: the parent id is written before the main
  // one.
  EXPECT_EQ(engine::ToJson(testing_support::WriteRecord(*picks)),
            R"({"quest":{"groupId":2,"id":11},"step":{"tutorialId":1,"stepId":4},"package":{"groupId":3,"id":8}})");
}

}  // namespace test_typed_ids
