/*
 * Exercises the player profile: the login-day count and its deadline, stats and attributes under
 * their ids, feature locks, and the exchange with the player's cloud document. The tests act
 * through the static calls and then look into the shared instance for the fields behind them. What
 * must outlive the process is checked by Save, then RestartPlayer, then a fresh read; a profile
 * pointer taken before the restart has to be fetched again. Content files are written before the
 * load that should see them, and cloud tests create the remote updater before the document loads.
 */
#include "framework/player/profile/user_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/values/invalid_cast.h"
#include "framework/player/player_fixture.h"
#include "logged_errors.h"

namespace orvix {
namespace {

using engine::DateTime;
using engine::ParseJson;
using engine::Value;

// Ids of the shipped user-property schema.
constexpr int kVip = 153247474;
// Protected whole-number stat with start value 1, used below for saturation and for refused
// floats.
constexpr int kLevel = 1945832593;
// Plain whole-number stat, so its writes are told through onStatUpdated and not through
// onSafeStatUpdated.
constexpr int kCurFortuneStreak = 142542277;
constexpr int kLastFortuneProgress = 1407936913;
// Plain float stat whose start value, 5, differs from zero, so reading it shows that the schema
// was applied.
constexpr int kLoadingDuration = 1919949105;
constexpr int kLanguage = 596433625;

// Base of the three profile fixtures; the schema and cloud ones add their own setup to it. The
// tests count on the clock standing at 10:00 on 2 March 2026 until they move it.
class UserDataTest : public player_test::PlayerTest {
 protected:
  // Runs one login's new-day test to its end and gives its result.
  bool Login() {
    // Ten frames give the task time to finish. The result is read just when it is done and did not
    // fail, since GetResult rethrows the failure; otherwise the helper marks the test as failed
    // and gives false.
    engine::Task<bool> login = UserData::UpdateLogin();
    Frame(10);
    EXPECT_TRUE(login.IsDone() && !login.Failed());
    return login.IsDone() && !login.Failed() && login.GetResult();
  }
  // Notes each time the profile tells the scope.
  void Handled(const std::string& scope, std::vector<std::string>& heard) {
    // The list is filled later, from the callbacks, so it must live as long as notices can come.
    // Each notice adds the scope's own name, so several scopes on one list also show their order.
    UserData::Ins()->Subscribe(scope, LogTo(scope, heard), false);
  }
};

TEST_F(UserDataTest, AFreshProfileStartsOnWithTheWholeSchemaAndCountsItsFirstLoginAsDayOne) {
  std::shared_ptr<UserData> profile = UserData::Ins();
  ASSERT_TRUE(profile);
  EXPECT_TRUE(UserData::MusicOn() && UserData::SfxOn() && UserData::HapticOn());
  EXPECT_FALSE(UserData::Linked());
  EXPECT_EQ(UserData::ProfileId(), "");
  EXPECT_EQ(UserData::LoginDay(), 0);
  // The schema's stats are split over two stores by their protection, so only the sum is fixed: 36
  // entries.
  EXPECT_EQ(profile->stats.Size() + profile->safeStats.Size(), 36u);
  EXPECT_EQ(profile->attrs.Size(), 4u);
  EXPECT_EQ(profile->features.size(), 4u);
  // The two float stats are plain ones; the no-ads switch is protected.
  EXPECT_EQ(UserData::Stat(kLoadingDuration), StatValue(5.f));
  // Read by name here and by id above: both ways must reach the same stats.
  EXPECT_EQ(UserData::Stat("LastFortuneProgress"), StatValue(0.f));
  EXPECT_TRUE(profile->stats.Contains(kLoadingDuration) && profile->stats.Contains(kLastFortuneProgress));
  EXPECT_TRUE(profile->safeStats.Contains(kVip));
  EXPECT_EQ(UserData::Stat(kLevel), StatValue(1));
  EXPECT_EQ(UserData::Language(), "English");

  std::vector<bool> logins;
  // Login events are gathered with their flag, to show that a login on an already counted day is
  // told too.
  profile->onLogin.Add([&logins](bool newDay) { logins.push_back(newDay); });
  EXPECT_TRUE(Login());
  EXPECT_EQ(UserData::LoginDay(), 1);
  // A profile that has not logged in before has no earlier deadline to measure from, so no day
  // counts as missed.
  EXPECT_EQ(UserData::OfflineDay(), 0);
  EXPECT_TRUE(UserData::FirstLoginDay());
  EXPECT_EQ(UserData::NextDay(), DateTime::FromCivil(2026, 3, 3));
  // From 10:00 to midnight are 14 hours, 50400 seconds. The margin of 2 seconds allows for time
  // passing during the test.
  EXPECT_NEAR(UserData::SecondsForNextDay(), 14 * 3600, 2);

  // One minute before the deadline of 3 March 00:00, so this is still the counted day.
  SetClock(DateTime::FromCivil(2026, 3, 2, 23, 59));
  EXPECT_FALSE(Login());
  EXPECT_EQ(UserData::LoginDay(), 1);
  // Two logins give two events: the first with true for the new day, the second with false.
  EXPECT_EQ(logins, (std::vector<bool>{true, false}));

  // Saved with the deadline: the same day after a restart is still no new day.
  profile->Save();
  RestartPlayer();
  EXPECT_EQ(UserData::LoginDay(), 1);
  EXPECT_FALSE(UserData::FirstLoginDay()) << "a mark of the run that counted the day";
  EXPECT_FALSE(Login());
}

// The ids are keys of the save file, of the player's document and of the scopes: the shipped schema must keep them.
TEST_F(UserDataTest, TheGamesStatsAndAttributesLoadUnderTheirFixedIds) {
  struct Entry {
    const char* name;
    int id;
  };
  // All 36 stats of the schema, the same number the fresh profile is checked for. A changed id
  // would cut players off from values already stored under the old one.
  const Entry stats[] = {
      {"Vip", 153247474},
      {"Level", 1945832593},
      {"MissionPass", 667217632},
      {"CoinAdsReward", 1543200709},
      {"HealthProtect15m", 744949583},
      {"HealthProtect30m", 2136209843},
      {"HealthProtect6h", 535323559},
      {"HealthProtect8h", 1127253198},
      {"curFortuneStreak", 142542277},
      {"maxFortuneStreak", 1434524840},
      {"LastFortuneProgress", 1407936913},
      {"IsTutorial3", 135567582},
      {"customFortuneStreak", 1327660166},
      {"playerAvatarId", 1512938082},
      {"curLeaderboardLevel", 818165343},
      {"CurGemsLevel", 1030860437},
      {"LBRewardCheckPoint", 1756653768},
      {"userContProgress", 785931669},
      {"userContLose", 549573122},
      {"IsRating", 1426686121},
      {"LevelRating", 856949878},
      {"LastFortuneStreak", 1964851633},
      {"UserCoin", 1151471461},
      {"UserMagnet", 1729317556},
      {"UserLock", 1010200792},
      {"UserHint", 1987344165},
      {"UserFreezy", 378849233},
      {"UserThrowOut", 1556375735},
      {"UserShuffle", 15617998},
      {"UserDecor", 1607140259},
      {"UserLife", 1349406845},
      {"SpecialOfferCount", 1088679865},
      {"LoadingDuration", 1919949105},
      {"IsFirstRename", 387765685},
      {"IsFirstChangeName", 80105667},
      {"ProgressLevel", 560360126},
  };
  const Entry attributes[] = {
      {"UserId", 1212691753}, {"Name", 1321807386}, {"Language", 596433625}, {"CountryLeaderboardId", 2081908033}};
  for (const Entry& stat : stats) {
    // The name lookup proves that the id exists. The type check alone would not, because an
    // unknown id also reads as a whole number, 0.
    EXPECT_EQ(UserData::GetStatName(stat.id), stat.name);
    const bool isFloat = stat.id == kLoadingDuration || stat.id == kLastFortuneProgress;
    EXPECT_EQ(UserData::Stat(stat.name).type(), isFloat ? StatValueType::Float : StatValueType::Int) << stat.name;
  }
  for (const Entry& attribute : attributes) {
    const AttributeData* stored = UserData::Ins()->attrs.Find(attribute.id);
    // Must stop the test when the entry is absent, since the next line reads through the pointer.
    ASSERT_TRUE(stored) << attribute.name;
    EXPECT_EQ(stored->name, attribute.name);
  }
}

TEST_F(UserDataTest, WholeMissedDaysAreCountedAsOfflineDays) {
  struct Case {
    DateTime login;
    int offDays;
  };
  // All cases are measured from a deadline of 3 March 00:00, in whole days. A login on 3 March at
  // 08:00 is in time and gives 0, one second past midnight on 4 March gives 1, and 5 March 23:00,
  // almost three days on, gives 2.
  const Case cases[] = {
      {DateTime::FromCivil(2026, 3, 3, 8), 0},
      {DateTime::FromCivil(2026, 3, 4, 0, 0, 1), 1},
      {DateTime::FromCivil(2026, 3, 5, 23), 2},
  };
  for (const Case& c : cases) {
    // Each login moves the deadline on, so it is set back for every case; otherwise the second
    // case would be measured from 4 March and give 0.
    UserData::Ins()->nextDay.localTime = DateTime::FromCivil(2026, 3, 3);
    SetClock(c.login);
    int before = UserData::LoginDay();
    EXPECT_TRUE(Login());
    EXPECT_EQ(UserData::OfflineDay(), c.offDays) << c.login.ToIso();
    // However long the gap was, a login adds a single login day; the missed ones appear just in
    // OfflineDay.
    EXPECT_EQ(UserData::LoginDay(), before + 1);
    // The new deadline is the midnight after the login, not the old deadline plus a day: a login
    // on 5 March at 23:00 gives 6 March 00:00.
    EXPECT_EQ(UserData::NextDay(), c.login.Date().AddDays(1));
  }
}

TEST_F(UserDataTest, AFailedDeadlinePushIsRetriedWithoutCountingTheDayAgain) {
  // With server timers the new deadline has to be pushed through the backend functions, so making
  // those unreachable fails the login task after the day was counted.
  UseServerTimers(true);
  backend_.functions->unreachable = true;
  engine::Task<bool> failed = UserData::UpdateLogin();
  Frame(10);
  ASSERT_TRUE(failed.Failed());
  EXPECT_THROW(failed.GetResult(), std::exception);
  EXPECT_EQ(UserData::LoginDay(), 1) << "the day was counted before the push";
  // The date of the counted day stays noted while its push is owed. This mark is what lets a later
  // login tell a retry from a new day.
  EXPECT_EQ(UserData::Ins()->pendingNextDay, DateTime::FromCivil(2026, 3, 2));

  // Reached again, even after a restart: only the push is made.
  UserData::Ins()->Save();
  // The mark and the count must both come back from the save, or the retry below would count 2
  // March a second time.
  RestartPlayer();
  backend_.functions->unreachable = false;
  Answer("syncdate-pushdays", R"([{"id": 1, "seconds": 50400}])");
  std::vector<bool> logins;
  UserData::Ins()->onLogin.Add([&logins](bool newDay) { logins.push_back(newDay); });
  // The push now succeeds, but the login still answers false, because its day was counted by the
  // failed attempt.
  EXPECT_FALSE(Login());
  EXPECT_EQ(UserData::LoginDay(), 1);
  // A default DateTime means that no push is owed any more.
  EXPECT_EQ(UserData::Ins()->pendingNextDay, DateTime());
  // The deadline now comes from the server's answer: 50400 seconds are the 14 hours left until
  // midnight.
  EXPECT_NEAR(UserData::SecondsForNextDay(), 50400, 2);
  EXPECT_EQ(logins, std::vector<bool>{false});

  // A push that is still failing on a later day does not hold that day back.
  SetClock(DateTime::FromCivil(2026, 3, 3, 10));
  // Minus 36000 seconds is ten hours ago: at 10:00 on 3 March that puts the server's deadline at
  // 00:00 of the same day, so a new day has begun.
  Answer("syncdate-get", R"({"seconds": -36000})");
  // The server can be reached this time but refuses the push, so the failure comes from the
  // function itself.
  backend_.functions->Register("syncdate-pushdays", [](const Value&) -> Value { throw std::runtime_error("refused"); });
  engine::Task<bool> stillFailing = UserData::UpdateLogin();
  Frame(10);
  EXPECT_THROW(stillFailing.GetResult(), std::exception);
  // The task failed, yet 3 March was counted, as on the day before. A push is owed again, now for
  // 3 March.
  EXPECT_EQ(UserData::LoginDay(), 2);
  UserData::Ins()->Save();
  SetClock(DateTime::FromCivil(2026, 3, 5, 10));
  RestartPlayer();
  // The server still holds the deadline of 3 March, but that day was played: only 4 March was missed.
  Answer("syncdate-gets", R"({"1": -208801})");
  // The server's times have to be in the cache before the login compares them with the clock. From
  // 3 March 00:00 to 5 March 10:00 are 58 hours, 208800 seconds, and the answer lies one second
  // beyond that.
  SynchronizableTime::CacheTimes(UserData::UserId());
  Frame(5);
  Answer("syncdate-pushdays", R"([{"id": 1, "seconds": 50400}])");
  EXPECT_TRUE(Login());
  EXPECT_EQ(UserData::LoginDay(), 3);
  // Measured from the server's deadline alone, two whole days would have passed. The owed push
  // shows that 3 March was played, so counting starts at 4 March and leaves one.
  EXPECT_EQ(UserData::OfflineDay(), 1);
}

TEST_F(UserDataTest, StatWritesTellTheirScopeAndProtectedStatsTakeWholeNumbersOnly) {
  std::shared_ptr<UserData> profile = UserData::Ins();
  std::vector<std::string> heard;
  // Stat scopes are the id written as text, whether the stat is then changed by id or by name.
  Handled(std::to_string(kCurFortuneStreak), heard);
  Handled(std::to_string(kLevel), heard);
  std::vector<int> plainEvents;
  std::vector<int> safeEvents;
  // Plain and protected stats have separate events, so each list must receive the writes of its
  // own kind and no others.
  profile->onStatUpdated.Add([&plainEvents](const StatData& stat) { plainEvents.push_back(stat.value.AsInt()); });
  profile->onSafeStatUpdated.Add([&safeEvents](const SafeStatData& stat) { safeEvents.push_back(stat.value.Value()); });
  // Cleared so that the check further down can show that the writes themselves mark the profile
  // for saving.
  profile->dirty = false;

  EXPECT_TRUE(UserData::SetStat(kCurFortuneStreak, StatValue(3)));
  // Adds to the value set by id just before: 3 + 2 = 5.
  EXPECT_TRUE(UserData::AddStat("curFortuneStreak", StatValue(2)));
  EXPECT_EQ(UserData::Stat(kCurFortuneStreak), StatValue(5));
  EXPECT_TRUE(profile->dirty);
  // The level starts at 1, so adding INT_MAX would overflow an int; the sum stays at INT_MAX
  // instead.
  EXPECT_TRUE(UserData::AddStat(kLevel, StatValue(INT_MAX)));
  EXPECT_EQ(UserData::Stat("Level"), StatValue(INT_MAX)) << "sums saturate";
  EXPECT_TRUE(UserData::SetStat("LoadingDuration", StatValue(3.5f)));
  EXPECT_EQ(UserData::Stat(kLoadingDuration), StatValue(3.5f));
  // Two writes to the streak and one to the level. The write to LoadingDuration has no listener
  // here, so it leaves no entry.
  EXPECT_EQ(heard, (std::vector<std::string>{std::to_string(kCurFortuneStreak), std::to_string(kCurFortuneStreak),
                                             std::to_string(kLevel)}));
  // The last 3 is the float write of 3.5, cut to a whole number by AsInt.
  EXPECT_EQ(plainEvents, (std::vector<int>{3, 5, 3}));
  EXPECT_EQ(safeEvents, std::vector<int>{INT_MAX});

  // A float on a protected stat is refused before anything changes.
  profile->dirty = false;
  heard.clear();
  // Setting and adding are both refused. The checks after them show that value, notices, dirty
  // mark and events are all untouched.
  EXPECT_THROW(UserData::SetStat(kLevel, StatValue(2.5f)), InvalidCastError);
  EXPECT_THROW(UserData::AddStat("Level", StatValue(1.5f)), InvalidCastError);
  EXPECT_EQ(UserData::Stat(kLevel), StatValue(INT_MAX));
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(profile->dirty);
  EXPECT_EQ(safeEvents.size(), 1u);

  // An unknown id or name is answered with false rather than an exception, and creates no entry.
  EXPECT_FALSE(UserData::SetStat(12345, StatValue(1)));
  EXPECT_FALSE(UserData::AddStat("NoSuchStat", StatValue(1)));
  // Reading an unknown stat gives whole-number 0, so a caller who must know whether it exists has
  // to ask in another way, such as by its name.
  EXPECT_EQ(UserData::Stat(12345), StatValue(0));
  EXPECT_EQ(UserData::GetStatName(12345), "N/A");
  EXPECT_EQ(UserData::GetStatName(kLevel), "Level");
  EXPECT_FALSE(profile->dirty);

  // Saved enciphered, read back after a restart.
  profile->Save();
  // 2147483647 is INT_MAX, the level's value, in digits. Finding it in the saved text would mean
  // that protected stats are stored readably.
  EXPECT_EQ(engine::ToJson(Saved("UserData")["safeStats"]).find("2147483647"), std::string::npos);
  RestartPlayer();
  EXPECT_EQ(UserData::Stat(kLevel), StatValue(INT_MAX));
  EXPECT_EQ(UserData::Stat(kLoadingDuration), StatValue(3.5f));
}

TEST_F(UserDataTest, TheProfileCodeTellsProfileAndTheSwitchesTellNobody) {
  std::vector<std::string> heard;
  Handled(UserData::kProfile, heard);
  // Two scopes share one list, so a notice to either of them would show up after the switches are
  // set.
  Handled("", heard);
  UserData::SetMusicOn(false);
  UserData::SetHapticOn(false);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(UserData::MusicOn());
  // The switches tell nobody but still have to mark the profile, or a changed setting would not be
  // saved.
  EXPECT_TRUE(UserData::Ins()->dirty);
  UserData::SetProfileId("AB12CD");
  EXPECT_EQ(heard, std::vector<std::string>{UserData::kProfile});
  EXPECT_EQ(UserData::ProfileId(), "AB12CD");
}

// A schema of our own: a text, a picture and a template attribute, and stats to move between the two kinds.
class UserDataSchemaTest : public UserDataTest {
 protected:
  // Writes the two content files that shape the profile. Score, id 11, is plain or protected by
  // the first switch, and the second adds the feature 3102. Call it before the profile loads, or
  // restart afterwards, for the new schema to take effect.
  void WriteSchema(bool scoreIsSafe, bool withBadge) {
    // Title is declared as String but given a picture as its start value, which sets up the case
    // where the two disagree.
    WriteContent("GameAssets/UserPropertyAsset.json", R"({"properties": {"stats": [
        {"id": 11, "name": "Score", "type": "Int", "initValue": 0, "safe": )" +
                                                          std::string(scoreIsSafe ? "true" : "false") + R"(},
        {"id": 12, "name": "Coins", "type": "Int", "initValue": 7, "safe": true}], "attributes": [
        {"id": 21, "name": "Name", "type": "String", "initValue": "Ann"},
        {"id": 22, "name": "Avatar", "type": "Sprite", "initValue": "avatar_1"},
        {"id": 24, "name": "Title", "type": "String", "initValue": {"type": "Sprite", "sprite": "crown"}},
        {"id": 23, "name": "Frame", "type": "Template", "initValue": {"type": "Template", "template": "ui/badge"}}]}})");
    // The leading comma joins the entry to the Shop feature before it; without the badge the list
    // closes right after Shop.
    std::string badge = withBadge ? R"(, {"id": 3102, "name": "Badge", "locked": true})" : "";
    WriteContent("GameAssets/GameDefinitionAsset.json",
                 R"({"features": [{"id": 3101, "name": "Shop", "locked": true})" + badge + "]}");
  }
};

TEST_F(UserDataSchemaTest, AttributesHoldATextOrAPictureAndRefuseTheOtherKind) {
  WriteSchema(false, false);
  std::shared_ptr<UserData> profile = UserData::Ins();
  // Of the four attributes defined, Frame is the template one, which leaves three stored.
  EXPECT_EQ(profile->attrs.Size(), 3u) << "template attributes are never stored";
  EXPECT_EQ(UserData::Attr(22).AsSprite().name, "avatar_1") << "a text start value names the picture";
  EXPECT_EQ(UserData::Attr("Title").Type(), AttributeType::String) << "the definition decides the kind";
  // Frame has no stored entry, so its value can still be read by id and by name just because the
  // schema answers for it.
  EXPECT_EQ(UserData::Attr(23).Type(), AttributeType::Template);
  EXPECT_EQ(UserData::Attr("Frame").AsTemplate().name, "ui/badge");
  // An unknown id is answered with a String attribute and not with an error.
  EXPECT_EQ(UserData::Attr(99).Type(), AttributeType::String);
  EXPECT_EQ(UserData::Attr(99).AsString(), "");

  std::vector<std::string> heard;
  Handled("22", heard);
  UserData::SetAttr("Avatar", engine::SpriteName{"avatar_2"});
  EXPECT_EQ(UserData::Attr(22).AsSprite().name, "avatar_2");
  // Works although this schema gives the Name attribute id 21 instead of the shipped 1321807386.
  UserData::SetUserName("Bea");
  EXPECT_EQ(UserData::UserName(), "Bea");
  // One entry, from the picture: the change of the user name must not be told under another
  // attribute's scope.
  EXPECT_EQ(heard, std::vector<std::string>{"22"});
  // Writing to a template attribute is silently dropped, while a wrong kind on a stored attribute
  // throws, as shown next.
  UserData::SetAttr(23, "ignored");
  EXPECT_EQ(profile->attrs.Size(), 3u);

  // A try block instead of EXPECT_THROW, because the message is checked as well; ADD_FAILURE
  // reports the case where nothing is thrown.
  try {
    UserData::SetAttr(22, "text");
    ADD_FAILURE() << "a picture takes no text";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "SetValue for string type only");
  }
  EXPECT_THROW(UserData::SetAttr(21, engine::SpriteName{"x"}), std::invalid_argument);
  try {
    profile->attrs.Find(22)->ToText();
    ADD_FAILURE() << "a picture is no text";
  } catch (const InvalidCastError& error) {
    EXPECT_STREQ(error.what(),
                 "Cannot cast this AttributeValue instance into a string, because it contains a Sprite "
                 "value.");
  }
  // Refused already when the entry is built, so a template value cannot get into the store by this
  // way either.
  EXPECT_THROW(AttributeData(AttributeValue(engine::TemplateName{"ui/badge"})), std::invalid_argument);

  profile->Save();
  RestartPlayer();
  EXPECT_EQ(UserData::Attr("Avatar").AsSprite().name, "avatar_2");
  EXPECT_EQ(UserData::UserName(), "Bea");
}

TEST_F(UserDataSchemaTest, SchemaChangesReachASavedProfileAtItsNextLoad) {
  WriteSchema(false, true);
  UserData::SetStat("Score", StatValue(40));
  // Unlocked and saved before the designer drops it, so the end of the test can show that the
  // unlock does not come back with the feature.
  UserData::FindFeature(3102)->Unlock();
  std::shared_ptr<UserData> profile = UserData::Ins();
  ASSERT_EQ(profile->features.size(), 2u);
  profile->Save();

  // The designer makes the score protected and drops the badge feature.
  WriteSchema(true, false);
  // The schema is applied when the profile loads, so new content takes effect through a restart.
  RestartPlayer();
  // The pointer from before the restart belongs to the old profile and must be replaced.
  profile = UserData::Ins();
  ASSERT_EQ(profile->features.size(), 1u);
  EXPECT_EQ(UserData::FindFeature(3102), nullptr);
  EXPECT_TRUE(UserData::FindFeature(3101)->Locked());
  // The old plain entry stays, nameless and unsynchronised; a new protected one is added and answers by name.
  ASSERT_TRUE(profile->stats.Find(11));
  EXPECT_EQ(profile->stats.Find(11)->name, "");
  EXPECT_FALSE(profile->stats.Find(11)->sync);
  EXPECT_EQ(profile->stats.Find(11)->value, StatValue(40));
  // The new protected entry begins at the schema's start value 0; the 40 is not carried over to
  // it.
  EXPECT_EQ(UserData::Stat("Score"), StatValue(0));
  EXPECT_TRUE(UserData::SetStat("Score", StatValue(2)));
  // The write by name went to the protected entry, while the plain one still holds 40.
  EXPECT_EQ(profile->safeStats.Find(11)->value.Value(), 2);
  EXPECT_EQ(UserData::Stat(11), StatValue(40)) << "by id the plain entry comes first";

  // A feature the designer adds comes with its authored lock.
  UserData::Ins()->Save();
  WriteSchema(true, true);
  RestartPlayer();
  ASSERT_TRUE(UserData::FindFeature(3102));
  // The unlock was lost when the profile was loaded and saved without the feature, so it starts
  // locked like a new one.
  EXPECT_TRUE(UserData::FindFeature(3102)->Locked());
}

TEST_F(UserDataSchemaTest, UnlockingAFeatureTellsItsNameAndMarksTheProfile) {
  WriteSchema(false, true);
  std::vector<std::string> heard;
  // A feature is told under its name, unlike stats and attributes, which use their id as text.
  Handled("Badge", heard);
  std::shared_ptr<Feature> badge = UserData::FindFeature(3102);
  ASSERT_TRUE(badge && badge->Locked());
  UserData::Ins()->dirty = false;
  badge->Unlock();
  EXPECT_TRUE(badge->Unlocked());
  EXPECT_TRUE(UserData::Ins()->dirty);
  EXPECT_EQ(heard, std::vector<std::string>{"Badge"});
}

// With cloud storage on: the profile's fields of the player's document.
class UserDataCloudTest : public UserDataTest {
 protected:
  // Cloud storage is switched on before the updater is created. A restart drops the updater with
  // the profile, so a test that restarts has to create it again before loading a document.
  void SetUp() override {
    UserDataTest::SetUp();
    UseCloud(true);
    UserData::Ins()->CreateRemoteUpdater();
  }
};

TEST_F(UserDataCloudTest, ANewDocumentGetsACodeTheLiveLoginDaysAndTheSynchronisedValues) {
  // Changes before the document has loaded write nothing and are no error.
  UserData::SetStat(kCurFortuneStreak, StatValue(4));
  EXPECT_TRUE(Login());
  EXPECT_EQ(UserData::LoginDay(), 1);

  // Nothing was put into the backend, so loading takes the path for a new document.
  std::shared_ptr<remotedata::FirestoreUserData> document = LoadDocument();
  ASSERT_TRUE(document);
  const std::string code = UserData::ProfileId();
  // The generated code has six characters, capital letters and digits.
  EXPECT_EQ(code.size(), 6u);
  EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
  // Writes wait in a queue, so they must be flushed before the stored document is read.
  Flush();
  Value stored = Stored();
  EXPECT_EQ(stored["ProfileId"], Value(code));
  EXPECT_EQ(stored["LoginDay"], Value(1)) << "the days counted before the document existed";
  EXPECT_EQ(stored["Stats"].AsObject().size(), 36u);
  // Stats are stored as floating numbers, whole ones too: the 4 set before loading arrives as 4.0.
  EXPECT_EQ(stored["Stats"][std::to_string(kCurFortuneStreak)], Value(4.0));
  EXPECT_EQ(stored["Stats"][std::to_string(kLoadingDuration)], Value(5.0));
  EXPECT_EQ(stored["Attributes"],
            ParseJson(R"({"1321807386": "New Player", "596433625": "English", "2081908033": ""})"))
      << "the user id is not synchronised";

  // Play goes on: each writer queues its path, a new day queues the count.
  UserData::SetStat(kLevel, StatValue(9));
  UserData::SetLanguage("Deutsch");
  SetClock(DateTime::FromCivil(2026, 3, 3, 9));
  EXPECT_TRUE(Login());
  // The loaded record follows the new count at once, before the queued write is flushed.
  EXPECT_EQ(document->LoginDay, 2);
  Flush();
  stored = Stored();
  EXPECT_EQ(stored["Stats"][std::to_string(kLevel)], Value(9.0));
  EXPECT_EQ(stored["Attributes"][std::to_string(kLanguage)], Value("Deutsch"));
  EXPECT_EQ(stored["LoginDay"], Value(2));
}

TEST_F(UserDataCloudTest, AnExistingDocumentIsTakenAndWhatItLacksIsWrittenBack) {
  backend_.documents->Put(kDocument, ParseJson(R"({
      "ProfileId": "QW12ER", "LoginDay": 6,
      "Stats": {"142542277": 3.9, "1919949105": 2.25, "1945832593": 12, "777": 1},
      "Attributes": {"1321807386": "Cy", "1212691753": "not taken"}})"));
  std::vector<std::string> heard;
  Handled(UserData::kProfile, heard);
  Handled(std::to_string(kLevel), heard);
  LoadDocument();
  EXPECT_EQ(UserData::ProfileId(), "QW12ER");
  EXPECT_EQ(UserData::LoginDay(), 6);
  // The document holds 3.9, which becomes 3 in a whole-number stat.
  EXPECT_EQ(UserData::Stat(kCurFortuneStreak), StatValue(3)) << "an int stat drops the fraction";
  EXPECT_EQ(UserData::Stat(kLoadingDuration), StatValue(2.25f));
  EXPECT_EQ(UserData::Stat(kLevel), StatValue(12));
  EXPECT_EQ(UserData::UserName(), "Cy");
  EXPECT_EQ(UserData::UserId(), "") << "an unsynchronised attribute keeps its own value";
  // The level changed to 12 and has a listener, yet only the profile code is told.
  EXPECT_EQ(heard, std::vector<std::string>{UserData::kProfile}) << "stats are taken silently";

  Flush();
  Value stored = Stored();
  // The 36 stats of the schema and the unknown 777, which is left in the document.
  EXPECT_EQ(stored["Stats"].AsObject().size(), 37u);
  EXPECT_EQ(stored["Stats"][std::to_string(kVip)], Value(0.0));
  // The profile holds 3 by now; writing that back would have cut the stored 3.9.
  EXPECT_EQ(stored["Stats"]["142542277"], Value(3.9)) << "present entries are not written back";
  EXPECT_EQ(stored["Attributes"][std::to_string(kLanguage)], Value("English"));
  EXPECT_EQ(stored["ProfileId"], Value("QW12ER"));
}

TEST_F(UserDataCloudTest, FieldsTheDocumentNeverGotAreFilledFromThePlayer) {
  // Gives the player values of their own, so it can be seen whose side wins.
  UserData::SetProfileId("MINE12");
  UserData::SetStat(kLevel, StatValue(9));
  // Only a login-day count: stats and attributes were never written, so the profile fills them as for a new one.
  backend_.documents->Put(kDocument, ParseJson(R"({"LoginDay": 6})"));
  ASSERT_TRUE(LoadDocument());
  EXPECT_EQ(UserData::Stat(kLevel), StatValue(9)) << "kept, not taken from nothing";
  Flush();
  Value stored = Stored();
  EXPECT_EQ(stored["Stats"][std::to_string(kLevel)], Value(9.0));
  EXPECT_EQ(stored["Attributes"][std::to_string(kLanguage)], Value("English"));

  // Maps stored empty are the document's own; a document without a profile code or a login-day count takes the
  // player's.
  UserData::Ins()->Save();
  RestartPlayer();
  UserData::Ins()->CreateRemoteUpdater();
  // Gives 1, as the 6 of the first document was not taken into the profile.
  EXPECT_TRUE(Login());
  backend_.documents->Put(kDocument, ParseJson(R"({"Stats": {}, "Attributes": {}})"));
  // Read before loading, to compare with the code afterwards: a document without one must not
  // cause a new code.
  const std::string code = UserData::ProfileId();
  ASSERT_TRUE(LoadDocument());
  EXPECT_EQ(UserData::ProfileId(), code);
  EXPECT_EQ(UserData::LoginDay(), 1) << "not reset to none";
  Flush();
  EXPECT_EQ(Stored()["ProfileId"], Value(code));
  EXPECT_EQ(Stored()["LoginDay"], Value(1));
}

TEST_F(UserDataCloudTest, ADocumentWithoutStatsIsFilledAsANewOne) {
  // Stats stored as null counts as not written, unlike the empty map in the test before. The whole
  // document is then handled as new, even though it has a code and a count.
  backend_.documents->Put(kDocument,
                          ParseJson(R"({"ProfileId": "OLD123", "LoginDay": 2, "Stats": null, "Attributes": {}})"));
  LoadDocument();
  EXPECT_NE(UserData::ProfileId(), "OLD123");
  EXPECT_EQ(UserData::LoginDay(), 0) << "nothing else is taken";
  Flush();
  EXPECT_EQ(Stored()["Stats"].AsObject().size(), 36u);
  // The player's new code replaces OLD123 in the stored document as well.
  EXPECT_EQ(Stored()["ProfileId"], Value(UserData::ProfileId()));
}

}  // namespace
}  // namespace orvix
