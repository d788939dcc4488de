#pragma once

#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/level/play/level_fixture.h"
#include "game/screens/views/in_game_view.h"

namespace testing_support {

// A real level under the shipped in-level view and the touch mask: taps go through the view's own mask and
// buttons onto a pile that the physics holds.
class LevelHudTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    AddHudSounds();
    LoadLevel(level_test::Tuning());
    WriteContent("templates/level_test/touch_mask.json", R"({"name": "Touch", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "MaskRaycastHandler", "maskRaycastImg": "TouchMask"}],
      "children": [{"name": "TouchMask", "active": false, "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": "#00000000"}]}]})");
    engine::SceneObject* canvas = engine::World::Get().FindObject("Canvas");
    engine::scene::Instantiate("level_ui/in_game_view", canvas);
    touchMask_ = engine::scene::Instantiate("level_test/touch_mask", canvas).Find("TouchMask");
    Frame();
    view_ = engine::World::Get().FindComponent<game::InGameView>();
    ASSERT_NE(view_, nullptr);
  }

  // The boosters' effects beside the level's own.
  static void AddHudSounds() {
    engine::SoundDatabase sfx = *engine::Audio().FindDatabase(game::SoundManager::kSfxDatabase);
    for (const char* name : {"hint", "fan", "ice", "Countdown"}) {
      sfx.Add(name, {.clips = {audio_test::MakeClip(0.2)}, .group = "SFX"});
    }
    engine::Audio().AddDatabase(game::SoundManager::kSfxDatabase, std::move(sfx));
  }

  // A laid-out pile, entered and ready for its start tap.
  std::vector<game::ItemController*> ReadyLevel(const std::vector<int>& kinds) {
    std::vector<game::ItemController*> laid = LayOut(kinds);
    Manager().inGame = false;
    game::GameBroker::Notify({"EnterLevel"});
    Manager().Play();
    return laid;
  }
  // The start tap on the view's mask, and the wait until the pile takes touches.
  void TapStart() { Tap({375, 667}); }
  std::vector<game::ItemController*> StartedLevel(const std::vector<int>& kinds) {
    std::vector<game::ItemController*> laid = ReadyLevel(kinds);
    TapStart();
    Settle(1);
    return laid;
  }
  bool MaskShown() { return view_->interactMask->ActiveSelf(); }
  bool TouchMaskShown() { return touchMask_->ActiveSelf(); }
  template <typename T>
  static T& Find() {
    return *engine::World::Get().FindComponent<T>(true);
  }

  game::InGameView* view_ = nullptr;
  engine::SceneObject* touchMask_ = nullptr;
};

}  // namespace testing_support
