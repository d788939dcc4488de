#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/level/config/meta_records.h"
#include "game/meta/race/car_race_controller.h"
#include "game/screens/results/results_fixture.h"

namespace race_test {

// The race over three stages whose prizes differ in every place (stage s pays 100·s, 10·s and s coins for places 1,
// 2 and 3, and costs 50·s coins to retry), one avatar set of three, and a canvas with the race's popups, the chest,
// the coin shop and the collector of pending rewards.
class RaceTest : public results_test::ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    WriteContent("GameAssets/GameConfig.json", R"({"tileConfigs": [{"tileID": 101}],
      "avatarConfigs": [{"id": 1, "elements": [{"id": 4, "avatarSprite": "avatar_fox"}, {"id": 5, "avatarSprite": "avatar_cat"},
                                               {"id": 6, "avatarSprite": "avatar_dog"}]}],
      "carRageStageConfigs": [)" + Stage(0) + "," + Stage(1) +
                                                   "," + Stage(2) + "]}");
    WriteContent("scenes/race_test.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [
          {"name": "CarRacePlay", "template": "race/car_race_play"},
          {"name": "CarRaceGame", "template": "race/car_race_game"},
          {"name": "Chest", "template": "results/chest"},
          {"name": "ShopCoin", "template": "shops/shop_coin"}]}]},
      {"name": "Collector", "components": [{"type": "UserdataUpdateHandler"}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("race_test"));
    Frame();
  }

  static game::CarRaceController& Race() { return *game::CarRaceController::Ins(); }

  // A race of stage s as the play popup enters it, begun kRaceAge seconds ago, with the cars at these points (the
  // player's too), each shown already up to shownPoints. A bot's pace is what gives its points at this moment.
  static constexpr double kRaceAge = 1000;
  void SetRace(int stage, int player, std::vector<int> bots, int shownPoints = 0) {
    game::UserSaveData& record = Save();
    record.currentStageIndex = stage;
    record.isCarRacing = true;
    record.carRaceStartTime = engine::time::UtcNow().AddSeconds(-kRaceAge);
    auto& cars = record.carRacePlayerDatas.emplace();
    for (std::size_t i = 0; i < bots.size(); ++i) {
      auto bot = std::make_shared<game::CarRaceData>();
      bot->index = static_cast<int>(i) + 1;
      bot->name = "TXT_RACE_BOT_0" + std::to_string(i + 1);
      bot->isBot = true;
      bot->levelPlayDuration = bots[i] == 0 ? 1e6f : static_cast<float>(kRaceAge / (bots[i] + 0.5));
      bot->currentRaceTrackPoint = bots[i];
      bot->lastRaceTrackPoint = std::min(shownPoints, bots[i]);
      cars.push_back(bot);
    }
    auto you = std::make_shared<game::CarRaceData>();
    you->name = game::CarRaceController::kPlayerName;
    you->currentRaceTrackPoint = player;
    you->lastRaceTrackPoint = std::min(shownPoints, player);
    cars.push_back(you);
  }

  // The prize of a place in a stage, as the tuning writes it.
  static std::shared_ptr<orvix::RewardDetail> Prize(int stage, int place) {
    game::CarRaceController& race = Race();
    const int kept = Save().currentStageIndex;
    Save().currentStageIndex = stage;
    std::shared_ptr<orvix::RewardDetail> prize = race.GetRewardDetail(place);
    Save().currentStageIndex = kept;
    return prize;
  }

 private:
  static std::string Coins(int id, int amount) {
    return R"({"id": )" + std::to_string(id) + R"(, "currencies": [{"contentId": 1001, "amount": {"min": )" +
           std::to_string(amount) + R"(, "max": )" + std::to_string(amount) + "}}]}";
  }
  static std::string Stage(int id) {
    const int s = id + 1;
    return R"({"id": )" + std::to_string(id) + R"(, "retryCost": )" + std::to_string(50 * s) +
           R"(, "botCompleteDurationRange": {"min": )" + std::to_string(60 * s) + R"(, "max": )" +
           std::to_string(90 * s) + R"(}, "top1RewardDetail": )" + Coins(10 * s + 1, 100 * s) +
           R"(, "top2RewardDetail": )" + Coins(10 * s + 2, 10 * s) + R"(, "top3RewardDetail": )" +
           Coins(10 * s + 3, s) + "}";
  }
};

}  // namespace race_test
