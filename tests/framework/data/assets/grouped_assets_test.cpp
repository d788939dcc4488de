/*
 * Builds grouped record sets, one loaded from a JSON asset and one filled by hand, and checks that
 * the record list, the id lookup and the lists per group stay in step as records are added,
 * removed and swapped. The container's GetGroupId override decides which group a record belongs
 * to. The last test covers a detail that refers to its definition by id and finds it afresh at
 * each read.
 */
#include <gtest/gtest.h>

#include "framework/data/assets/base_detail.h"
#include "framework/data/assets/base_group_asset.h"
#include "framework/data/assets/base_group_data.h"
#include "framework/framework_test.h"

namespace test_groups {

struct Quest : orvix::BaseData {
  static void Reflect(engine::TypeInfo<Quest>& type) { type.Base<orvix::BaseData>().Field("groupId", &Quest::groupId); }
  Quest() = default;
  Quest(int id, int groupId) : groupId(groupId) { this->id = id; }
  int groupId = -1;
};

struct QuestGroup : orvix::BaseData {
  static void Reflect(engine::TypeInfo<QuestGroup>& type) { type.Base<orvix::BaseData>(); }
};

struct QuestBook : orvix::BaseGroupAsset<QuestBook, Quest, QuestGroup> {
  static void Reflect(engine::TypeInfo<QuestBook>& type) { ReflectGroups(type); }
  int GetGroupId(const Quest& quest) const override { return quest.groupId; }
};

struct QuestList : orvix::BaseGroupData<Quest, QuestGroup> {
  int GetGroupId(const Quest& quest) const override { return quest.groupId; }
};

std::vector<int> Ids(const std::vector<std::shared_ptr<Quest>>& quests) {
  std::vector<int> ids;
  for (const auto& quest : quests) ids.push_back(quest->id);
  return ids;
}

class GroupedAssets : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::types::Register<Quest>("test_groups.Quest");
    engine::types::Register<QuestGroup>("test_groups.QuestGroup");
    engine::types::Register<QuestBook>("QuestBook");
    // Records 10 to 12 in groups 1, 2, 1; record 13 of group 9, which has no group; 14 has 10's id; a second
    // group 1 comes last.
    WriteContent("GameAssets/QuestBook.json", R"({
      "datas": [{"id": 10, "groupId": 1}, {"id": 11, "groupId": 2}, {"id": 12, "groupId": 1},
                {"id": 13, "groupId": 9}, {"id": 10, "name": "later", "groupId": 2}],
      "groups": [{"id": 1}, {"id": 2}, {"id": 1, "name": "again"}]
    })");
  }
};

TEST_F(GroupedAssets, LoadingBuildsTheRecordAndGroupMaps) {
  QuestBook* book = QuestBook::Ins();
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Ids(book->FindByGroup(1)), (std::vector<int>{10, 12}));
  // Both records with id 10 are kept, each in its own group's list.
  EXPECT_EQ(Ids(book->FindByGroup(2)), (std::vector<int>{11, 10}));
  // For a repeated record id the last one wins the lookup; for a repeated group id the first does,
  // as the empty name below shows.
  EXPECT_EQ(book->Find(10)->name, "later");
  EXPECT_EQ(book->Find(13)->groupId, 9);
  // Record 13 can be found by its id, but its group id matches no group, so there is no list to
  // give.
  EXPECT_TRUE(book->FindByGroup(9).empty());
  EXPECT_EQ(book->Find(99), nullptr);
  EXPECT_EQ(book->FindGroup(1)->name, "");
  EXPECT_EQ(book->FindGroup(3), nullptr);
}

TEST_F(GroupedAssets, ListsHandedOutAreCopiesExceptTheLiveGroupList) {
  QuestBook* book = QuestBook::Ins();
  std::vector<std::shared_ptr<Quest>> copy = book->FindByGroup(5);
  copy.push_back(std::make_shared<Quest>(20, 5));
  EXPECT_TRUE(book->FindByGroup(5).empty());
  // Datas() returns a fresh vector, so this empties a temporary.
  book->Datas().clear();
  EXPECT_EQ(book->Datas().size(), 5u);

  // GetOrCreate hands out the shared list itself, so the record added next shows up through it.
  orvix::GroupList<Quest> live = book->GetOrCreate(5);
  book->Add(std::make_shared<Quest>(21, 5));
  EXPECT_EQ(Ids(*live), (std::vector<int>{21}));
  EXPECT_EQ(book->Find(21)->groupId, 5);
}

TEST_F(GroupedAssets, RemovingTakesRecordsOutOfEveryMap) {
  QuestBook* book = QuestBook::Ins();
  book->Remove(book->Find(12));
  EXPECT_EQ(Ids(book->FindByGroup(1)), (std::vector<int>{10}));
  EXPECT_EQ(book->Find(12), nullptr);

  // Group 2 holds 11 and the later 10, so those two go; the first 10 stays, as it is in group 1.
  book->RemoveGroup(2);
  EXPECT_EQ(book->FindGroup(2), nullptr);
  EXPECT_EQ(book->Find(11), nullptr);
  EXPECT_EQ(Ids(book->Datas()), (std::vector<int>{10, 13}));
  // Both groups with id 1 remain.
  EXPECT_EQ(book->Groups().size(), 2u);
}

TEST(GroupData, GroupsFollowOnlyAfterInitAndSwapsReorderThem) {
  QuestList list;
  for (int id = 0; id < 4; ++id) list.datas.push_back(std::make_shared<Quest>(id, 1));
  list.groups.push_back(std::make_shared<QuestGroup>());
  list.groups.back()->id = 1;
  // The lists were filled directly, so nothing is grouped until Init() has run.
  EXPECT_TRUE(list.FindByGroup(1).empty());
  list.Init();
  EXPECT_EQ(Ids(list.FindByGroup(1)), (std::vector<int>{0, 1, 2, 3}));

  for (bool firstNamedFirst : {true, false}) {
    SCOPED_TRACE(firstNamedFirst);
    // Each pass swaps in its own copy, so both start from 0, 1, 2, 3 and must end with 0 and 2
    // exchanged, whichever is named first.
    QuestList swapped = list;
    std::shared_ptr<Quest> a = swapped.datas[0];
    std::shared_ptr<Quest> b = swapped.datas[2];
    firstNamedFirst ? swapped.DoSwap(a, b) : swapped.DoSwap(b, a);
    EXPECT_EQ(Ids(swapped.datas), (std::vector<int>{2, 1, 0, 3}));
    EXPECT_EQ(Ids(swapped.FindByGroup(1)), (std::vector<int>{2, 1, 0, 3}));
  }
  EXPECT_EQ(list.Find(3)->id, 3);
  list.RemoveGroup(1);
  EXPECT_TRUE(list.datas.empty());
}

struct Currency : orvix::BaseData {
  static void Reflect(engine::TypeInfo<Currency>& type) { type.Base<orvix::BaseData>(); }
  using BaseData::BaseData;
};

// Finds its definitions in a list the test changes.
struct Wallet : orvix::BaseDetail<Currency> {
  using BaseDetail::BaseDetail;
  std::shared_ptr<Currency> GetDefinition(int definitionId) const override {
    for (const auto& currency : *currencies) {
      if (currency->id == definitionId) return currency;
    }
    return nullptr;
  }
  // Borrowed from the test: it must be set before a definition is read and must outlive the
  // lookups.
  std::vector<std::shared_ptr<Currency>>* currencies = nullptr;
};

TEST(BaseDetail, IsNamedForItsDefinitionAndLooksItUpOnEveryRead) {
  auto coin = std::make_shared<Currency>("Coin");
  std::vector<std::shared_ptr<Currency>> currencies{coin};
  Wallet wallet(*coin);
  wallet.currencies = &currencies;
  EXPECT_EQ(wallet.name, "Coin");
  EXPECT_EQ(wallet.definitionId, coin->id);
  EXPECT_EQ(wallet.Definition(), coin);
  // The coin itself is still alive here, so a null definition shows that nothing was remembered
  // from the read above.
  currencies.clear();
  EXPECT_EQ(wallet.Definition(), nullptr);
}

}  // namespace test_groups
