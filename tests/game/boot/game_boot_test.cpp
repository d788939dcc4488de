/*
 * Checks what happens from the start of the game until its home screen is there. One group runs
 * the boot step that creates two long-lived objects, and the checks these carry: the weekly level
 * reset, the daily continue, the rating request and the connection popup. Most of the tests set
 * the clock and the player's record first, then add a check as a component, which is enough to
 * make it run. The last ones load the shipped boot scene and follow it into the game, looking at
 * the order of its steps and the events it sends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/safe_file.h"
#include "engine/device/data_directory.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popup.h"
#include "engine/surfaces/popups.h"
#include "engine/surfaces/ui_events.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/boot/boot_loader.h"
#include "framework/startup/connectivity/internet_connection_watcher.h"
#include "framework/startup/steps/update_post_login.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_records.h"
#include "game/ads/check_ads.h"
#include "game/ads/check_vip.h"
#include "game/boot/check_new_date.h"
#include "game/boot/check_rating.h"
#include "game/boot/check_user_data.h"
#include "game/boot/internet_handler.h"
#include "game/boot/load_game_controller.h"
#include "game/game_test.h"
#include "game/level/audio/check_application.h"
#include "game/meta/leaderboard/get_country_leaderboard_id.h"
#include "game/meta/leaderboard/leaderboard_checks.h"
#include "game/meta/lucky/check_lucky_box.h"
#include "game/meta/settings/internet_popup.h"
#include "game/meta/settings/rating_popup.h"
#include "game/meta/shops/check_offer.h"
#include "game/meta/shops/set_weekly_shop.h"
#include "game/state/set_health_protect.h"
#include "game/state/state_fixture.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"
#include "game/state/userdata_update_handler.h"
#include "services/consent/consent_form.h"

namespace game {
namespace {

using engine::DateTime;
using engine::SceneObject;

// Must equal the levelReset written into the configuration below, which is where the game takes
// the value from.
constexpr int kLevelReset = 20;

class GameBootTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    WriteContent("GameAssets/GameConfig.json",
                 R"({"tileConfigs": [{"tileID": 101}, {"tileID": 102}, {"tileID": 103}], "levelReset": 20})");
    // An almost empty scene to load into, for seeing which objects outlive a scene change.
    WriteContent("scenes/next.json", R"({"objects": [{"name": "Next"}]})");
  }

  // The record's last login, and the day of this start.
  static void LastLoginThen(DateTime last, DateTime today) {
    // Only the date is stored, as the game does it. The record is saved before the clock moves on
    // to the day of the start under test.
    UserSaveData::Ins()->lastLogin = last.Date();
    UserSaveData::Ins()->Save();
    SetClock(today);
  }

  static SceneObject& AddChecks() {
    SceneObject& checks = engine::World::Get().CreateObject("Checks");
    // Adding the component runs the check at once; the tests read its effects without stepping a
    // frame.
    checks.AddComponent<CheckNewDate>();
    return checks;
  }

  // The object carries exactly these components, in this order.
  template <typename... T>
  static bool Carries(const SceneObject& object) {
    const auto& components = object.Components();
    // A wrong number of components makes this false from the beginning, and the && below then
    // skips the lookup, so the index cannot run past the end. For the same reason it stops
    // advancing at the first mismatch.
    bool same = components.size() == sizeof...(T);
    std::size_t at = 0;
    ((same = same && dynamic_cast<T*>(components[at++].get()) != nullptr), ...);
    return same;
  }
};

TEST_F(GameBootTest, TheStepMakesBothKeptObjectsWithTheirComponentsInOrderAndCompletesOnce) {
  SceneObject& boot = engine::World::Get().CreateObject("Boot");
  auto& step = boot.AddComponent<LoadGameController>();
  int completed = 0, cancelled = 0;

  // The counters are read right after this call, with no frame between, so the step has to
  // complete before it returns.
  step.StepIn([&] { ++completed; }, [&] { ++cancelled; });

  EXPECT_EQ(step.ToString(), "Load GameController");
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(cancelled, 0);
  // Changing the scene removes the boot object that ran the step, while both objects it made must
  // remain.
  ASSERT_TRUE(engine::scene::LoadScene("next"));
  Frame();
  SceneObject& controller = testing_support::Find("GameController");
  SceneObject& checking = testing_support::Find("GameChecking");
  EXPECT_EQ(engine::World::Get().FindObject("Boot"), nullptr);
  // The order is part of the check, since a component added earlier wakes earlier.
  EXPECT_TRUE((Carries<GetCountryLeaderboardId, SetWeeklyShop, SetHealthProtect>(controller)));
  EXPECT_TRUE((Carries<CheckLuckyBox, CheckOffer, CheckRating, CheckNewDate, CheckVip, CheckAds, CheckUserData,
                       CheckApplication, CheckLeaderboardTime>(checking)));
}

// One pair of starts: the day of the last login, the day of this one, and the level before and
// after.
struct WeekCase {
  const char* what;
  DateTime last;
  DateTime today;
  int level;
  int expected;
};

// 2026-03-01 is a Sunday.
TEST_F(GameBootTest, TheFirstStartOfAWeekTakesAPlayerPastTheResetLevelBackToIt) {
  // Weeks begin on Monday. From Sunday 1 March to Monday 2 March is one day but a new week, while
  // Monday 2 March to Sunday 8 March is six days within the same one. The last two cases do cross
  // into a new week, and show that the reset lowers a level but never raises it: 20 stays 20 and 7
  // stays 7.
  const WeekCase cases[] = {
      {"Sunday, then Monday", DateTime::FromCivil(2026, 3, 1, 20), DateTime::FromCivil(2026, 3, 2, 9), 30, kLevelReset},
      {"Saturday, then Wednesday", DateTime::FromCivil(2026, 2, 28), DateTime::FromCivil(2026, 3, 4), 25, kLevelReset},
      {"a week's Monday, then its Sunday", DateTime::FromCivil(2026, 3, 2), DateTime::FromCivil(2026, 3, 8), 30, 30},
      {"Tuesday, then Thursday", DateTime::FromCivil(2026, 3, 3), DateTime::FromCivil(2026, 3, 5), 30, 30},
      {"at the reset level", DateTime::FromCivil(2026, 3, 1), DateTime::FromCivil(2026, 3, 2), kLevelReset,
       kLevelReset},
      {"below it", DateTime::FromCivil(2026, 3, 1), DateTime::FromCivil(2026, 3, 2), 7, 7},
  };
  for (const WeekCase& test : cases) {
    SCOPED_TRACE(test.what);
    LastLoginThen(test.last, test.today);
    UserProperty::SetLevel(orvix::StatValue(test.level));

    SceneObject& checks = AddChecks();

    EXPECT_EQ(UserProperty::Level().AsInt(), test.expected);
    // The login day moves on in each case, with or without a reset; otherwise the next start would
    // compare with an old week.
    EXPECT_EQ(UserSaveData::Ins()->lastLogin, test.today.Date());
    // Removed so that the next case adds its check to a world without this one.
    checks.Destroy();
  }
}

TEST_F(GameBootTest, ASecondStartOnTheSameDayResetsNothing) {
  LastLoginThen(DateTime::FromCivil(2026, 3, 1), DateTime::FromCivil(2026, 3, 2, 9));
  UserProperty::SetLevel(orvix::StatValue(30));
  AddChecks();
  ASSERT_EQ(UserProperty::Level().AsInt(), kLevelReset);
  // The player climbs past the reset level again on the same day, so a second reset would show as
  // 20 instead of 31.
  UserProperty::SetLevel(orvix::StatValue(31));
  UserProperty::Save();
  // The restart makes the second check work from what was saved, so the login day written by the
  // first one has to be in the record too.
  RestartGame();

  AddChecks();

  EXPECT_EQ(UserProperty::Level().AsInt(), 31);
}

TEST_F(GameBootTest, ANewPlayersFirstStartResetsNothing) {
  SetClock(DateTime::FromCivil(2026, 3, 2, 9));
  // The day is a Monday and level 30 is above 20, so the missing last login is what holds the
  // reset back.
  UserProperty::SetLevel(orvix::StatValue(30));

  AddChecks();

  EXPECT_EQ(UserProperty::Level().AsInt(), 30);
}

// The day's free ad continue comes back with the new day, and the deadline moves on only once it has run out.
TEST_F(GameBootTest, ANewDayGivesTheAdContinueBackAndMovesTheDeadlineToTheNextMidnight) {
  SetClock(DateTime::FromCivil(2026, 3, 2, 18));
  UserSaveData& record = *UserSaveData::Ins();
  ASSERT_FALSE(record.nextDayTime);
  // Each call puts the check on a new object, as a new start of the game would.
  auto check = [] { engine::World::Get().CreateObject("Checks").AddComponent<CheckUserData>(); };
  auto continueUsed = [] { return UserProperty::userContLose().AsInt(); };
  UserProperty::SetUserContLose(orvix::StatValue(1));

  // With no deadline in the record the check acts as if one had run out: it gives the continue
  // back and sets the deadline to the coming midnight, 3 March 0:00.
  check();
  ASSERT_TRUE(record.nextDayTime);
  EXPECT_EQ(record.nextDayTime->LocalTime(), DateTime::FromCivil(2026, 3, 3));
  EXPECT_EQ(continueUsed(), 0);

  UserProperty::SetUserContLose(orvix::StatValue(1));
  // Six in the morning is a time the check would not choose itself, so finding it unchanged proves
  // that the deadline was left alone and not worked out again.
  record.nextDayTime->SetLocalTime(DateTime::FromCivil(2026, 3, 3, 6));
  SetClock(DateTime::FromCivil(2026, 3, 2, 23));
  check();
  EXPECT_EQ(record.nextDayTime->LocalTime(), DateTime::FromCivil(2026, 3, 3, 6)) << "a running deadline stays";
  EXPECT_EQ(continueUsed(), 1) << "the same day keeps its continue used";

  // Two days on, the new deadline is the midnight after today, 5 March. Adding a day to the old
  // one would give 4 March 6:00, which has already passed.
  SetClock(DateTime::FromCivil(2026, 3, 4, 8));
  check();
  EXPECT_EQ(record.nextDayTime->LocalTime(), DateTime::FromCivil(2026, 3, 5));
  EXPECT_EQ(continueUsed(), 0);
  // The test saves nothing itself, so the check must have written both values. The record is
  // fetched again afterwards, as the earlier reference belongs to the time before the restart.
  RestartGame();
  ASSERT_TRUE(UserSaveData::Ins()->nextDayTime);
  EXPECT_EQ(UserSaveData::Ins()->nextDayTime->LocalTime(), DateTime::FromCivil(2026, 3, 5));
  EXPECT_EQ(continueUsed(), 0) << "kept with the deadline";
}

// Adds a small game scene with three popups and the object whose event tells that a collect has
// finished. Tests choose the player's progress before or after BootIntoGame(), since the moment of
// the collect decides whether the rating is asked for.
class CheckRatingTest : public GameBootTest {
 protected:
  void SetUp() override {
    GameBootTest::SetUp();
    engine::Localization::Get().Load();
    testing_support::AddGameSounds();
    WriteContent("templates/popups/notice.json",
                 R"({"name": "Notice", "components": [{"type": "RectTransform"}, {"type": "Popup"}]})");
    WriteContent("scenes/game.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "PopupRegistry", "popups": [{"name": "Notice", "template": "popups/notice"},
                                             {"name": "Rating", "template": "settings/rating"},
                                             {"name": "Internet", "template": "settings/internet"}]}]},
      {"name": "Collector", "components": [{"type": "UserdataUpdateHandler"}]}]})");
  }

  // The checks as the boot makes them, before the game's scene is there; then that scene.
  void BootIntoGame() {
    SceneObject& checks = engine::World::Get().CreateObject("Checks");
    checks.AddComponent<CheckRating>();
    // Without this the scene load would remove the check before the first collect could reach it.
    engine::World::Get().KeepAcrossLoads(checks);
    Frame();
    ASSERT_TRUE(engine::scene::LoadScene("game"));
    Frame();
  }

  // Progress level 5 is far enough for the rating to be asked for; a fresh player's is not.
  static void PastTheIntroduction() { UserProperty::SetProgressLevel(orvix::StatValue(5)); }
  // Needs the game scene, because the object that owns the event is created there.
  static void CollectDone() { UserdataUpdateHandler::Ins()->onAnimDone.Raise(); }
  // Goes from 0 to 1 when the player is asked, whatever the player answers.
  static int IsRating() { return UserProperty::IsRating().AsInt(); }
  template <typename T>
  static int Showing() {
    int showing = 0;
    for (T* popup : engine::World::Get().FindComponents<T>(true)) {
      // Counts popups by visibility, so one that exists but is hidden adds nothing.
      showing += popup->Owner().template GetComponent<engine::Popup>()->IsVisible() ? 1 : 0;
    }
    return showing;
  }
};

TEST_F(CheckRatingTest, TheFirstCollectAfterTheIntroductionAsksOnceAndTheCheckListensNoMore) {
  BootIntoGame();
  // This collect comes too early to ask, yet it uses up the one the check was waiting for. Later
  // progress is then picked up by a direct call, not by another collect.
  CollectDone();
  EXPECT_EQ(IsRating(), 0) << "still in the introduction";

  PastTheIntroduction();
  CollectDone();
  EXPECT_EQ(IsRating(), 0) << "the check listened to the first collect only";

  CheckRating::CheckGameRating();
  EXPECT_EQ(IsRating(), 1);
}

TEST_F(CheckRatingTest, AfterTheIntroductionTheCollectAsksAtOnce) {
  PastTheIntroduction();
  BootIntoGame();

  CollectDone();
  // The request is recorded at once, but the popup needs some frames to become visible.
  Frame(40);

  EXPECT_EQ(IsRating(), 1);
  EXPECT_EQ(Showing<RatingPopup>(), 1);
}

TEST_F(CheckRatingTest, LosingTheConnectionShowsTheNoInternetPopupAndRegainingItTakesItAway) {
  BootIntoGame();
  engine::World::Get().CreateObject("Internet").AddComponent<InternetHandler>();

  orvix::InternetConnectionWatcher::OnNoConnection().Raise();
  // A second report while the connection is still lost must not put another popup on top, so the
  // count below is 1 and not 2.
  orvix::InternetConnectionWatcher::OnNoConnection().Raise();
  Frame(40);
  EXPECT_EQ(Showing<InternetPopup>(), 1);

  orvix::InternetConnectionWatcher::OnHaveConnection().Raise();
  Frame(40);
  EXPECT_EQ(Showing<InternetPopup>(), 0);
}

TEST_F(CheckRatingTest, NoAskWhileAPopupShowsAndNoneOnceAsked) {
  PastTheIntroduction();
  BootIntoGame();
  engine::Popup* popup = engine::Popups::Show("Notice");
  ASSERT_NE(popup, nullptr);
  Frame(2);
  ASSERT_TRUE(engine::Popups::IsAnyVisible());

  CollectDone();
  EXPECT_EQ(IsRating(), 0);
  // With the popup gone nothing blocks the request any more, so the 0 after the next collect can
  // be put down to the check no longer listening.
  popup->Hide(true);
  Frame(2);
  CollectDone();
  EXPECT_EQ(IsRating(), 0) << "the after-collect check runs once a start";

  CheckRating::CheckGameRating();
  ASSERT_EQ(IsRating(), 1);
  // Further progress does not bring the question back once it has been asked.
  UserProperty::SetProgressLevel(orvix::StatValue(9));
  CheckRating::CheckGameRating();
  EXPECT_EQ(IsRating(), 1);
}

// A new player's first visit home shows a lesson's hand on the play button; the ask waits for a calm home.
TEST_F(CheckRatingTest, NoAskWhileALessonShowsTheWay) {
  PastTheIntroduction();
  BootIntoGame();
  auto& lessons = engine::World::Get().CreateObject("Lessons").AddComponent<orvix::TutorialManager>();
  // An active lesson is all it takes to block the request; the detail itself can stay empty.
  lessons.tutorial = std::make_shared<orvix::TutorialDetail>();

  CollectDone();
  // Both ways to the request are tried during the lesson, the collect and the direct call, and
  // neither may record it as made, or it would be lost for good.
  CheckRating::CheckGameRating();
  Frame(40);
  EXPECT_EQ(IsRating(), 0);
  EXPECT_EQ(Showing<RatingPopup>(), 0);

  lessons.tutorial = nullptr;
  CheckRating::CheckGameRating();
  EXPECT_EQ(IsRating(), 1);
}

TEST_F(CheckRatingTest, APlayerAskedBeforeIsNotListenedFor) {
  PastTheIntroduction();
  UserProperty::SetIsRating(orvix::StatValue(1));
  BootIntoGame();
  // Cleared after the boot, so the old answer can no longer block the request. If the check had
  // started listening, the collect below would now ask and set this to 1.
  UserProperty::SetIsRating(orvix::StatValue(0));

  CollectDone();

  EXPECT_EQ(IsRating(), 0);
}

// The step after the login, where the player's own settings come back, makes the player's language current; a new
// player's profile holds the language's name, not a code, and takes the language the game started in.
TEST_F(GameBootTest, AfterTheLoginThePlayersLanguageComesBackAndANewPlayerKeepsTheStartingOne) {
  engine::Localization& localization = engine::Localization::Get();
  localization.Load();
  ASSERT_TRUE(localization.SetCurrentLanguage("fr"));
  ASSERT_EQ(orvix::UserData::Language(), "English") << "what a new profile holds";
  // Runs the step on a new object each time, as each start of the game does.
  auto runStep = [] {
    engine::World::Get().CreateObject("Boot").AddComponent<orvix::UpdatePostLogin>().StepIn([] {}, [] {});
  };

  // The profile's "English" is not a language code, so the running language wins and its code is
  // written to the profile.
  runStep();
  EXPECT_EQ(orvix::UserData::Language(), "fr");
  EXPECT_EQ(localization.CurrentLanguage(), "fr");

  // Now the profile holds a real code and the game runs in another language, so this time the
  // profile wins.
  orvix::UserData::SetLanguage("de");
  localization.SetCurrentLanguage("en");  // as the next start begins
  runStep();
  EXPECT_EQ(localization.CurrentLanguage(), "de");
}

// The shipped boot runs the steps of the boot road in their order, none of them needing the network, and hands over
// to the game's scene.
TEST_F(GameBootTest, TheShippedBootRunsTheRoadsStepsOfflineIntoTheGamesScene) {
  ASSERT_TRUE(engine::scene::LoadScene("boot"));
  Frame();

  orvix::BootLoader* loader = orvix::BootLoader::Ins();
  ASSERT_NE(loader, nullptr);
  // The loader goes on to the scene of this name after its last step.
  EXPECT_EQ(loader->sceneLoader, "level");
  std::vector<std::string> names;
  for (const auto& step : loader->bootSteps) {
    names.push_back(step->ToString());
    // A step that asked for a connection would stop a player without one from getting into the
    // game.
    EXPECT_FALSE(step->checkInternet) << step->ToString();
  }
  // The game's own step comes last, after the user's login and the remote data, so the checks it
  // creates find both done.
  EXPECT_EQ(names,
            (std::vector<std::string>{"System Boot", "Authenticate User", "Sync Remote Data", "Update User Login",
                                      "Update Post Login", "Social Login", "Load GameController"}));
}

// The whole hand-over as the shipped scenes make it, for a player who has chosen before and is past the
// introduction: the boot's end hides the loading view and asks for the main screen once, and the loading curtain's
// answer opens home.
class ShippedBootTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Localization::Get().Load();
    testing_support::AddGameSounds();
    services::ConsentForm::Install();
    std::filesystem::create_directories(engine::DataDirectory());
    // Stores a full consent answer before the boot, in the place where the form keeps it, so the
    // form has no reason to open and hold the boot up.
    engine::ReplaceFileSafely(engine::DataDirectory() / services::ConsentForm::kAnswerFile,
                              std::string(services::ConsentForm::kAllGranted) + "\n");
    for (const char* name : {"GoToMain", "ChangeToMain"}) {
      // Both events go into one list, which keeps their order relative to each other as well as
      // their number.
      engine::UIEvents::Listen(name, [this, name] { heard.emplace_back(name); });
    }
  }

  std::vector<std::string> heard;
};

TEST_F(ShippedBootTest, TheBootsEndAsksForTheMainScreenOnceAndTheCurtainOpensHome) {
  UserProperty::SetProgressLevel(orvix::StatValue(12));
  // Saved before the scene loads, because the boot reads the player's record; with it the player
  // counts as past the introduction and is taken home.
  UserProperty::Save();
  ASSERT_TRUE(engine::scene::LoadScene("boot"));

  // 300 frames, five seconds at 60 a second, leave time for the steps, the change of scene and the
  // curtain.
  Frame(5 * 60);

  // The whole list is compared, so an extra request for the main screen or a changed order fails
  // just as a missing one does.
  EXPECT_EQ(heard, (std::vector<std::string>{"GoToMain", "ChangeToMain", "GoToMain"}));
  EXPECT_EQ(engine::World::Get().FindObject("Consent Form"), nullptr) << "the kept choice is not asked again";
  // Looks at the whole chain of parents, so a view that is switched on under a hidden parent does
  // not count as open.
  EXPECT_TRUE(testing_support::Find("UI/MainView").ActiveInHierarchy());
  EXPECT_FALSE(testing_support::Find("UI/LoadingView").ActiveInHierarchy());
}

}  // namespace
}  // namespace game
