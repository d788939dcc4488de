#pragma once

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/locale/localization.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "game/game_test.h"
#include "game/level/hud/ui_timer.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/screens/views/in_game_view.h"

namespace testing_support {

// The shipped in-level view and level popups on a canvas, beside a level controller that holds no level. The
// controller's own frame work is switched off, so that a test decides alone when the level is ready, playing,
// paused or over; the hub still finds it. The effects the HUD plays are short tones.
class LevelUiTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Localization::Get().Load();
    engine::SoundDatabase sfx;
    for (const char* name : {"ice", "lose", "hint", "fan", "returnToStack", "popup_open"}) {
      sfx.Add(name, {.clips = {audio_test::MakeClip(1)}});
    }
    sfx.Add("Countdown", {.clips = {audio_test::MakeClip(3)}});  // outlasts the last seconds it warns of
    engine::Audio().AddDatabase("Sfx", std::move(sfx));
    WriteContent("GameAssets/GameConfig.json", R"({"timeUpCost": 100, "gameLoseFlow": 0, "bonusTime": 20,
      "freezeDuration": 2, "hintUnlockLevel": 6, "freezeUnlockLevel": 1, "shuffleUnlockLevel": 1,
      "throwOutUnlockLevel": 1, "clockUnlockLevel": 15, "magnetUnlockLevel": 20, "lightningDuration": 0.5,
      "lightningWaitDuration": 0.2, "resetStarBoostDuration": 0.2, "starBoostDuration_1to5": 4,
      "starBoostDuration_6to10": 3, "starBoostDuration_11to15": 2, "starBoostDuration_16to99": 1.5,
      "starBoostDuration_99toInf": 1})");
    WriteContent("scenes/level_ui.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [{"name": "LevelFailed", "template": "popups/level_failed"},
                                             {"name": "LevelEnd", "template": "popups/level_end"},
                                             {"name": "Pause", "template": "popups/pause"},
                                             {"name": "LevelParticle", "template": "popups/level_particle"},
                                             {"name": "ShopBooster", "template": "shops/shop_booster"},
                                             {"name": "ShopCoin", "template": "shops/shop_coin"}]}],
       "children": [{"name": "InGameView", "template": "level_ui/in_game_view"}]},
      {"name": "Level", "components": [{"type": "GameManager"}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("level_ui"));
    Frame();
    level_ = engine::World::Get().FindComponent<game::GameManager>();
    view_ = engine::World::Get().FindComponent<game::InGameView>();
    ASSERT_NE(level_, nullptr);
    ASSERT_NE(view_, nullptr);
    level_->SetEnabled(false);
  }

  game::GameManager& Level() { return *level_; }
  game::InGameView& View() { return *view_; }
  game::UITimer& Timer() { return *view_->timeControl; }
  std::string TimerText() { return Timer().timer->timeText->GetText(); }

  // A level entered with this much time, ready and waiting for its start tap.
  void EnterReadyLevel(float seconds) {
    Level().time = seconds;
    game::GameBroker::Notify({"EnterLevel"});
    Level().Play();
  }
  // Real seconds of frames at 60 a second.
  void Seconds(float seconds) { Frame(static_cast<int>(seconds * 60 + 0.5f)); }

  game::GameManager* level_ = nullptr;
  game::InGameView* view_ = nullptr;
};

}  // namespace testing_support
