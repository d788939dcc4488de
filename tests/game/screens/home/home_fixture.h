/*
 * Builds a small scene in which a single home widget can be tried on its own. SetUp loads a canvas
 * with a popup registry, Make hangs a widget with a button on that canvas, and Tap raises that
 * button's click. Make looks the canvas up by name, so it works only once SetUp has loaded the
 * scene.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/locale/localization.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "game/game_test.h"
#include "game/state/state_fixture.h"

namespace home_test {

// A canvas for the home view's buttons over the player's saved parts, knowing the shipped popups they open.
class HomeTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine::Localization::Get().Load();
    engine::SoundDatabase sfx;
    sfx.Add("popup_open", {.clips = {audio_test::MakeClip(0.1)}});
    engine::Audio().AddDatabase("Sfx", std::move(sfx));
    WriteContent("scenes/home_test.json", R"({"objects": [{"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [{"name": "ShopCoin", "template": "shops/shop_coin"},
                                             {"name": "NoAds", "template": "shops/no_ads"},
                                             {"name": "Setting", "template": "settings/setting"},
                                             {"name": "Rating", "template": "settings/rating"}]}]}]})");
    // A failed load leaves SetUp here, and the test body is then not run.
    ASSERT_TRUE(engine::scene::LoadScene("home_test"));
    Frame();
  }
  // An object on the canvas carrying the component, with its tappable face on itself when onFace is set, else on
  // a child "Button".
  template <typename T>
  T& Make(const std::string& name, bool onFace = false) {
    engine::SceneObject& root = engine::World::Get().CreateObject(name);
    root.SetParent(&testing_support::Find("Canvas"));
    root.AddComponent<engine::RectTransform>();
    engine::SceneObject& face = onFace ? root : root.AddChild("Button");
    if (!onFace) face.AddComponent<engine::RectTransform>();
    face.AddComponent<engine::Image>();
    face.AddComponent<engine::Button>();
    // The component is added last, so the rect, image and button it may look for when it starts
    // are already in place.
    T& component = root.template AddComponent<T>();
    Frame();
    return component;
  }
  static void Tap(engine::Component& component) {
    // The click is raised directly, with no pointer or hit test, so a button covered by something
    // else still answers.
    component.Owner().GetComponentInChildren<engine::Button>(true)->onClick.Raise();
  }
};

}  // namespace home_test
