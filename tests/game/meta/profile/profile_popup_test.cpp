/*
 * Runs the profile popup from typing a name or picking an avatar to the confirmation that stores
 * them. Edits stay in the popup: the rename button checks a name when the input is left, and the
 * avatar grid only moves its mark. The continue button checks the name again, then stores name and
 * avatar, tells the leaderboard to reload and, the first time only, opens the gift. Confirming
 * starts web requests, so tests and TearDown wait for those while frames run.
 */
#include "game/meta/profile/profile_popup.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popup.h"
#include "engine/surfaces/popup_registry.h"
#include "engine/surfaces/popups.h"
#include "framework/foundation/notify/observer.h"
#include "game/await_http.h"
#include "game/level/play/game_broker.h"
#include "game/meta/meta_fixture.h"
#include "game/meta/profile/ui_rename_button.h"
#include "game/screens/results/chest_popup.h"
#include "game/state/user_property.h"

namespace game {
namespace {

// The shipped profile popup over two avatar sets, a "firstrename" bonus and a forbidden list holding "cat".
class ProfilePopupTest : public meta_test::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    // This replaces the config that MetaTest::SetUp wrote, and together with the forbidden list it
    // must be in place before the UI is loaded.
    WriteContent("GameAssets/GameConfig.json", R"({
      "avatarConfigs": [
        {"elements": [{"id": 0, "avatarSprite": "avatar_panda"}, {"id": 1, "avatarSprite": "avatar_cat"}]},
        {"elements": [{"id": 6, "avatarSprite": "avatar_koala"}]}],
      "bonusConfigs": [{"name": "firstrename", "rewardDetail": {"currencies": [
        {"contentId": 1001, "amount": {"min": 50, "max": 50}}]}}]})");
    WriteContent("settings/forbidden_names.txt", "cat\n");
    LoadUi();
    // The registry is part of the canvas scene, so the two extra popups can be added only after
    // LoadUi.
    auto* registry = engine::World::Get().FindComponent<engine::PopupRegistry>();
    registry->popups.push_back({.name = "Profile", .template_ = "profile/profile_popup"});
    registry->popups.push_back({.name = "Chest", .template_ = "results/chest"});
    UserProperty::SetName("New Player");
    UserProperty::SetPlayerAvatarId(1);
  }

  void TearDown() override {
    // Requests still under way are finished while the fixture can run frames, before the base
    // class takes its state down.
    testing_support::AwaitHttp([this] { Frame(); });
    MetaTest::TearDown();
  }

  ProfilePopup& Open() {
    ProfilePopup* popup = ProfilePopup::Show();
    Seconds(0.5f);
    return *popup;
  }
  static UIRenameButton& Rename(ProfilePopup& popup) { return *popup.Owner().GetComponent<UIRenameButton>(); }
  // A hidden notice reads as an empty string, so one comparison covers both its visibility and its
  // text.
  static std::string Notice(ProfilePopup& popup) {
    UIRenameButton& rename = Rename(popup);
    return rename.notiNode->ActiveSelf() ? rename.notiName->GetText() : "";
  }
  template <typename T>
  static std::vector<T*> All() {
    return engine::World::Get().FindComponents<T>(true);
  }
};

TEST_F(ProfilePopupTest, TheGridShowsEveryAvatarWithOnlyTheChosenOneMarkedAndLarge) {
  ProfilePopup& popup = Open();
  AvatarHandler& grid = *popup.avatarHandler;
  ASSERT_EQ(grid.avatarElements.size(), 3u);
  // Collecting the ids of all marked elements, and not just looking at the chosen one, also
  // catches an old mark that was left on.
  auto marked = [&grid] {
    std::vector<int> ids;
    for (auto& element : grid.avatarElements) {
      if (element->statusIcon->Owner().ActiveSelf()) ids.push_back(element->AvatarId());
    }
    return ids;
  };
  EXPECT_EQ(marked(), std::vector<int>{1});
  EXPECT_EQ(grid.currentAvatarImg->Sprite(), "avatar_cat");
  // The grid joins both sets in order as ids 0, 1 and 6, so index 2 is avatar 6.
  grid.avatarElements[2]->SetPlayerAvatar();
  EXPECT_EQ(marked(), std::vector<int>{6});
  EXPECT_EQ(grid.currentAvatarImg->Sprite(), "avatar_koala");
  // Only the confirmation stores the choice.
  EXPECT_EQ(UserProperty::playerAvatarId().AsInt(), 1);
}

TEST_F(ProfilePopupTest, ARefusedEditGivesItsMessageAndPutsTheLastAcceptedNameBack) {
  ProfilePopup& popup = Open();
  UIRenameButton& rename = Rename(popup);
  struct Case {
    const char* typed;
    const char* notice;
  };
  const std::string rule = "The Name must be between 4 and 20 characters long and contains no special character!";
  for (const Case& c :
       {Case{"abc", rule.c_str()}, Case{" abcd", rule.c_str()}, Case{"ab#cd", rule.c_str()}, Case{"", rule.c_str()},
        Case{"the cat", "Sorry, this name is not allowed. Please choose another name"}}) {
    // Each case goes through a whole edit: start it, type, leave the input. As a refusal puts "New
    // Player" back, the next case starts from the same name.
    rename.OnRenameButtonClick();
    popup.nameInput->SetText(c.typed);
    rename.DeSelectInput(c.typed);
    EXPECT_EQ(Notice(popup), c.notice) << c.typed;
    EXPECT_EQ(popup.nameInput->GetText(), "New Player") << c.typed;
  }
  rename.OnRenameButtonClick();
  popup.nameInput->SetText("Anna");
  rename.DeSelectInput("Anna");
  EXPECT_EQ(Notice(popup), "");
  // The accepted name becomes the one that a later refusal would restore, while the stored name
  // waits for the confirmation.
  EXPECT_EQ(rename.PreName(), "Anna");
  EXPECT_EQ(UserProperty::Name(), "New Player");
}

TEST_F(ProfilePopupTest, ANameTypedWithoutTheRenameButtonIsCheckedBeforeTheConfirmationStoresIt) {
  ProfilePopup& popup = Open();
  // The text is set without starting an edit, so only the confirmation can catch that "concat"
  // ends in "cat".
  popup.nameInput->SetText("concat");
  popup.continueButton->Click();
  Seconds(0.5f);
  EXPECT_EQ(UserProperty::Name(), "New Player");
  // A refused confirmation must not use up the first change, or the gift would be lost.
  EXPECT_EQ(UserProperty::IsFirstChangeName().AsInt(), 0);
  EXPECT_EQ(Notice(popup), "Sorry, this name is not allowed. Please choose another name");
  EXPECT_EQ(All<ProfilePopup>().size(), 1u);
}

TEST_F(ProfilePopupTest, TheFirstConfirmationAdmitsThePlayerAndOpensTheGiftAloneAndTheSecondOnlyRenames) {
  struct Reloads : orvix::IObserver {
    void OnNotify(orvix::IObservable&, std::span<const std::string>) override { ++count; }
    int count = 0;
  } reloads;
  GameBroker::Subscribe(reloads, {"ReloadLeaderboard"});
  // The count is cleared after subscribing, so that only the reloads caused by the confirmations
  // are counted.
  reloads.count = 0;
  ProfilePopup& popup = Open();
  EXPECT_TRUE(popup.notificationNode->ActiveSelf());
  popup.nameInput->SetText("Anna Lee");
  popup.avatarHandler->avatarElements[0]->SetPlayerAvatar();
  popup.continueButton->Click();
  testing_support::AwaitHttp([this] { Frame(); });
  Seconds(1);
  EXPECT_EQ(UserProperty::Name(), "Anna Lee");
  EXPECT_EQ(UserProperty::playerAvatarId().AsInt(), 0);
  EXPECT_EQ(UserProperty::IsFirstChangeName().AsInt(), 1);
  EXPECT_EQ(reloads.count, 1);
  EXPECT_TRUE(All<ProfilePopup>().empty());
  ASSERT_EQ(All<ChestPopup>().size(), 1u);
  // With the profile popup gone, the chest must be the single visible popup.
  EXPECT_EQ(engine::Popups::Visible().size(), 1u);
  // The gift is closed before the second round, where a chest popup would mean it was given twice.
  engine::Popups::HideAll(true);
  Seconds(0.5f);

  ProfilePopup& again = Open();
  EXPECT_FALSE(again.notificationNode->ActiveSelf());
  again.nameInput->SetText("Anna Bee");
  again.continueButton->Click();
  testing_support::AwaitHttp([this] { Frame(); });
  Seconds(1);
  // The observer lives on the stack, so it has to leave the broker before the test returns.
  GameBroker::Unsubscribe(reloads);
  EXPECT_EQ(UserProperty::Name(), "Anna Bee");
  EXPECT_TRUE(All<ChestPopup>().empty());
  // Each of the two confirmations adds one reload.
  EXPECT_EQ(reloads.count, 2);
}

}  // namespace
}  // namespace game
