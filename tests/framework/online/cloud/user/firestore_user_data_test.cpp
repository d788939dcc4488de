/*
 * Checks the player's document as it is created, written, read back and turned into text. New
 * documents take their values from defaults or from the live sources, existing ones only from what
 * is stored, and a field that was not stored stays empty instead of turning into a default map or
 * list. Fields and ReadFields carry the nested entities through the map and date converters, and a
 * value that a converter refuses fails the whole load. The clock is fixed with its offset from
 * UTC, because dates are stored in UTC and handed out as local time.
 */
#include "framework/online/cloud/user/firestore_user_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "framework/framework_test.h"
#include "framework/online/cloud/firestore.h"
#include "framework/online/cloud/remote_data_manager.h"
#include "framework/online/cloud/user/user_document_sources.h"
#include "logged_errors.h"
#include "services/backend/backend.h"
#include "services/backend/in_memory_document_store.h"

namespace orvix::remotedata {
namespace {

using engine::DateTime;
using engine::ParseJson;
using engine::Value;

constexpr double kHour = 3600;

class FirestoreUserDataTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    store_ = services::InstallInMemoryBackend().documents;
    RemoteDataManager::SetFactory<FirestoreUserData>(std::make_shared<Firestore>());
    // Local time is 10:00 and one hour ahead of UTC, so local moments lose an hour when they are
    // stored.
    engine::time::SetNow(DateTime::FromCivil(2026, 3, 2, 10, 0), kHour);
  }

  engine::Task<std::shared_ptr<FirestoreUserData>> StartLoad() {
    return RemoteDataManager::GetOrCreate<FirestoreUserData>("Users", "u1");
  }
  std::shared_ptr<FirestoreUserData> Load() {
    engine::Task<std::shared_ptr<FirestoreUserData>> load = StartLoad();
    Frame(10);
    // A failed task counts as done too, so both conditions are needed.
    EXPECT_TRUE(load.IsDone() && !load.Failed());
    return load.GetResult();
  }
  // A record read back from fields, as from a stored document.
  static FirestoreUserData Read(const Value& fields) {
    FirestoreUserData record;
    record.ReadFields(fields);
    return record;
  }

  std::shared_ptr<services::InMemoryDocumentStore> store_;
  const services::DocumentReference user_{"Users", "u1"};
};

TEST_F(FirestoreUserDataTest, ANewDocumentHoldsEveryFieldWithItsDefaultAndARunningSeasonPass) {
  std::shared_ptr<FirestoreUserData> record = Load();
  ASSERT_TRUE(record);
  // Three kinds of default show here: the simple maps and lists start empty, the entity maps and
  // the invite link start as null, and the season pass is a complete object. A LeagueClaim of -1
  // and the year 1 date are its starting values.
  EXPECT_EQ(store_->Peek(user_), ParseJson(R"({
    "ProfileId": "", "LoginDay": 0, "TutorialPlayeds": [], "Currencies": {}, "Stats": {}, "Attributes": {},
    "Progresses": null, "QuestGroups": null, "Stores": null, "Shops": null, "Items": null, "ChestKeys": null,
    "OnlineReward": null,
    "Arena": {"Season": 0, "LeagueClaim": -1, "Premium": false, "Level": 0, "Exp": 0,
              "NextRefreshTime": "0001-01-01T00:00:00Z", "Claims": [], "PremiumClaims": []},
    "TotalPurchase": 0, "InviteLink": null, "InviteCount": 0, "InviteRewardIds": []})"));
}

TEST_F(FirestoreUserDataTest, ANewDocumentStartsFromTheLiveStateThePartsGive) {
  // The sources must be in place before the load, since they are asked when the new document is
  // made. The parts left unset here keep their defaults.
  UserDocumentSources& sources = NewUserDocumentSources();
  sources.loginDay = [] { return 4; };
  sources.totalPurchase = [] { return 2; };
  sources.arena = [] {
    RemoteArena arena = InitialRemoteArena();
    arena.Season = 7;
    arena.Premium = true;
    // The arrow relies on the initial season pass already holding a list, if an empty one.
    arena.Claims->push_back(3);
    return arena;
  };
  Load();
  Value stored = *store_->Peek(user_);
  EXPECT_EQ(stored["LoginDay"], Value(4));
  EXPECT_EQ(stored["TotalPurchase"], Value(2));
  EXPECT_EQ(stored["Arena"]["Season"], Value(7));
  EXPECT_EQ(stored["Arena"]["Premium"], Value(true));
  EXPECT_EQ(stored["Arena"]["Claims"], ParseJson("[3]"));

  // A document that already exists is read as it is: the sources are for new ones only.
  RemoteDataManager::CleanUp();
  store_->Put(user_, ParseJson(R"({"LoginDay": 9})"));
  std::shared_ptr<FirestoreUserData> read = Load();
  EXPECT_EQ(read->LoginDay, 9);
  EXPECT_FALSE(read->TotalPurchase);
  EXPECT_FALSE(read->Arena) << "a document without a season pass says so";
  for (bool missing : {!read->ProfileId, !read->TotalPurchase, !read->InviteCount, !read->Currencies, !read->Stats,
                       !read->Attributes, !read->TutorialPlayeds, !read->InviteRewardIds}) {
    EXPECT_TRUE(missing) << "a field never written reads as none, not as empty";
  }
  // The parts are code, login day, purchase total, currencies, stats and attributes. A missing
  // total prints as 0, the other missing parts as nothing.
  EXPECT_EQ(read->ToString(), "|9|0|||");
}

TEST_F(FirestoreUserDataTest, AWrittenRecordReadsBackWithItsEntities) {
  // A default record already holds empty currency, stat and attribute maps, so they can be filled
  // directly. The entity maps hold nothing yet and need emplace first.
  FirestoreUserData record;
  record.ProfileId = "AB12CD";
  record.LoginDay = 3;
  record.TutorialPlayeds = std::vector<std::int32_t>{1, 4};
  (*record.Currencies)[2] = 50;
  (*record.Stats)[3] = 2.5;
  (*record.Stats)[-1] = 1;
  (*record.Attributes)[2] = "Ann";
  // The entity maps are keyed by text, so the key "7" repeats the numeric id stored inside the
  // entity. The two must be kept equal by whoever fills the map.
  record.Progresses.emplace()["7"] = RemoteProgressGroup(7);
  RemoteQuestGroup daily(16, 2, DateTime::FromCivil(2026, 3, 3));
  daily.Quests.emplace()["5"] = RemoteQuest(5);
  record.QuestGroups.emplace()["16"] = daily;
  RemoteStore store(20, -1, DateTime::FromCivil(2026, 3, 9));
  store.Packages.emplace()["3"] = RemoteInStorePackage(3, true, 1, 2, DateTime::FromCivil(2026, 3, 2, 12, 30));
  record.Stores.emplace()["20"] = store;
  // The triple is id, quantity and content id: {8, 2, 40} is stored under the key "8".
  record.Shops.emplace()["30"] = RemoteShop(30, 1, DateTime::FromCivil(2026, 3, 4), {{8, 2, 40}});
  IntMap itemStats;
  itemStats[1] = 7;
  // An amount of 2 to the power of 40 does not fit in 32 bits, so this shows that the field keeps
  // its full width.
  record.Items.emplace()["9"] = RemoteItem(900, 9, 1LL << 40, true, itemStats);
  record.ChestKeys.emplace()["4"] = RemoteChestKey(4, 2);
  record.OnlineReward.emplace().Datas.emplace()["1"] = RewardOnlineRewardData(1, 77);
  record.Arena.emplace().Claims = std::vector<std::int32_t>{1};
  record.TotalPurchase = 2;
  record.InviteLink = "https://invite/1";

  Value fields = record.Fields();
  EXPECT_EQ(fields["Stats"], ParseJson(R"({"3": 2.5, "-1": 1.0})"));
  EXPECT_EQ(fields["Items"]["9"], ParseJson(R"({"Id": 900, "DetailId": 9, "Amount": 1099511627776,
                                              "Locked": true, "Stats": {"1": 7}})"));
  EXPECT_EQ(fields["Shops"]["30"]["ShopItems"], ParseJson(R"({"8": {"Id": 8, "Quantity": 2, "ContentId": 40}})"));
  // Moments are kept in UTC: local time is an hour ahead here.
  EXPECT_EQ(fields["Stores"]["20"]["Packages"]["3"]["PromotionEndTime"], Value("2026-03-02T11:30:00Z"));
  EXPECT_EQ(fields["Arena"]["NextRefreshTime"], Value("0001-01-01T00:00:00Z")) << "the zero date stays itself";

  FirestoreUserData back = Read(fields);
  // Comparing the written forms covers every stored field at once; the direct checks that follow
  // make sure that the objects themselves hold the right values too.
  EXPECT_EQ(back.Fields(), fields);
  // Find gives a null pointer for a missing key, so the test falls back to 0 and fails normally
  // instead of crashing.
  EXPECT_EQ(back.Stats->Find(3) ? *back.Stats->Find(3) : 0, 2.5);
  EXPECT_EQ(back.QuestGroups->Find("16")->NextRefreshTime.Local(), DateTime::FromCivil(2026, 3, 3));

  // On a device five hours behind UTC the same moments read as its own local times.
  engine::time::SetNow(DateTime::FromCivil(2026, 3, 2, 4, 0), -5 * kHour);
  FirestoreUserData elsewhere = Read(fields);
  EXPECT_EQ(elsewhere.Stores->Find("20")->Packages->Find("3")->PromotionEndTime.Local(),
            DateTime::FromCivil(2026, 3, 2, 6, 30));
  // Shifting the zero date by the offset would move it off its special value, so it has to come
  // through unchanged in any zone.
  EXPECT_EQ(elsewhere.Arena->NextRefreshTime.Local(), DateTime());
}

TEST_F(FirestoreUserDataTest, EntitiesMadeFromAPartStartAsWritten) {
  RemoteShop shop(30, -1, DateTime::FromCivil(2026, 3, 4), {{8, 2, 40}, {9, 0, 41}});
  EXPECT_EQ(shop.LayerId, -1);
  ASSERT_TRUE(shop.ShopItems);
  EXPECT_EQ(shop.ShopItems->Size(), 2u);
  EXPECT_EQ(shop.ShopItems->Find("9")->ContentId, 41);
  EXPECT_EQ(RemoteShop().LayerId, -1);
  EXPECT_FALSE(RemoteShop().ShopItems);

  RemoteProgressGroup track(7);
  EXPECT_FALSE(track.PremiumUnlocked);
  // Comparing an optional with a vector is true only when the optional holds a value, so this
  // tells an empty list from no list at all.
  for (const auto* list : {&track.CanClaims, &track.Claimeds, &track.PremiumCanClaims, &track.PremiumClaimeds}) {
    EXPECT_EQ(*list, std::vector<std::int32_t>{});
  }
  EXPECT_FALSE(RemoteProgressGroup().Claimeds) << "a default record has none";

  RemoteQuestGroup group(16, 2, DateTime::FromCivil(2026, 3, 3));
  EXPECT_EQ(group.PointClaimeds, std::vector<std::int32_t>{});
  EXPECT_FALSE(group.Quests) << "filled in by the writer";
  EXPECT_EQ(RemoteQuestGroup().NextRefreshTime.Local(), DateTime());

  // The fixed clock stands at 10:00 on 2 March, so the default is that day's midnight in local
  // time.
  EXPECT_EQ(RemoteOnlineReward().NextRefreshTime.Local(), DateTime::FromCivil(2026, 3, 2)) << "the start of today";
  EXPECT_EQ(RemoteArena().LeagueClaim, -1);
  EXPECT_EQ(RemoteStore().LayerId, -1);
  EXPECT_FALSE(RewardOnlineRewardData(1, 77).Claimed);
}

TEST_F(FirestoreUserDataTest, MapConvertersReadNumbersAndTheirTextsAndRefuseTheRest) {
  struct Case {
    const char* stored;
    const char* expected;  // the map written back, or nullptr when the read fails
  };
  // Keys must be whole numbers, while values may be numbers or their text. "07" and "7" both mean
  // key 7, and the later entry wins, leaving 2.0. A boolean, a fractional key, "nan" or an array
  // is refused.
  const Case doubles[] = {
      {R"({"3": 2.5})", R"({"3": 2.5})"},
      {R"({"3": 2})", R"({"3": 2.0})"},
      {R"({"3": "2.5"})", R"({"3": 2.5})"},
      {R"({"07": 1, "7": 2})", R"({"7": 2.0})"},
      {R"({"x": 1})", nullptr},
      {R"({"1.5": 1})", nullptr},
      {R"({"3": true})", nullptr},
      {R"({"3": "nan"})", nullptr},
      {R"([1, 2])", nullptr},
  };
  // The number 7.0 is whole and accepted, but the text "7.0" is not read as an integer. 3000000000
  // is refused because it exceeds the 32-bit maximum of 2147483647.
  const Case ints[] = {
      {R"({"1": 7})", R"({"1": 7})"}, {R"({"1": 7.0})", R"({"1": 7})"},  {R"({"1": "7"})", R"({"1": 7})"},
      {R"({"1": 7.5})", nullptr},     {R"({"1": 3000000000})", nullptr}, {R"({"1": "7.0"})", nullptr},
  };
  // Text values are taken as they are, the empty one included, and a number is not turned into
  // text.
  const Case texts[] = {
      {R"({"2": "Ann"})", R"({"2": "Ann"})"},
      {R"({"-1": ""})", R"({"-1": ""})"},
      {R"({"2": 5})", nullptr},
  };
  // Each accepted case is read and written back, so the expected column shows the normalized form,
  // such as "2.5" becoming 2.5. The converter is a generic parameter because the three share no
  // type here.
  auto check = [](auto converter, const Case& c) {
    SCOPED_TRACE(c.stored);
    if (!c.expected) {
      EXPECT_THROW(converter.FromFirestore(ParseJson(c.stored)), ConversionError);
      return;
    }
    EXPECT_EQ(converter.ToFirestore(converter.FromFirestore(ParseJson(c.stored))), ParseJson(c.expected));
  };
  for (const Case& c : doubles) check(IntDoubleMapConverter(), c);
  for (const Case& c : ints) check(IntMapConverter(), c);
  for (const Case& c : texts) check(IntStringMapConverter(), c);
}

TEST_F(FirestoreUserDataTest, AStoredValueNoConverterReadsFailsTheWholeDocument) {
  // The bad value sits at three depths: inside an item's stats, inside an attribute map, and in
  // place of a whole map.
  for (const char* document : {R"({"Items": {"9": {"Id": 900, "Stats": {"1": 7.5}}}})", R"({"Attributes": {"2": 5}})",
                               R"({"Currencies": [50]})"}) {
    SCOPED_TRACE(document);
    store_->Put(user_, ParseJson(document));
    // The logged error names the document, so a bad one can be found from the log.
    testing_support::ExpectLoggedError("Users/u1");
    // No CleanUp is needed between rounds, because a failed load is not remembered and the next
    // call reads the store again.
    engine::Task<std::shared_ptr<FirestoreUserData>> load = StartLoad();
    Frame(10);
    EXPECT_TRUE(load.Failed());
    EXPECT_ANY_THROW(load.GetResult());
    EXPECT_EQ(store_->writes, 0) << "the player's document is never replaced";
  }
  // What the converters do read, and what was stored as null.
  store_->Put(user_, ParseJson(R"({"Items": {"9": {"Id": 900, "Stats": {"1": 7.0}}}, "Currencies": null,
                                   "Arena": {"Season": 4}})"));
  std::shared_ptr<FirestoreUserData> record = Load();
  EXPECT_EQ(*record->Items->Find("9")->Stats->Find(1), 7);
  EXPECT_FALSE(record->Currencies) << "stored as null: never written";
  EXPECT_FALSE(record->Stats) << "not stored at all: never written either";
  EXPECT_EQ(record->Arena->Season, 4);
  // Only Season was stored, so the rest of the season pass keeps its defaults, here -1 and not 0.
  EXPECT_EQ(record->Arena->LeagueClaim, -1);
}

TEST_F(FirestoreUserDataTest, TextFormJoinsTheCodeCountsAndMaps) {
  FirestoreUserData record;
  record.ProfileId = "AB12CD";
  record.LoginDay = 3;
  (*record.Currencies)[2] = 50;
  // Each map entry prints as [key,value], and a whole number prints without decimals although the
  // map holds doubles. The five bars stay even when the parts between them are empty, so positions
  // are fixed.
  EXPECT_EQ(record.ToString(), "AB12CD|3|0|[2,50]||");

  (*record.Currencies)[3] = 0.25;
  (*record.Stats)[5] = 1;
  (*record.Attributes)[2] = "Ann";
  record.TotalPurchase = 4;
  EXPECT_EQ(record.ToString(), "AB12CD|3|4|[2,50][3,0.25]|[5,1]|[2,Ann]");
  // A map that is missing prints like one that is empty, so the text form cannot tell the two
  // apart.
  record.Stats.reset();
  EXPECT_EQ(record.ToString(), "AB12CD|3|4|[2,50][3,0.25]||[2,Ann]");
}

}  // namespace
}  // namespace orvix::remotedata
