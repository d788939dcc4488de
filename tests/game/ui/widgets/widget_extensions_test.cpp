/*
 * Tests small game widgets that build on engine and framework components: a star rating picker, a
 * text fading with a progress bar, reward cells, a bonus looked up by name, and components that
 * find their own parts. The picker tests record links, store requests and ratings in one shared
 * list, so the order between them can be checked. Several of the other widgets read their settings
 * when they are added or activated, which decides when a test may set them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/device/link_opener.h"
#include "engine/surfaces/progress_bar.h"
#include "framework/data/rewards/reward_object.h"
#include "framework/data/rewards/reward_records.h"
#include "framework/ui/prices/ui_rating_star.h"
#include "game/ui/widgets/progress_target_text_fade.h"
#include "game/ui/widgets/ui_custom_button.h"
#include "game/ui/widgets/ui_grow_time.h"
#include "game/ui/widgets/ui_rating_custom.h"
#include "game/ui/widgets/ui_reward_bonus.h"
#include "game/ui/widgets/ui_reward_ext.h"
#include "game/ui/widgets/widgets_fixture.h"

namespace game {
namespace {

class RatingPickerTest : public widgets_test::WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    // The handler records the link in the list that the picker's own events also go to, so a link
    // can be placed before or after them.
    engine::SetLinkHandler([this](std::string_view url) { heard_.push_back("link " + std::string(url)); });
    engine::SceneObject& root = Make("Rating");
    for (int number = 1; number <= 5; ++number) {
      engine::SceneObject& star = Make("Star", &root);
      star.AddComponent<engine::Button>();
      auto& each = star.AddComponent<orvix::UIRatingStar>();
      // Numbers run from 1 while the list runs from 0, so the fifth star is stars_[4].
      each.star = number;
      each.starNode = Make("Lit", &star);
      stars_.emplace_back(&each);
    }
    engine::SceneObject& button = Make("Rate", &root);
    picker_ = &root.AddComponent<UIRatingCustom>();
    picker_->stars = stars_;
    picker_->ratingButton = button.AddComponent<engine::Button>();
    picker_->onRated.Add([this](int rating) { heard_.push_back("rated " + std::to_string(rating)); });
    picker_->onOpenStore.Add([this] { heard_.push_back("store"); });
    Frame();
  }
  int Lit() const {
    int lit = 0;
    for (const auto& star : stars_) lit += star->starNode->ActiveSelf() ? 1 : 0;
    return lit;
  }

  std::vector<engine::Handle<orvix::UIRatingStar>> stars_;
  UIRatingCustom* picker_ = nullptr;
  std::vector<std::string> heard_;
};

TEST_F(RatingPickerTest, FourStarsAreOnlyRatedAndFiveAlsoOpenTheStore) {
  EXPECT_EQ(Lit(), 4) << "the initial rating";
  picker_->ratingButton->Click();
  // Four stars give a rating and nothing else: no link and no store event.
  EXPECT_EQ(heard_, std::vector<std::string>{"rated 4"});

  heard_.clear();
  stars_[4]->Owner().GetComponent<engine::Button>()->Click();
  EXPECT_EQ(Lit(), 5);
  picker_->ratingButton->Click();
  // The size is asserted because the lines after it index into the list. For five stars the link
  // is opened first, then the store event comes, and the rating is reported last.
  ASSERT_EQ(heard_.size(), 3u);
  // Just the start of the link is compared, so the test does not depend on the application id that
  // follows.
  EXPECT_EQ(heard_[0].rfind("link market://details?id=", 0), 0u) << heard_[0];
  EXPECT_EQ(heard_[1], "store");
  EXPECT_EQ(heard_[2], "rated 5");
}

TEST_F(RatingPickerTest, RatingNothingTurnsEveryStarOff) {
  // Zero is a valid choice and not a request for the initial rating, so the four lit stars go out.
  picker_->OnStartSelect(0);
  EXPECT_EQ(Lit(), 0);
  EXPECT_EQ(picker_->CurrentRating(), 0);
  picker_->OnStartSelect(2);
  EXPECT_EQ(Lit(), 2);
  EXPECT_TRUE(stars_[1]->starNode->ActiveSelf());
  EXPECT_FALSE(stars_[2]->starNode->ActiveSelf());
}

using WidgetExtensionsTest = widgets_test::WidgetsTest;

TEST_F(WidgetExtensionsTest, AFadingTextFollowsTheBarOrItsInverse) {
  engine::SceneObject& object = Make("Bar");
  auto& bar = object.AddComponent<engine::ProgressBar>();
  engine::SceneObject& label = Make("Label", &object);
  auto& text = label.AddComponent<engine::Text>();
  auto& fade = label.AddComponent<ProgressTargetTextFade>();
  // The text was not assigned; the component found it on its own object when it was added.
  ASSERT_TRUE(fade.textTarget) << "the text beside it";
  bar.targets = {fade};
  bar.SetValue(0.25f);
  EXPECT_FLOAT_EQ(text.color.a, 0.25f);
  // The new source counts from the next SetValue on: the alpha is then 1 - 0.4 = 0.6.
  fade.source = engine::ProgressSource::InverseProgress;
  bar.SetValue(0.4f);
  EXPECT_FLOAT_EQ(text.color.a, 0.6f);
}

TEST_F(WidgetExtensionsTest, AStatRewardShowsItsNameOrElseItsAmount) {
  engine::SceneObject& cell = Make("Cell");
  auto& reward = cell.AddComponent<UIRewardExt>();
  reward.nameText = Make("Name", &cell).AddComponent<engine::Text>();
  reward.amountText = Make("Amount", &cell).AddComponent<engine::Text>();
  reward.nameOrAmountStatOnly = true;
  const struct {
    const char* name;
    bool nameShown;
  } cases[] = {{"", false}, {"Double stars", true}};
  // The same cell takes both rewards, so the second one must also undo the first: the name is
  // switched back on and the amount off. Exactly one of the two shows each time.
  for (const auto& each : cases) {
    auto stat = std::make_shared<orvix::StatReward>();
    stat->contentId = 1;
    stat->value = 3;
    stat->displayName = each.name;
    reward.SetData(orvix::RewardObject(stat));
    EXPECT_EQ(reward.nameText->Owner().ActiveSelf(), each.nameShown) << each.name;
    EXPECT_EQ(reward.amountText->Owner().ActiveSelf(), !each.nameShown) << each.name;
  }
}

TEST_F(WidgetExtensionsTest, ABonusShowsTheTuningsBundleOfItsNameAndNothingWithoutOne) {
  // The tuning has no entry for rating, which makes it the case without a bundle.
  WriteContent("GameAssets/GameConfig.json", R"({"bonusConfigs": [{"name": "firstrename"}, {"name": "vip"}]})");
  ASSERT_TRUE(UIRewardBonus::GetBonusConfig("vip"));
  EXPECT_EQ(UIRewardBonus::GetBonusConfig("rating"), nullptr);
  const struct {
    RewardBonusType type;
    const char* shown;
  } cases[] = {
      {RewardBonusType::vip, "vip"}, {RewardBonusType::firstrename, "firstrename"}, {RewardBonusType::rating, nullptr}};
  for (const auto& each : cases) {
    engine::SceneObject& object = Make("Bonus");
    // The bonus acts on activation, so its type has to be set while the object is still inactive.
    object.SetActive(false);
    auto& detail = object.AddComponent<orvix::UIRewardDetail>();
    object.AddComponent<UIRewardBonus>().type = each.type;
    object.SetActive(true);
    // The expected bundle comes from the same lookup the widget is checked against, and a type
    // without an entry must leave the detail empty.
    BonusConfig* expected = each.shown ? UIRewardBonus::GetBonusConfig(each.shown) : nullptr;
    EXPECT_EQ(detail.GetRewardDetail(), expected ? expected->rewardDetail : nullptr) << static_cast<int>(each.type);
  }
}

TEST_F(WidgetExtensionsTest, HoldersTakeWhatTheSceneLeftUnsetFromTheirOwnObject) {
  engine::SceneObject& object = Make("Button");
  auto& button = object.AddComponent<engine::Button>();
  auto& image = object.AddComponent<engine::Image>();
  auto& countDown = object.AddComponent<orvix::UICountDownTime>();
  auto& label = Make("Label", &object).AddComponent<engine::Text>();
  // Added last, because it looks for the other components at the moment it is added. The text is
  // found on the child object, the rest on the object itself.
  auto& parts = object.AddComponent<UICustomButton>();
  EXPECT_EQ(parts.button.Get(), &button);
  EXPECT_EQ(parts.image.Get(), &image);
  EXPECT_EQ(parts.rectTransform.Get(), object.GetComponent<engine::RectTransform>());
  EXPECT_EQ(parts.text.Get(), &label);
  EXPECT_EQ(object.AddComponent<UIGrowTime>().uICountDown.Get(), &countDown);

  engine::SceneObject& other = Make("Other");
  // The callback sets the text before the component looks for its parts. This object has no text
  // of its own or below it, so the label can only be the one assigned here.
  auto& kept = other.AddComponent<UICustomButton>([&](UICustomButton& set) { set.text = label; });
  EXPECT_EQ(kept.text.Get(), &label) << "a part the scene set stays";
}

}  // namespace
}  // namespace game
