/*
 * Opens the settings popups over the shipped in-level view and checks what they do to the level,
 * the stored switches, the mixer, the language and one another. The fixture registers the popups
 * by name and sets the mixer up; a test then shows a popup through its static Show, lets it
 * settle, and taps its buttons. Ins gives the popup that counts as open, while All also finds one
 * that is still closing, and several tests rest on that difference. Link handlers, board answers
 * and daily puzzle mode reach beyond a single popup, so they are put back or waited for before a
 * test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/device/clipboard.h"
#include "engine/device/link_opener.h"
#include "engine/locale/localization.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popup.h"
#include "engine/surfaces/popup_registry.h"
#include "engine/surfaces/popups.h"
#include "framework/foundation/notify/observer.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/connectivity/internet_connection_watcher.h"
#include "framework/startup/global_config.h"
#include "framework/startup/mixer/mixer_fader.h"
#include "framework/ui/controls/tabs/ui_pages.h"
#include "framework/ui/language/player_language.h"
#include "game/await_http.h"
#include "game/level/audio/mixer_controller.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/hud/level_ui_test.h"
#include "game/level/play/game_broker.h"
#include "game/meta/settings/internet_popup.h"
#include "game/meta/settings/invite_friends_popup.h"
#include "game/meta/settings/language_button.h"
#include "game/meta/settings/language_select_popup.h"
#include "game/meta/settings/popup_button_row.h"
#include "game/meta/settings/rating_popup.h"
#include "game/meta/settings/setting_popup.h"
#include "game/screens/popups/level_end_popup.h"
#include "game/screens/results/chest_popup.h"
#include "game/screens/results/level_complete_popup.h"
#include "game/state/user_property.h"

namespace game {
namespace {

// The main view's pages, telling how often a page was asked for.
class CountingPages : public orvix::UIPages {
 public:
  static void Reflect(engine::TypeInfo<CountingPages>& type) { type.Base<orvix::UIPages>(); }
  using orvix::UIPages::FocusTab;
  // Counts the request without changing a page. Declaring one overload hides the base's others of
  // that name, and the using line above keeps them callable.
  void FocusTab(orvix::UITabItem*) override { ++focused; }
  int focused = 0;
};

// The shipped settings popups over the shipped in-level view, with a level controller that holds no level.
class SettingsPopupsTest : public testing_support::LevelUiTest {
 protected:
  void SetUp() override {
    LevelUiTest::SetUp();
    engine::Mixer& mixer = engine::Audio().GetMixer();
    // The groups come first, since each volume parameter below is exposed on one of them. The
    // tests read the switches' effect through these parameters.
    mixer.AddGroup("Music");
    mixer.AddGroup("SFX");
    mixer.ExposeParameter(MixerController::kMusicVolume, "Music");
    mixer.ExposeParameter(MixerController::kSfxVolume, "SFX");
    // Adds to the registry that the level fixture has already put into the world, next to the
    // popups it holds.
    auto* registry = engine::World::Get().FindComponent<engine::PopupRegistry>();
    for (const char* name : {"Setting", "LanguageSelect", "Rating", "InviteFriends", "Internet"}) {
      registry->popups.push_back({.name = name, .template_ = SettingsTemplate(name)});
    }
    registry->popups.push_back({.name = "LevelComplete", .template_ = "results/level_complete"});
    registry->popups.push_back({.name = "Chest", .template_ = "results/chest"});
    UserProperty::SetLevel(12);
    UserProperty::SetProgressLevel(11);  // the new player's introduction is over
    UserProperty::SetVip(1);
    // The id that the settings show after "ID: " and that the copy button puts on the clipboard.
    orvix::UserData::SetAttr(std::string_view(orvix::UserPropertyDefinition::kUserId), std::string("P-4711"));
  }
  // For what writes the player's board row: a profile without a leaderboard address, so the write only warns.
  static void SelectBoardlessProfile() {
    orvix::GlobalConfig::Ins()->SetSelectedProfile(std::make_shared<orvix::ProfileConfig>("Test"));
  }
  // The board writes answered, then what follows them.
  void AwaitAnswers() {
    // The wait runs frames, so the game goes on while an answer is outstanding. The settling
    // afterwards gives time to popups that open or close because of it.
    testing_support::AwaitHttp([this] { Frame(); });
    Settle();
  }
  void TearDown() override {
    // Answers still on their way are taken in while the world exists, before the base class takes
    // it down.
    testing_support::AwaitHttp([this] { Frame(); });
    // A test's link handler holds a reference to a local list that is gone by now, so it must not
    // stay installed.
    engine::SetLinkHandler({});
    LevelUiTest::TearDown();
  }

  // Any name not listed gets the internet popup's template, so a popup added to SetUp needs its
  // own line here.
  static std::string SettingsTemplate(std::string name) {
    if (name == "Setting") return "settings/setting";
    if (name == "LanguageSelect") return "settings/language_select";
    if (name == "InviteFriends") return "settings/invite_friends";
    if (name == "Rating") return "settings/rating";
    return "settings/internet";
  }
  // Long enough for any popup to finish opening or closing.
  void Settle() { Seconds(0.5f); }
  template <typename T>
  static std::vector<T*> All() {
    return engine::World::Get().FindComponents<T>(true);
  }
  // A null popup counts as not visible, so the result of Ins can be passed in directly.
  static bool Visible(const orvix::BasePopup* popup) {
    return popup && popup->Owner().GetComponent<engine::Popup>()->IsVisible();
  }
  // An unset button counts as not shown. The button's own switch is read, not its parents', so
  // this can be true inside a row that is hidden.
  static bool Shown(const engine::Handle<engine::Button>& button) { return button && button->Owner().ActiveSelf(); }
  static void Tap(const engine::Handle<engine::Button>& button) { button->Click(); }
  static float Volume(const char* parameter) { return orvix::MixerFader::GetVolume(parameter); }
  static std::string TextOf(const orvix::BasePopup& popup, const std::string& path) {
    return popup.Owner().Find(path)->GetComponent<engine::Text>()->GetText();
  }
};

TEST_F(SettingsPopupsTest, InALevelTheSettingsHoldItOfferTheWayHomeAndResumeItShortlyAfterBack) {
  EnterReadyLevel(60);
  // The level is marked as running, so that holding it and resuming it can be seen.
  Level().inGame = true;
  SettingPopup* popup = SettingPopup::Show(true);
  Settle();
  EXPECT_FALSE(Level().inGame);
  EXPECT_FALSE(Shown(popup->profileButton));
  EXPECT_TRUE(Shown(popup->homeButton));
  EXPECT_TRUE(Shown(popup->restartButton));  // a test runs with the developer switches on
  EXPECT_EQ(TextOf(*popup, "Panel/Body/Id/Text"), "ID: P-4711");

  Tap(popup->backButton);
  // The level resumes after a short delay, not on the tap: three frames later it is still held,
  // and a further 0.1 seconds later it runs.
  Frame(3);
  EXPECT_FALSE(Level().inGame);
  Seconds(0.1f);
  EXPECT_TRUE(Level().inGame);
  Settle();
  EXPECT_EQ(SettingPopup::Ins(), nullptr);
}

TEST_F(SettingsPopupsTest, AtHomeTheSettingsLeaveTheLevelAloneAndOfferNoWayOut) {
  EnterReadyLevel(60);
  // Running before and after: settings opened from home must neither hold this level nor resume
  // it.
  Level().inGame = true;
  SettingPopup* popup = SettingPopup::Show(false);
  Settle();
  EXPECT_TRUE(Level().inGame);
  EXPECT_FALSE(popup->profileButton) << "the profile button waits for the profile popup it will open";
  EXPECT_FALSE(Shown(popup->homeButton));
  EXPECT_FALSE(popup->Owner().Find("Panel/Body/Leave")->ActiveSelf()) << "the empty row of ways out closes up";
  EXPECT_FALSE(Shown(popup->restartButton));
  Tap(popup->backButton);
  Settle();
  EXPECT_TRUE(Level().inGame);
}

TEST_F(SettingsPopupsTest, TheWayHomeWaitsForTheNewPlayersIntroduction) {
  // Replaces the fixture's 11, which had the introduction behind it.
  UserProperty::SetProgressLevel(2);
  SettingPopup* popup = SettingPopup::Show(true);
  Settle();
  EXPECT_FALSE(Shown(popup->homeButton));
  EXPECT_TRUE(popup->Owner().Find("Panel/Body/Leave")->ActiveSelf()) << "the developer's restart is still there";
}

TEST_F(SettingsPopupsTest, ASecondShowReusesThePopupWithTheStoredSwitches) {
  UserProperty::SetMusicOn(false);
  UserProperty::SetHapticOn(true);
  SettingPopup* first = SettingPopup::Show(false);
  Settle();
  // Changed while the popup is open, so the second Show has to read the stored switches again and
  // can't rely on what the first one displayed.
  UserProperty::SetSfxOn(false);
  SettingPopup* second = SettingPopup::Show(true);
  EXPECT_EQ(first, second);
  // The reused popup takes over the new mode: it was opened from home and is now the in-level one.
  EXPECT_TRUE(second->InGame());
  Settle();
  EXPECT_EQ(All<SettingPopup>().size(), 1u);
  EXPECT_FALSE(second->soundToggleOn->ActiveSelf());
  EXPECT_FALSE(second->musicToggleOn->ActiveSelf());
  EXPECT_TRUE(second->vibrationToggleOn->ActiveSelf());
  // Music was off before the popup opened, so showing the settings has to leave the mixer matching
  // the stored switch.
  EXPECT_FLOAT_EQ(Volume(MixerController::kMusicVolume), MixerController::kSoundOff);
  EXPECT_FALSE(UserProperty::SfxOn());
  EXPECT_FALSE(UserProperty::MusicOn());
  EXPECT_TRUE(UserProperty::HapticOn());
}

TEST_F(SettingsPopupsTest, FlippingMusicOffAndOnLeavesItOnAndTheOtherSwitchesAlone) {
  // Sound starts off and vibration on, so a music tap that wrote either of the others would show
  // in the checks.
  UserProperty::SetSfxOn(false);
  UserProperty::SetHapticOn(true);
  SettingPopup* popup = SettingPopup::Show(false);
  Settle();
  // The first tap turns music off and the second turns it on again. The stored switch, the picture
  // and the mixer volume have to move together.
  Tap(popup->musicButton);
  EXPECT_FALSE(UserProperty::MusicOn());
  EXPECT_FALSE(popup->musicToggleOn->ActiveSelf());
  EXPECT_FLOAT_EQ(Volume(MixerController::kMusicVolume), MixerController::kSoundOff);
  Tap(popup->musicButton);
  EXPECT_TRUE(UserProperty::MusicOn());
  EXPECT_FLOAT_EQ(Volume(MixerController::kMusicVolume), MixerController::kSoundOn);
  EXPECT_FALSE(UserProperty::SfxOn());
  EXPECT_FLOAT_EQ(Volume(MixerController::kSfxVolume), MixerController::kSoundOff);
  EXPECT_TRUE(UserProperty::HapticOn());

  Tap(popup->vibrationButton);
  EXPECT_FALSE(UserProperty::HapticOn());
  Tap(popup->soundButton);
  EXPECT_TRUE(UserProperty::SfxOn());
}

TEST_F(SettingsPopupsTest, TheWayHomeShowsARunningWinStreakAsLost) {
  struct Case {
    int streak;
    bool dailyPuzzle;
    LevelEndType shown;
  };
  // A streak of 3 is shown as lost only outside the daily puzzle. With no streak, or in the daily
  // puzzle with the same 3, the popup just says the player quits.
  for (Case c : {Case{3, false, LevelEndType::LoseFortune}, Case{0, false, LevelEndType::Quit},
                 Case{3, true, LevelEndType::Quit}}) {
    UserProperty::SetCurFortuneStreak(c.streak);
    DailyPuzzleDefine::SetDPMode(c.dailyPuzzle);
    SettingPopup* popup = SettingPopup::Show(true);
    Settle();
    Tap(popup->homeButton);
    Settle();
    std::vector<LevelEndPopup*> ends = All<LevelEndPopup>();
    ASSERT_EQ(ends.size(), 1u) << c.streak << c.dailyPuzzle;
    EXPECT_EQ(ends[0]->levelEndType, c.shown) << c.streak << c.dailyPuzzle;
    EXPECT_EQ(ends[0]->levelLoseType, LevelLoseType::None);
    // Clears the end popup and the settings, so the next case again finds exactly one end popup.
    engine::Popups::HideAll(true);
    Settle();
  }
  // The last case leaves the daily puzzle mode on.
  DailyPuzzleDefine::SetDPMode(false);
}

TEST_F(SettingsPopupsTest, TheIdIsCopiedAndThePagesOpenAtTheirAddresses) {
  std::vector<std::string> opened;
  // Catches the addresses in a list in place of opening them.
  engine::SetLinkHandler([&opened](std::string_view url) { opened.emplace_back(url); });
  SettingPopup* popup = SettingPopup::Show(false);
  Settle();
  Tap(popup->copyIdButton);
  EXPECT_EQ(engine::ClipboardText(), "P-4711");
  Tap(popup->privacyButton);
  popup->Owner().Find("Panel/Body/Links/Support")->GetComponent<engine::Button>()->Click();
  // The order is that of the taps, privacy first and support second.
  EXPECT_EQ(opened, (std::vector<std::string>{popup->privacyPolicyUrl, popup->supportUrl}));
  // Two empty addresses would satisfy the comparison above, so the address is checked for being
  // there at all.
  EXPECT_FALSE(popup->privacyPolicyUrl.empty());
  EXPECT_NE(popup->privacyPolicyUrl, popup->supportUrl);
}

TEST_F(SettingsPopupsTest, TheOpenSettingsReadInTheLanguageJustChosen) {
  SettingPopup* popup = SettingPopup::Show(false);
  Settle();
  Tap(popup->LanguageSelectButton);
  Settle();
  ASSERT_NE(LanguageSelectPopup::Ins(), nullptr);
  EXPECT_EQ(TextOf(*popup, "Panel/Title/Label"), "Settings");
  // The language is changed behind the popups' backs, with no tap and no frame before the next
  // check. Both open popups have to show the new texts at once.
  engine::Localization::Get().SetCurrentLanguage("de");
  EXPECT_EQ(TextOf(*popup, "Panel/Title/Label"), "Einstellungen");
  EXPECT_EQ(TextOf(*popup, "Panel/Body/Switches/Music/Name"), "Musik");
  EXPECT_EQ(TextOf(*LanguageSelectPopup::Ins(), "Panel/Title/Label"), "Sprache");
}

TEST_F(SettingsPopupsTest, TheLanguageInviteAndInternetPopupsAreOpenAtMostOnce) {
  LanguageSelectPopup* language = LanguageSelectPopup::Show();
  // The second call comes in the same frame, before the first popup has finished opening, and
  // still has to return that one.
  EXPECT_EQ(LanguageSelectPopup::Show(), language);
  InviteFriendsPopup* invite = InviteFriendsPopup::Show();
  EXPECT_EQ(InviteFriendsPopup::Show(), invite);
  InternetPopup* internet = InternetPopup::Show();
  EXPECT_EQ(InternetPopup::Show(), internet);
  Settle();
  EXPECT_EQ(All<LanguageSelectPopup>().size(), 1u);
  EXPECT_EQ(All<InviteFriendsPopup>().size(), 1u);
  EXPECT_EQ(All<InternetPopup>().size(), 1u);

  LanguageSelectPopup::Dismiss();
  InviteFriendsPopup::Dismiss();
  InternetPopup::Dismiss();
  // The popup stops counting as open with the call itself, while its object is gone only after the
  // closing has run.
  EXPECT_EQ(LanguageSelectPopup::Ins(), nullptr);
  Settle();
  EXPECT_TRUE(All<LanguageSelectPopup>().empty());
  EXPECT_TRUE(All<InviteFriendsPopup>().empty());
  EXPECT_TRUE(All<InternetPopup>().empty());
  // A dismissed popup leaves nothing behind that would keep it from being shown again.
  EXPECT_NE(LanguageSelectPopup::Show(), nullptr);
}

TEST_F(SettingsPopupsTest, APopupClosingByItselfNoLongerCountsAsOpen) {
  // Marks the player as named, since closing this popup would otherwise also ask the main view for
  // its home page.
  UserProperty::SetIsFirstChangeName(1);
  LanguageSelectPopup* closing = LanguageSelectPopup::Show();
  Settle();
  Tap(closing->backButton);
  // One frame is too short for the closing to finish. The old popup is still in the world when
  // Show is called, and Show must build a new one and not hand back the one on its way out.
  Frame(1);
  EXPECT_EQ(LanguageSelectPopup::Ins(), nullptr);
  LanguageSelectPopup* fresh = LanguageSelectPopup::Show();
  EXPECT_NE(fresh, closing);
  Settle();
  // After the closing has ended just the new popup is left, and it is the one that counts as open.
  ASSERT_EQ(All<LanguageSelectPopup>().size(), 1u);
  EXPECT_TRUE(Visible(LanguageSelectPopup::Ins()));
  EXPECT_EQ(LanguageSelectPopup::Show(), fresh);
}

TEST_F(SettingsPopupsTest, TheInternetPopupGoesOnRetryOnlyOnceTheDeviceIsOnline) {
  // The fake reader is in place before the watcher is asked for, so the answers don't depend on
  // the network of the machine running the test.
  orvix::InternetConnectionWatcher::SetReachabilityReader([] { return false; });
  orvix::InternetConnectionWatcher::Ins();
  Seconds(3);  // the watcher looks for a network every two seconds
  ASSERT_FALSE(orvix::InternetConnectionWatcher::Ins()->HaveInternet());
  InternetPopup* popup = InternetPopup::Show();
  Settle();
  // The check without a network leaves the popup open. The same popup is closed further down by
  // its retry button, once the reader says yes and the watcher has noticed.
  popup->CheckInternet();
  Settle();
  EXPECT_TRUE(Visible(InternetPopup::Ins()));
  orvix::InternetConnectionWatcher::SetReachabilityReader([] { return true; });
  Seconds(3);
  ASSERT_TRUE(orvix::InternetConnectionWatcher::Ins()->HaveInternet());
  popup->Owner().Find("Panel/Body/Retry")->GetComponent<engine::Button>()->Click();
  Settle();
  EXPECT_EQ(InternetPopup::Ins(), nullptr);
  EXPECT_TRUE(All<InternetPopup>().empty());
  // Takes the fake away, which would otherwise go on answering after this test.
  orvix::InternetConnectionWatcher::SetReachabilityReader({});
}

TEST_F(SettingsPopupsTest, InvitingReloadsTheBoardsAndCloses) {
  // Inviting writes the player's board row, so the profile without a board address has to be
  // chosen first.
  SelectBoardlessProfile();
  struct Reloads : orvix::IObserver {
    void OnNotify(orvix::IObservable&, std::span<const std::string>) override { ++count; }
    int count = 0;
  } reloads;
  GameBroker::Subscribe(reloads, {"ReloadLeaderboard"});
  reloads.count = 0;  // subscribing tells at once
  InviteFriendsPopup* popup = InviteFriendsPopup::Show();
  Settle();
  Tap(popup->inviteButton);
  AwaitAnswers();
  // The observer is a local object, so it is taken off the broker before it goes out of scope.
  GameBroker::Unsubscribe(reloads);
  EXPECT_EQ(reloads.count, 1);
  EXPECT_TRUE(All<InviteFriendsPopup>().empty());
}

TEST_F(SettingsPopupsTest, AnyRatingClosesThePopupAndOnlyAGoodOneOpensTheStoreReviewAndTheBonusChest) {
  // The chest is opened for the bonus named "rating", so the config needs an entry with that name.
  auto bonus = std::make_shared<BonusConfig>();
  bonus->name = "rating";
  GameConfig::Ins()->bonusConfigs.push_back(bonus);
  // The poor rating goes first: the good one opens a chest that stays in the world, and the check
  // for no chest would then find it.
  for (int stars : {3, 5}) {
    std::vector<std::string> opened;
    engine::SetLinkHandler([&opened](std::string_view url) { opened.emplace_back(url); });
    RatingPopup* popup = RatingPopup::Show();
    Settle();
    // Choosing the stars and confirming them are two steps; the popup acts on the confirming
    // button.
    popup->UIRating->OnStartSelect(stars);
    popup->UIRating->ratingButton->Click();
    Settle();
    EXPECT_TRUE(All<RatingPopup>().empty()) << stars;
    // Only the 5 star case may open one address, that of the store review.
    EXPECT_EQ(opened.size(), stars == 5 ? 1u : 0u) << stars;
    EXPECT_EQ(engine::World::Get().FindComponent<ChestPopup>() != nullptr, stars == 5) << stars;
  }
}

TEST_F(SettingsPopupsTest, TheButtonRowsOpenTheLanguageAndInvitePopups) {
  SelectBoardlessProfile();
  // A bare object carries the three components, and their methods are called directly, as a button
  // in a row would call them.
  engine::SceneObject& rows = engine::World::Get().CreateObject("Rows");
  UIShowPopup& home = rows.AddComponent<UIShowPopup>();
  home.ShowLanguagePopup();
  EXPECT_NE(LanguageSelectPopup::Ins(), nullptr);
  // Closed in between, so that the next check proves the second component opened the popup itself.
  LanguageSelectPopup::Dismiss();
  rows.AddComponent<ShowLanguageSelectPopup>().ShowLanguageSelect();
  EXPECT_NE(LanguageSelectPopup::Ins(), nullptr);
  rows.AddComponent<ShowInviteFriendsPopup>().ShowInviteFriends();
  EXPECT_NE(InviteFriendsPopup::Ins(), nullptr);

  // Turned on so it can be seen that ShowComplete turns it off before the level-complete popup
  // opens.
  DailyPuzzleDefine::SetDPMode(true);
  home.ShowComplete();
  EXPECT_FALSE(DailyPuzzleDefine::DPMode());
  // The popup appears only after a frame has run.
  Frame();
  EXPECT_NE(engine::World::Get().FindComponent<LevelCompletePopup>(), nullptr) << "the level-complete popup opens";
  // Its board writes are answered before the test ends.
  engine::Popups::HideAll(true);
  AwaitAnswers();
}

TEST_F(SettingsPopupsTest, ALanguageButtonAppliesItsLanguageAtOnceAndTicksWhileItIsThePlayers) {
  // A small template of its own: "." points a field at the object itself, and the tick starts
  // inactive, so it can be active later only because the button switched it on.
  WriteContent("templates/language_button.json", R"({"name": "LanguageButton", "components": [
    {"type": "RectTransform"}, {"type": "Button"}, {"type": "UISwitcher"},
    {"type": "LanguageButton", "button": ".", "nameText": "Name", "Tick": "Tick", "switcher": "."}],
    "children": [{"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "LocalizedText"}]},
                 {"name": "Tick", "active": false, "components": [{"type": "RectTransform"}]}]})");
  // Starts from a language that isn't the button's own, so the tick has to be off at first.
  orvix::ApplyPlayerLanguage("en");
  engine::SceneObject& object = engine::scene::Instantiate("language_button");
  LanguageButton& german = *object.GetComponent<LanguageButton>();
  german.SetData(orvix::Language("de", "TXT_LANGUAGE_DE"));
  LanguageButton* told = nullptr;
  // Remembers which button reported the click; the handler is expected to get this very button.
  german.onClick = [&told](LanguageButton& button) { told = &button; };
  Frame();
  EXPECT_EQ(german.nameText->GetText(), "Deutsch");
  EXPECT_FALSE(german.Tick->ActiveSelf());

  german.button->Click();
  EXPECT_EQ(told, &german);
  // A click changes both the language in use and the one stored for the player, with no
  // confirmation. The tick follows on the next frame.
  EXPECT_EQ(engine::Localization::Get().CurrentLanguage(), "de");
  EXPECT_EQ(orvix::UserData::Language(), "de");
  Frame();
  EXPECT_TRUE(german.Tick->ActiveSelf());
  EXPECT_TRUE(german.switcher->On());

  // The language changes without this button being touched, so the tick has to follow the player's
  // language and not the last click.
  orvix::ApplyPlayerLanguage("fr");
  Frame();
  EXPECT_FALSE(german.Tick->ActiveSelf());
  // Being selected is separate from the tick: the player's language is French here, and the German
  // button can still be selected. A selected button can't be clicked again.
  german.SetSelected(true);
  EXPECT_FALSE(german.button->interactable);
  EXPECT_TRUE(german.Selected());
}

TEST_F(SettingsPopupsTest, ClosingTheLanguageOrInvitePopupTakesAPlayerWithoutANameHome) {
  // The type must be known by name before a component of it is added.
  engine::types::Register<CountingPages>("CountingPages");
  CountingPages& pages = engine::World::Get().CreateObject("Pages").AddComponent<CountingPages>();
  pages.SetEnabled(false);  // it has no pages to lay out; the broker still finds it
  struct Case {
    int named;
    int focused;
  };
  // Without a name, closing each popup asks for the home page once: 1 after the invite popup and 2
  // after the language popup. With a name the count stays at 0.
  for (Case c : {Case{0, 1}, Case{1, 0}}) {
    UserProperty::SetIsFirstChangeName(c.named);
    // The pages object serves both cases, so its count starts again for each.
    pages.focused = 0;
    LanguageSelectPopup* language = LanguageSelectPopup::Show();
    InviteFriendsPopup* invite = InviteFriendsPopup::Show();
    Settle();
    // The invite popup is closed while the language popup is still open, so each one's own request
    // can be counted.
    Tap(invite->backButton);
    Settle();
    EXPECT_EQ(pages.focused, c.focused) << c.named;
    Tap(language->backButton);
    Settle();
    EXPECT_EQ(pages.focused, 2 * c.focused) << c.named;
    EXPECT_TRUE(All<LanguageSelectPopup>().empty());
    EXPECT_TRUE(All<InviteFriendsPopup>().empty());
  }
}

}  // namespace
}  // namespace game
