/*
 * Checks how saved parts are tied to a cloud document. CreateRemoteUpdater binds a part to an
 * updater, and loading the document through RemoteDataManager then tells the bound parts in order
 * of binding, with OnRemoteDataCreated if the document was missing and OnRemoteDataSync if it was
 * there. From then on RemoteData answers from the updater. The tests run against an in-memory
 * store, and a load only moves forward while frames are run.
 */
#include "framework/data/save/remotable/remotable_user_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/data/save/remotable/remotable_user_data_group.h"
#include "framework/data/save/save_parts.h"
#include "framework/online/cloud/firestore.h"
#include "framework/online/cloud/remote_data_manager.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "services/backend/backend.h"
#include "services/backend/in_memory_document_store.h"

namespace orvix {
namespace {

using remotedata::FirestoreUserData;
using remotedata::RemoteDataManager;

using Heard = std::vector<std::string>;

// A mirrored single part that notes what it hears, and takes its coins from the document when it exists.
class Wallet : public RemotableUserData<FirestoreUserData> {
 public:
  static void Reflect(engine::TypeInfo<Wallet>& type) {
    type.Base<RemotableUserData<FirestoreUserData>>().Field("coins", &Wallet::coins);
  }
  static std::shared_ptr<Wallet> Ins() { return LocalData::Get<Wallet>(); }

  void OnRemoteDataSync(std::shared_ptr<FirestoreUserData> remoteData) override {
    heard.push_back("sync");
    // The document wins over the local value: an entry of 70 under key 2 gives 70 coins, and a
    // missing entry gives 0, not the 5 the part started with.
    coins = static_cast<int>(remoteData->Currencies->Find(2) ? *remoteData->Currencies->Find(2) : 0);
    // Kept so that a test can compare it with the document the load returned.
    seen = remoteData;
  }
  void OnRemoteDataCreated(std::shared_ptr<FirestoreUserData> remoteData) override {
    heard.push_back("created");
    seen = remoteData;
  }

  int coins = 5;
  Heard heard;
  std::shared_ptr<FirestoreUserData> seen;
};

struct BadgeDetail : BaseData {};
struct BadgeGroupDetail : BaseData {};

struct Badge : DataObject<BadgeDetail> {
  std::shared_ptr<BadgeDetail> GetDetail() override { return nullptr; }
};

struct BadgeGroup : GroupObject<BadgeGroupDetail> {
  std::shared_ptr<BadgeGroupDetail> GetDetail() override { return nullptr; }
};

// A mirrored group part with no definitions: only its binding matters here.
class Badges : public RemotableUserDataGroup<FirestoreUserData, Badge, BadgeDetail, BadgeGroup, BadgeGroupDetail> {
 public:
  // Keeps a reference, not a copy, so the list has to outlive the part. Parts given the same list
  // write into it in the order they are told.
  explicit Badges(Heard& heard) : heard_(heard) {}

  void OnRemoteDataSync(std::shared_ptr<FirestoreUserData>) override { heard_.push_back("badges sync"); }
  void OnRemoteDataCreated(std::shared_ptr<FirestoreUserData>) override { heard_.push_back("badges created"); }

  // The definition methods from here on are needed only to make the class concrete; they return
  // null or nothing, so the part never has entries.
  std::shared_ptr<Badge> CreateNew(const std::shared_ptr<BadgeDetail>&) override { return nullptr; }
  std::shared_ptr<BadgeDetail> FindDetail(int) override { return nullptr; }
  std::vector<std::shared_ptr<BadgeDetail>> FindDetailsByGroup(int) override { return {}; }
  std::shared_ptr<BadgeGroup> CreateNewGroup(const std::shared_ptr<BadgeGroupDetail>&) override { return nullptr; }
  std::shared_ptr<BadgeGroupDetail> FindGroupDetail(int) override { return nullptr; }
  std::shared_ptr<BadgeGroupDetail> FindGroupDetail(const std::shared_ptr<BadgeDetail>&) override { return nullptr; }
  std::vector<std::shared_ptr<BadgeGroupDetail>> GroupDetails() override { return {}; }

 private:
  Heard& heard_;
};

// A single part whose handlers throw, to stop the parts bound after it.
class Broken : public RemotableUserData<FirestoreUserData> {
 public:
  void OnRemoteDataSync(std::shared_ptr<FirestoreUserData>) override { throw std::runtime_error("broken sync"); }
  void OnRemoteDataCreated(std::shared_ptr<FirestoreUserData>) override { throw std::runtime_error("broken create"); }
};

// Gives each test a fresh in-memory backend and a factory for the document type, then loads one
// fixed document, so that StartLoad and a Put under Users/u1 mean the same one.
class RemotableUserDataTest : public save_test::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    engine::types::Register<Wallet>("Wallet");
    // Kept so that a test can place a document before loading; without one the load takes the path
    // that creates it.
    store_ = services::InstallInMemoryBackend().documents;
    RemoteDataManager::SetFactory<FirestoreUserData>(std::make_shared<remotedata::Firestore>());
  }

  // Only starts the load. A test that expects a failure uses this and runs the frames itself,
  // since Load reports a failed task as a test failure.
  engine::Task<std::shared_ptr<FirestoreUserData>> StartLoad() {
    return RemoteDataManager::GetOrCreate<FirestoreUserData>("Users", "u1");
  }
  std::shared_ptr<FirestoreUserData> Load() {
    engine::Task<std::shared_ptr<FirestoreUserData>> load = StartLoad();
    // The task needs frames to finish; asking for its result straight away would find it still
    // running.
    Frame(10);
    EXPECT_TRUE(load.IsDone() && !load.Failed());
    return load.GetResult();
  }

  std::shared_ptr<services::InMemoryDocumentStore> store_;
  Heard heard_;
};

TEST_F(RemotableUserDataTest, BoundPartsHearOnceThatTheDocumentWasCreatedAndThenReadItWithoutAsking) {
  std::shared_ptr<Wallet> wallet = Wallet::Ins();
  auto badges = std::make_shared<Badges>(heard_);
  // Made directly and not through Ins, so it is a second Wallet beside the one LocalData hands
  // out.
  auto localOnly = std::make_shared<Wallet>();
  localOnly->saveLocally = false;
  auto localOnlyBadges = std::make_shared<Badges>(heard_);
  localOnlyBadges->saveLocally = false;

  // Unbound: a single part has no document, a group part may not ask.
  EXPECT_EQ(wallet->RemoteData(), nullptr);
  EXPECT_THROW(badges->RemoteData(), NullReferenceError);

  wallet->CreateRemoteUpdater();
  badges->CreateRemoteUpdater();
  localOnly->CreateRemoteUpdater();
  localOnlyBadges->CreateRemoteUpdater();
  EXPECT_EQ(localOnly->handler, nullptr) << "a part kept off the device is kept off the cloud too";
  ASSERT_NE(localOnlyBadges->handler, nullptr) << "a group part is bound regardless";
  // The three are wallet, badges and localOnlyBadges; localOnly added none.
  EXPECT_EQ(RemoteDataManager::GetUpdaters<FirestoreUserData>().size(), 3u);

  // Bound, but nothing loaded yet.
  try {
    // Once bound, a single part no longer answers null: until a document is loaded it throws, as
    // the group part does.
    wallet->RemoteData();
    ADD_FAILURE() << "no document is loaded";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "RemoteData with type orvix::remotedata::FirestoreUserData does not exist!");
  }
  EXPECT_THROW(badges->RemoteData(), std::invalid_argument);

  std::shared_ptr<FirestoreUserData> document = Load();
  EXPECT_EQ(wallet->heard, Heard{"created"});
  EXPECT_EQ(wallet->seen, document);
  // Both group parts write into the same list, so the two entries are one call each.
  EXPECT_EQ(heard_, (Heard{"badges created", "badges created"}));
  EXPECT_TRUE(localOnly->heard.empty());
  EXPECT_EQ(localOnly->RemoteData(), nullptr);

  // Kept by the updater: the service is not asked again, even once it has forgotten the document.
  RemoteDataManager::CleanUp();
  EXPECT_EQ(wallet->RemoteData(), document);
  EXPECT_EQ(badges->RemoteData(), document);
}

TEST_F(RemotableUserDataTest, AReadDocumentReachesEachUpdaterInTheOrderTheyWereBound) {
  // Placed before the load, so the parts hear a sync and not a creation.
  store_->Put({"Users", "u1"}, engine::ParseJson(R"({"ProfileId": "AB12CD", "Currencies": {"2": 70}})"));
  std::shared_ptr<Wallet> wallet = Wallet::Ins();
  auto badges = std::make_shared<Badges>(heard_);
  wallet->CreateRemoteUpdater();
  badges->CreateRemoteUpdater();
  // Bound twice: told twice.
  wallet->CreateRemoteUpdater();

  std::shared_ptr<FirestoreUserData> document = Load();
  EXPECT_EQ(wallet->heard, (Heard{"sync", "sync"}));
  EXPECT_EQ(heard_, Heard{"badges sync"});
  EXPECT_EQ(wallet->coins, 70);
  EXPECT_EQ(wallet->RemoteData()->ProfileId, "AB12CD");

  // A second load of the same type is the same document, and tells nobody.
  EXPECT_EQ(Load(), document);
  EXPECT_EQ(wallet->heard.size(), 2u);
}

// The parts are told one after another within the load itself, so an exception from one fails the
// whole task. Here first has been told, broken throws, and last hears nothing, which leaves a
// single entry in the shared list.
TEST_F(RemotableUserDataTest, APartThatThrowsEndsTheLoadBeforeThePartsBoundAfterIt) {
  auto first = std::make_shared<Badges>(heard_);
  auto broken = std::make_shared<Broken>();
  auto last = std::make_shared<Badges>(heard_);
  first->CreateRemoteUpdater();
  broken->CreateRemoteUpdater();
  last->CreateRemoteUpdater();

  engine::Task<std::shared_ptr<FirestoreUserData>> load = StartLoad();
  Frame(10);
  ASSERT_TRUE(load.Failed());
  EXPECT_THROW(load.GetResult(), std::runtime_error);
  EXPECT_EQ(heard_, Heard{"badges created"});
}

TEST_F(RemotableUserDataTest, UpdatersWithoutALivePartDoNothing) {
  // One never bound to a part, and one whose part went away (as after deleting the saves).
  std::shared_ptr<RemoteDataUpdater<FirestoreUserData>> loose = RemoteDataUpdater<FirestoreUserData>::Create();
  auto gone = std::make_shared<Badges>(heard_);
  gone->CreateRemoteUpdater();
  // Taken before the reset, because the part was the way to reach its updater. Holding the updater
  // does not keep the part alive.
  std::shared_ptr<RemoteDataUpdater<FirestoreUserData>> orphan = gone->handler;
  gone.reset();
  auto kept = std::make_shared<Badges>(heard_);
  kept->CreateRemoteUpdater();

  std::shared_ptr<FirestoreUserData> document = Load();
  // The one entry comes from kept; the updater whose part is gone is passed over without stopping
  // the load.
  EXPECT_EQ(heard_, Heard{"badges created"});
  // An updater receives the document even with no part to tell.
  EXPECT_EQ(loose->RemoteData(), document);
  EXPECT_EQ(orphan->RemoteData(), document);
}

}  // namespace
}  // namespace orvix
