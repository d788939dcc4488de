#pragma once

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/locale/localization.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popup.h"
#include "framework/online/auth/auth_fixture.h"
#include "framework/online/auth/authenticate_node.h"

namespace auth_test {

// The boot's sign-in panel and its dialogs from the shipped templates, on a canvas of their own, in English.
class AuthPanelTest : public AuthTest {
 protected:
  void SetUp() override {
    AuthTest::SetUp();
    engine::Localization::Get().Load();
    engine::SoundDatabase sfx;
    sfx.Add("popup_open", {.clips = {audio_test::MakeClip(0.1)}});
    engine::Audio().AddDatabase("Sfx", std::move(sfx));
    WriteContent("scenes/canvas.json", R"({"objects": [{"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"name": "SignIn", "template": "auth/sign_in_panel", "active": false}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("canvas"));
    Frame();
  }
  void TearDown() override {
    engine::Localization::Get().Reset();
    AuthTest::TearDown();
  }

  orvix::AuthenticateNode& Node() { return *engine::World::Get().FindComponent<orvix::AuthenticateNode>(true); }
  bool MethodsShown() { return Node().signInMethodsNode->ActiveInHierarchy(); }
  engine::SceneObject* Find(const std::string& path) { return engine::World::Get().FindObject(path); }
  // The one open popup of that class, or null.
  template <typename T>
  T* Open() {
    return engine::World::Get().FindComponent<T>();
  }
  void Click(engine::SceneObject& object) { object.GetComponent<engine::Button>()->Click(); }
  void Type(engine::Handle<engine::TextField>& field, const std::string& text) { field->SetText(text); }
  static std::string Shown(const engine::Handle<engine::Text>& text) { return text->GetText(); }
  // Long enough for any show or hide animation to end.
  void Settle() { Frame(40); }
};

}  // namespace auth_test
