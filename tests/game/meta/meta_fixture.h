/*
 * Shared ground for the popup tests: a fixture that writes a small game config and can put up a
 * canvas with a popup registry. Setup comes in two steps: SetUp only writes data, and a test or
 * derived fixture calls LoadUi when its own content is in place. A derived fixture can therefore
 * replace the config between the two, or skip LoadUi and load a scene of its own. Canvas and the
 * popups depend on LoadUi, while Seconds and Shown don't.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/locale/localization.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "game/game_test.h"
#include "game/state/state_fixture.h"

namespace meta_test {

// The player's parts over a small tuning asset: six tiles in tile sets listed out of level order (levels 1, 35,
// 20, 20 again and 10), and five fortune chests paying coins, first-time 60, 100, 150, 250 and 400, base 20, 30,
// 40, 60 and 80. LoadUi adds a canvas with the new-tiles and fortune-path popups and those they open.
class MetaTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The sets are out of order on purpose, tile 101 is in two of them, and "Third again" repeats
    // level 20 with no tiles, so code that reads them meets sorting, duplicates and an empty set.
    WriteContent("GameAssets/GameConfig.json", R"({
      "tileConfigs": [
        {"id": 101, "tileID": 101, "sprite": "tile_strawberry"}, {"id": 102, "tileID": 102, "sprite": "tile_lemon"},
        {"id": 103, "tileID": 103, "sprite": "tile_grapes"}, {"id": 104, "tileID": 104, "sprite": "tile_donut"},
        {"id": 105, "tileID": 105, "sprite": "tile_fox"}, {"id": 106, "tileID": 106, "sprite": "tile_whale"}],
      "unlockTileConfigs": [
        {"id": 1, "name": "First", "level": 1, "tiles": [{"tileID": 101}]},
        {"id": 5, "name": "Last", "level": 35, "tiles": [{"tileID": 101}]},
        {"id": 3, "name": "Third", "level": 20, "tiles": [{"tileID": 104}, {"tileID": 105}, {"tileID": 106}]},
        {"id": 4, "name": "Third again", "level": 20, "tiles": []},
        {"id": 2, "name": "Second", "level": 10, "tiles": [{"tileID": 102}, {"tileID": 103}]}],
      "fortuneConfigs": [)" + Chest(0, 60, 20) + "," +
                                                   Chest(1, 100, 30) + "," + Chest(2, 150, 40) + "," +
                                                   Chest(3, 250, 60) + "," + Chest(4, 400, 80) + "]}");
  }

  // Call this after the base SetUp and after any content the popups should read.
  void LoadUi() {
    engine::Localization::Get().Load();
    engine::SoundDatabase sfx;
    sfx.Add("popup_open", {.clips = {audio_test::MakeClip(1)}});
    for (const char* name : {"win", "sparkleSound", "resource_reward", "popup_close", "button", "chestFlying"}) {
      sfx.Add(name, {.clips = {audio_test::MakeClip(0.2)}});
    }
    engine::Audio().AddDatabase("Sfx", std::move(sfx));
    // The popups these lead to: the level's reward, the chest's reward, the lives shop and the level start.
    WriteContent("scenes/meta_ui.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [{"name": "NewContent", "template": "meta/new_content"},
                                             {"name": "FortunePath", "template": "meta/fortune_path"},
                                             {"name": "LevelReward", "template": "results/level_reward"},
                                             {"name": "ShowReward", "template": "results/show_reward"},
                                             {"name": "ShopLife", "template": "shops/shop_life"},
                                             {"name": "LevelPlay", "template": "results/level_play"}]}]}]})");
    // A failed assertion leaves only this function; a calling SetUp would carry on without the
    // scene.
    ASSERT_TRUE(engine::scene::LoadScene("meta_ui"));
    // One frame runs so that the loaded objects are started before a caller uses them.
    Frame();
  }

  engine::SceneObject& Canvas() { return testing_support::Find("Canvas"); }
  // Real seconds of frames at 60 a second.
  void Seconds(float seconds) { Frame(static_cast<int>(seconds * 60 + 0.5f)); }

  // Being active isn't enough: a popup part that is still growing, at x scale 0.5 for instance,
  // isn't shown yet. Null gives false.
  static bool Shown(const engine::SceneObject* object) {
    return object && object->ActiveInHierarchy() && object->LocalScale().x > 0.99f;
  }

 private:
  // Equal min and max turn the random range into a fixed payment that tests can count on.
  static std::string Coins(int amount) {
    return R"({"currencies": [{"contentId": 1001, "amount": {"min": )" + std::to_string(amount) + R"(, "max": )" +
           std::to_string(amount) + "}}]}";
  }
  // Chest(2, 150, 40) gives id 902 and fortuneId 2, with 150 coins the first time and 40 as the
  // base reward.
  static std::string Chest(int id, int first, int base) {
    return R"({"id": )" + std::to_string(900 + id) + R"(, "fortuneId": )" + std::to_string(id) +
           R"(, "firstReward": )" + Coins(first) + R"(, "baseReward": )" + Coins(base) + "}";
  }
};

}  // namespace meta_test
