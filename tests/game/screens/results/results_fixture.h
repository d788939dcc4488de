#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/locale/localization.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popup.h"
#include "framework/ui/popups/base_popup.h"
#include "game/level/audio/sound_manager.h"
#include "game/state/state_fixture.h"
#include "game/state/user_save_data.h"
#include "game/state/userdata_update_handler.h"

namespace results_test {

// The player's parts with the shipped result popups on a canvas and the collector of pending rewards; the
// sounds the popups play are short tones. No level controller: a level start reaches nobody.
class ResultsTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    PrepareResults();
  }

  // A test that writes designer content the player's parts read at load restarts the game with it.
  void RestartWithContent() {
    RestartGame();
    PrepareResults();
  }

  void PrepareResults() {
    engine::Localization::Get().Load();
    engine::SoundDatabase sfx;
    for (const char* name : {"win", "sparkleSound", "chestFlying", "openchest", "resource_reward", "popup_open",
                             "popup_close", "button", "lose"}) {
      sfx.Add(name, {.clips = {audio_test::MakeClip(0.2)}});
    }
    engine::Audio().AddDatabase(game::SoundManager::kSfxDatabase, std::move(sfx));
    WriteContent("scenes/results_test.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [
          {"name": "LevelPlay", "template": "results/level_play"},
          {"name": "DailyPuzzlePlay", "template": "results/daily_puzzle_play"},
          {"name": "Loading", "template": "results/loading"},
          {"name": "LevelReward", "template": "results/level_reward"},
          {"name": "LevelComplete", "template": "results/level_complete"},
          {"name": "Chest", "template": "results/chest"},
          {"name": "ShowReward", "template": "results/show_reward"},
          {"name": "ShopLife", "template": "shops/shop_life"},
          {"name": "SpecialOffer", "template": "shops/special_offer"}]}]},
      {"name": "Collector", "components": [{"type": "UserdataUpdateHandler"}]}]})");
  }

  // Loads the scene once the test has set up its tuning.
  void LoadScene() {
    ASSERT_TRUE(engine::scene::LoadScene("results_test"));
    Frame();
  }
  void Seconds(float seconds) { Frame(static_cast<int>(seconds * 60 + 0.5f)); }

  template <typename T>
  static std::vector<T*> All() {
    return engine::World::Get().FindComponents<T>(true);
  }
  // Popups showing or shown, not those closing or gone.
  template <typename T>
  static int Open() {
    int open = 0;
    for (T* popup : All<T>()) {
      const engine::SurfaceState state = popup->Owner().template GetComponent<engine::Popup>()->State();
      if (!popup->Owner().IsDestroying() &&
          (state == engine::SurfaceState::Showing || state == engine::SurfaceState::Shown)) {
        ++open;
      }
    }
    return open;
  }
  static game::UserSaveData& Save() { return *game::UserSaveData::Ins(); }
};

}  // namespace results_test
