/*
 * Checks that the quest groups and the player's cloud document stay in step, from the first
 * binding through later actions, claims and renewals. A test writes a quest asset, may put a
 * document into the backend, and then binds, which loads the document and leaves the differences
 * as pending requests. Later calls on the quest part queue further requests under dotted paths.
 * Pending paths have to be read before a stored value, because reading a stored value flushes the
 * requests.
 */
#include <gtest/gtest.h>

#include "engine/core/value.h"
#include "framework/data/actions/action_definition.h"
#include "framework/online/cloud/remote_data_manager.h"
#include "framework/player/quests/quest_fixture.h"

namespace quest_test {
namespace {

using orvix::ActionDefinition;
using orvix::UserQuest;
using orvix::remotedata::FirestoreUserData;
using orvix::remotedata::RemoteDataManager;

constexpr int kLogin = ActionDefinition::kLoginDay;

class QuestCloudTest : public QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    UseCloud(true);
  }

  // The updater is made before the document is loaded. The first test also makes one on its own,
  // so that changes can happen while no document is loaded yet.
  std::shared_ptr<FirestoreUserData> Bind() {
    Part()->CreateRemoteUpdater();
    return LoadDocument();
  }
  // The document's stored value at a dotted path once the pending writes went out; null when absent.
  engine::Value Stored(const std::string& path) {
    // Reading has a side effect here: requests pending before the call are sent and gone
    // afterwards. A check of Paths placed after a call to Stored therefore sees just what was
    // queued since.
    Flush();
    engine::Value fields = PlayerTest::Stored();
    const engine::Value* at = &fields;
    std::string rest = path;
    // Each turn takes one key off the front, so "QuestGroups.1.Point" goes through "QuestGroups",
    // "1" and "Point". On the last key `dot` is npos, substr takes the whole rest and the loop
    // ends. A missing key makes `at` null and ends it early.
    while (at && !rest.empty()) {
      std::size_t dot = rest.find('.');
      at = at->Find(rest.substr(0, dot));
      rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
    }
    // Returned by value, since `at` points into the local `fields`.
    return at ? *at : engine::Value();
  }
  void PutDocument(const std::string& json) { backend_.documents->Put(kDocument, engine::ParseJson(json)); }
  // The lists are compared whole and in order, so an extra request fails a test just as a missing
  // one does.
  static std::vector<std::string> Paths(const FirestoreUserData& document) {
    std::vector<std::string> paths;
    for (const auto& [path, value] : document.requests) paths.push_back(path);
    return paths;
  }
};

TEST_F(QuestCloudTest, ANewDocumentTakesTheLiveStateAndWritesBeforeItLoadedAreDropped) {
  WriteQuests(GroupJson(1, R"("pointEnabled": true)"),
              QuestJson(11, 1, Requires(kLogin, 1) + R"(, "point": 5)") + "," + QuestJson(12, 1, Requires(kLogin, 3)));
  // With an updater but no document, quest 11 is completed and claimed and quest 12 goes to 1 of
  // 3. These changes must not queue paths of their own; they reach the document inside the single
  // write of the whole map.
  Part()->CreateRemoteUpdater();
  UserQuest::DoAction(ActionDefinition::LoginDayAction(), 1);
  UserQuest::DoClaim(QuestOf(11), 1);

  std::shared_ptr<FirestoreUserData> document = Bind();
  ASSERT_TRUE(document->QuestGroups && document->QuestGroups->Contains("1"));
  EXPECT_EQ(Paths(*document), std::vector<std::string>{"QuestGroups"});
  EXPECT_EQ(Stored("QuestGroups.1.Point").AsInt(), 5);
  EXPECT_TRUE(Stored("QuestGroups.1.Quests.11.Claimed").AsBool());
  EXPECT_EQ(Stored("QuestGroups.1.Quests.12.Progress").AsInt(), 1);

  // Quest 11 is claimed and counts no more, so this login day moves quest 12 alone, from 1 to 2,
  // and its path is the one request.
  UserQuest::DoAction(ActionDefinition::LoginDayAction(), 1);
  EXPECT_EQ(Paths(*document), std::vector<std::string>{"QuestGroups.1.Quests.12"});
  EXPECT_EQ(Stored("QuestGroups.1.Quests.12.Progress").AsInt(), 2);
}

TEST_F(QuestCloudTest, ASyncTakesTheDocumentsGroupsAndQuestsAndKeepsUpWithStats) {
  WriteQuests(GroupJson(1, R"("activeOnCompleteds": [2])") + "," + GroupJson(2, R"("activeOnLoad": false)") + "," +
                  GroupJson(3),
              QuestJson(11, 1, R"("statRequire": {"statId": 55, "value": 1})") + "," +
                  QuestJson(12, 1, Requires(kLogin, 1)) + "," +
                  QuestJson(13, 1, R"("statRequire": {"statId": 77, "value": 10})") + "," +
                  QuestJson(21, 2, Requires(kLogin, 1)) + "," + QuestJson(31, 3, Requires(kLogin, 4)));
  SetStat(77, 4);
  // Gives quests 12 and 31 a local progress of 1. The document then replaces quest 12's with 3,
  // while quest 31, whose group the document lacks, keeps its 1.
  UserQuest::DoAction(ActionDefinition::LoginDayAction(), 1);
  PutDocument(R"({"QuestGroups": {
    "1": {"Id": 1, "Completed": true, "Point": 9, "LayerId": -1, "NextRefreshTime": "2026-03-05T00:00:00Z",
          "PointClaimeds": [20], "RemovedQuests": [], "Removed": false,
          "Quests": {"12": {"Id": 12, "Claimed": true, "Progress": 3}, "13": {"Id": 13, "Claimed": false, "Progress": 2},
                     "99": {"Id": 99, "Claimed": true, "Progress": 1}}},
    "77": {"Id": 77, "Completed": false, "Point": 0, "LayerId": -1, "NextRefreshTime": "2026-03-05T00:00:00Z",
           "PointClaimeds": [], "RemovedQuests": [], "Removed": false, "Quests": {}}}})");
  // The stat moves from 4 to 6 after the document was stored with progress 2 for quest 13, so a
  // value of 2 or 4 after the binding would be stale.
  SetStat(77, 6);

  std::shared_ptr<FirestoreUserData> document = Bind();
  std::shared_ptr<orvix::QuestGroup> group = Part()->FindGroup(1);
  EXPECT_TRUE(group->completed);
  EXPECT_EQ(group->point, 9);
  EXPECT_EQ(group->pointClaimeds, std::vector<int>{20});
  EXPECT_EQ(group->refreshTime.LocalTime(), engine::DateTime::FromCivil(2026, 3, 5));
  EXPECT_EQ(QuestOf(11), nullptr) << "a quest the document's group lacks is gone";
  EXPECT_EQ(HandlersOn(55), 0u) << "and no longer follows its stat";
  EXPECT_TRUE(QuestOf(12)->claimed);
  EXPECT_EQ(QuestOf(12)->progress.value, 3);
  EXPECT_EQ(QuestOf(13)->progress.value, 6) << "the stat is read again after the document's older value";
  ASSERT_NE(Part()->FindGroup(2), nullptr) << "the completed group's follow-up group is activated";
  // No action follows the making of this quest; a login-day quest counts the current day when it
  // is made.
  EXPECT_EQ(QuestOf(21)->progress.value, 1);

  ASSERT_TRUE(document->QuestGroups);
  EXPECT_FALSE(document->QuestGroups->Contains("77")) << "an entry of an unknown group is dropped";
  EXPECT_EQ(Stored("QuestGroups.3.Quests.31.Progress").AsInt(), 1) << "a local group gets its entry, live";
  EXPECT_EQ(Stored("QuestGroups.2.Id").AsInt(), 2);
  EXPECT_TRUE(Stored("QuestGroups.77").IsNull());
}

TEST_F(QuestCloudTest, AnEmptyDocumentMapIsFilledAndLaterChangesGoToTheirOwnPaths) {
  WriteQuests(GroupJson(1, R"("pointEnabled": true)") + "," +
                  GroupJson(5, R"("refreshConfig": {"type": "OnTime", "period": {"type": "Day", "duration": 2}})"),
              QuestJson(11, 1, Requires(kLogin, 1) + R"(, "removeOnClaimed": true, "point": 4)") + "," +
                  QuestJson(12, 1, Requires(kLogin, 2)) + "," + QuestJson(51, 5, Requires(kLogin, 1)));
  PutDocument(R"({"QuestGroups": {}})");
  std::shared_ptr<FirestoreUserData> document = Bind();
  // A map that is present but empty is filled like a missing one, by one write of the whole map.
  EXPECT_EQ(Paths(*document), std::vector<std::string>{"QuestGroups"});
  EXPECT_TRUE(Stored("QuestGroups.1.Quests.11").IsObject());

  UserQuest::DoAction(ActionDefinition::LoginDayAction(), 1);
  RemoteDataManager::Update();
  UserQuest::DoClaim(QuestOf(11), 1);
  EXPECT_EQ(Paths(*document),
            (std::vector<std::string>{"QuestGroups.1.Completed", "QuestGroups.1.Point", "QuestGroups.1.PointClaimeds",
                                      "QuestGroups.1.RemovedQuests", "QuestGroups.1.Quests"}))
      << "no write of the quest itself; its removal writes the group's quests without it";
  EXPECT_TRUE(Stored("QuestGroups.1.Quests.11").IsNull());
  EXPECT_EQ(Stored("QuestGroups.1.RemovedQuests").AsArray().size(), 1u);

  // Group 5 is timed, so a login makes it, not the load. Its two-day period ends on 4 March, one
  // day after that of the one-day group in the refresh tests.
  Part()->UpdateNewDayLogin({});
  EXPECT_EQ(Stored("QuestGroups.5.NextRefreshTime").AsString(), "2026-03-04T00:00:00Z")
      << "a renewed group's entry gets its new deadline";
}

TEST_F(QuestCloudTest, TheDocumentHoldsTheQuestsThePartHoldsWhereThePartHoldsThem) {
  WriteQuests(GroupJson(1, R"("type": "Slot", "refreshConfig": {"type": "OnCompleted"})") + "," +
                  GroupJson(2, R"("pointEnabled": true, "pointAutoClaimed": true)") + "," + GroupJson(3) + "," +
                  GroupJson(4),
              QuestJson(11, 1, Requires(kLogin, 1) + R"(, "slot": 1, "removeOnClaimed": true)") + "," +
                  QuestJson(21, 2, Requires(kLogin, 1) + R"(, "removeOnClaimed": true, "pointEnabled": true)") + "," +
                  QuestJson(31, 3, Requires(kLogin, 1) + R"(, "activeOnLoad": false)") + "," +
                  QuestJson(41, 4, Requires(kLogin, 1) + R"(, "activeOnCompleteds": [31])"));
  Bind();
  // This one action completes quests 11, 21 and 41. Quest 31 does not exist yet, as it waits for
  // the claim of quest 41.
  UserQuest::DoAction(ActionDefinition::LoginDayAction(), 1);
  EXPECT_TRUE(Stored("QuestGroups.2.Quests.21.Claimed").AsBool()) << "claimed by its points, and still held";

  // Quest 11 is alone in its group, so the claim removes it and also completes the group, which
  // renews. Removal and new draw concern the same path, and the new quest's entry must be the one
  // that remains.
  UserQuest::DoClaim(QuestOf(11), 1);
  ASSERT_NE(QuestOf(11), nullptr) << "the renewal drew the same definition again";
  ASSERT_TRUE(Stored("QuestGroups.1.Quests.11").IsObject()) << "the new quest keeps its entry";
  EXPECT_FALSE(Stored("QuestGroups.1.Quests.11.Claimed").AsBool());

  UserQuest::DoClaim(QuestOf(41), 1);
  ASSERT_NE(QuestOf(31), nullptr);
  EXPECT_TRUE(Stored("QuestGroups.3.Quests.31").IsObject()) << "a follow-up quest is written into its own group";
  // The entry is filed by the quest's own group, not by the group of the quest that opened it.
  EXPECT_TRUE(Stored("QuestGroups.4.Quests.31").IsNull());
}

}  // namespace
}  // namespace quest_test
