/*
 * Checks that saved quest progress follows the quest asset when the asset changes between two
 * runs. WriteQuests puts the asset on disk, QuestProgress builds one entry for each quest in it,
 * and Save stores the entries. After the restart the saved entries are matched against the new
 * asset: known quests keep their progress, removed ones drop out and added ones start at zero. The
 * asset therefore has to be written before the first QuestProgress::Ins of each run.
 */
#include <gtest/gtest.h>

#include "framework/data/quests/quest_asset.h"
#include "framework/data/save/base_user_data_group.h"
#include "save_parts.h"

namespace save_test {
namespace {

using orvix::QuestAsset;
using orvix::QuestDetail;
using orvix::QuestGroupDetail;

// A player's progress on the designer's quests, read straight from the shipped quest asset.
class QuestEntry : public orvix::DataObject<QuestDetail> {
 public:
  static void Reflect(engine::TypeInfo<QuestEntry>& type) {
    // Adds progress to what the base reflects; a member not named here would not be saved and
    // would come back as its default.
    type.Base<orvix::DataObject<QuestDetail>>().Field("progress", &QuestEntry::progress);
  }
  QuestEntry() = default;
  explicit QuestEntry(const QuestDetail& detail) : DataObject(detail) {}
  std::shared_ptr<QuestDetail> GetDetail() override { return QuestAsset::Ins()->Find(detailId); }
  int progress = 0;
};

class QuestGroupEntry : public orvix::GroupObject<QuestGroupDetail> {
 public:
  static void Reflect(engine::TypeInfo<QuestGroupEntry>& type) { type.Base<orvix::GroupObject<QuestGroupDetail>>(); }
  QuestGroupEntry() = default;
  explicit QuestGroupEntry(const QuestGroupDetail& detail) : GroupObject(detail) {}
  std::shared_ptr<QuestGroupDetail> GetDetail() override { return QuestAsset::Ins()->FindGroup(id); }
};

using QuestPartBase = orvix::BaseUserDataGroup<QuestEntry, QuestDetail, QuestGroupEntry, QuestGroupDetail>;

// Connects the generic group part to QuestAsset: each lookup goes to the asset that is current at
// the time of the call, and the two create methods wrap a definition in a fresh entry.
class QuestProgress : public QuestPartBase {
 public:
  static void Reflect(engine::TypeInfo<QuestProgress>& type) { type.Base<QuestPartBase>(); }
  static std::shared_ptr<QuestProgress> Ins() { return orvix::LocalData::Get<QuestProgress>(); }

  std::shared_ptr<QuestEntry> CreateNew(const std::shared_ptr<QuestDetail>& detail) override {
    return std::make_shared<QuestEntry>(*detail);
  }
  std::shared_ptr<QuestDetail> FindDetail(int detailId) override { return QuestAsset::Ins()->Find(detailId); }
  std::vector<std::shared_ptr<QuestDetail>> FindDetailsByGroup(int groupId) override {
    return QuestAsset::Ins()->FindByGroup(groupId);
  }
  std::shared_ptr<QuestGroupEntry> CreateNewGroup(const std::shared_ptr<QuestGroupDetail>& detail) override {
    return std::make_shared<QuestGroupEntry>(*detail);
  }
  std::shared_ptr<QuestGroupDetail> FindGroupDetail(int groupId) override {
    return QuestAsset::Ins()->FindGroup(groupId);
  }
  std::shared_ptr<QuestGroupDetail> FindGroupDetail(const std::shared_ptr<QuestDetail>& detail) override {
    // A quest that was not found has no group either, so null is passed on instead of being
    // dereferenced.
    return detail ? QuestAsset::Ins()->FindGroup(detail->groupId) : nullptr;
  }
  std::vector<std::shared_ptr<QuestGroupDetail>> GroupDetails() override { return QuestAsset::Ins()->Groups(); }
};

class QuestsAcrossRestarts : public SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    RegisterTypes();
  }
  // Use this instead of plain Restart here, so that the quest types are registered before any part
  // is loaded, just as in SetUp.
  void RestartWithQuests() {
    Restart();
    RegisterTypes();
  }
  // Each base is registered before the type that derives from it.
  static void RegisterTypes() {
    engine::types::Register<orvix::DataObject<QuestDetail>>("DataObject<QuestDetail>");
    engine::types::Register<QuestEntry>("QuestEntry");
    engine::types::Register<orvix::GroupObject<QuestGroupDetail>>("GroupObject<QuestGroupDetail>");
    engine::types::Register<QuestGroupEntry>("QuestGroupEntry");
    engine::types::Register<QuestPartBase>("BaseUserDataGroup<QuestEntry>");
    engine::types::Register<QuestProgress>("QuestProgress");
  }
  // Takes the quests as JSON objects already joined by commas, and replaces the whole asset, with
  // group 4001 as its only group.
  void WriteQuests(const std::string& quests) {
    WriteContent("GameAssets/QuestAsset.json",
                 R"({"groups": [{"id": 4001, "name": "Daily Quests"}], "datas": [)" + quests + "]}");
  }
  static std::string Quest(int id) {
    // Quest(4101) gives {"id": 4101, "name": "Quest 4101", "groupId": 4001}.
    return R"({"id": )" + std::to_string(id) + R"(, "name": "Quest )" + std::to_string(id) + R"(", "groupId": 4001})";
  }
};

TEST_F(QuestsAcrossRestarts, AnAddedAndADeletedQuestShowAfterARestartAndTheOthersKeepTheirProgress) {
  WriteQuests(Quest(4101) + "," + Quest(4102) + "," + Quest(4103));
  std::shared_ptr<QuestProgress> part = QuestProgress::Ins();
  ASSERT_EQ(part->datas.Size(), 3u);
  // Three different values, so progress that ended up on the wrong quest would show.
  part->Find(4101)->progress = 3;
  part->Find(4102)->progress = 7;
  part->Find(4103)->progress = 1;
  part->Save();

  // The designer deletes one quest and adds another in the file; nothing is rebuilt.
  WriteQuests(Quest(4101) + "," + Quest(4103) + "," + Quest(4104));
  RestartWithQuests();
  // Fetched again, because the old pointer still refers to the part of the run before.
  part = QuestProgress::Ins();
  EXPECT_FALSE(part->Contains(4102));
  ASSERT_TRUE(part->Contains(4104));
  EXPECT_EQ(part->Find(4104)->progress, 0);
  EXPECT_EQ(part->Find(4101)->progress, 3);
  EXPECT_EQ(part->Find(4103)->progress, 1);
  std::vector<int> listed;
  for (const auto& entry : *part->FindByGroup(4001)) listed.push_back(entry->DetailId());
  // The entries follow the order of the new asset, with the added quest last and no gap left by
  // 4102.
  EXPECT_EQ(listed, (std::vector<int>{4101, 4103, 4104}));
}

}  // namespace
}  // namespace save_test
