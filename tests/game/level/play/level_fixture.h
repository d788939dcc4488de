/*
 * Builds the small level that the play tests run in: it writes a tuning, an item template and a
 * scene as content, loads them and drives them frame by frame. Data flows from Tuning and Level as
 * JSON text into LoadLevel, which stores it, loads the scene and keeps the manager found there.
 * LayOut and Manager need that manager, so LoadLevel has to come first. LayOut then replaces the
 * pipe's drop with items at known places, and ScreenOf turns such a place into the point that Tap
 * presses. ScopeCounter stands beside this and records what the level announces on its hub.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/scene_render/scene_camera.h"
#include "framework/startup/remote_config/default_config_provider.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/game_test.h"
#include "game/level/audio/mixer_controller.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_item_click.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"
#include "game/level/play/item_pool.h"

namespace level_test {

// Remote texts a test sets; everything else answers its default.
class TextsProvider : public orvix::DefaultConfigProvider {
 public:
  // A text in the map wins, even an empty one; a key that is absent from the map falls through to
  // the caller's default.
  std::string GetString(const std::string& key, std::string defaultValue) override {
    auto found = texts.find(key);
    return found == texts.end() ? defaultValue : found->second;
  }
  // Tests fill this through the fixture's remote_ pointer; since GetString searches it on each
  // call, a change shows at the next read.
  std::map<std::string, std::string> texts;
};

// Counts the deliveries of one scope of the level's hub.
class ScopeCounter {
 public:
  // The handler is bound to this very object, so the counter must stay where it was built while it
  // is subscribed. Deliveries made before construction are not counted, which lets a test start
  // counting from a chosen moment.
  explicit ScopeCounter(std::string scope) : scope_(std::move(scope)) {
    game::GameBroker::Subscribe(scope_, game::GameBroker::Handler::Bind(*this, &ScopeCounter::Count), false);
  }
  // Leaving the scope has to end the subscription, or a later delivery would call into a dead
  // object. The handler is built again from the same object and method as the one subscribed.
  ~ScopeCounter() {
    game::GameBroker::Unsubscribe(scope_, game::GameBroker::Handler::Bind(*this, &ScopeCounter::Count));
  }
  void Count(game::GameManager&) { ++count; }
  // Starts at zero with each counter and is never reset, so a test that reads it twice sees a
  // running total.
  int count = 0;

 private:
  std::string scope_;
};

// The tuning the level reads, quick enough for tests, with the tray of seven slots and matches of three.
inline std::string Tuning(const std::string& levels = "[]", const std::string& extra = "") {
  // The extra text is pasted after the last field and before the closing brace, so a non-empty one
  // must begin with a comma, as in `, "dailyPuzzleConfigs": [...]`. The levels text must be a
  // whole JSON array; the default is an empty one, for tests that lay out their own items.
  return R"({"levelConfigs": )" + levels + R"(,
    "tileConfigs": [
      {"id": 1, "tileID": 1, "sprite": "tile_fox"}, {"id": 2, "tileID": 2, "sprite": "tile_whale"},
      {"id": 3, "tileID": 3, "sprite": "tile_lemon"}, {"id": 4, "tileID": 4, "sprite": "tile_grapes"},
      {"id": 5, "tileID": 5, "sprite": "tile_carrot"}, {"id": 6, "tileID": 6, "sprite": "tile_donut"},
      {"id": 7, "tileID": 7, "sprite": "tile_cupcake"}, {"id": 8, "tileID": 8, "sprite": "tile_mushroom"}],
    "unlockTileConfigs": [{"id": 1, "level": 1, "tiles": [{"tileID": 1}, {"tileID": 2}, {"tileID": 3},
      {"tileID": 4}, {"tileID": 5}, {"tileID": 6}, {"tileID": 7}, {"tileID": 8}]}],
    "matchAmount": 3, "waitPlayDuration": 0.1, "itemScaleDelay": 0.05, "itemScaleDuration": 0.1,
    "itemMoveDuration": 0.2, "itemRotateDuration": 0.1, "itemRotateChainDuration": 0.2,
    "itemReturnPoolDuration": 0.3, "itemShuffleDuration": 0.5, "itemShuffleChainDuration": 0.2,
    "itemScaleInBox": 0.8, "itemClickScaleOffset": 0.1, "maxStarAnimAmount": 20, "starAnimSpeed": 0.5,
    "starAnimSpace": 0.05, "outLineWidth": 0.07, "hideLineDuration": 0.1,
    "lightningDuration": 0.2, "lightningWaitDuration": 0.2)" +
         extra + "}";
}

// One level record: entries of {tileID, amount}.
inline std::string Level(int level, const std::vector<std::pair<int, int>>& entries, float seconds = 100) {
  // For {{1, 3}, {2, 3}} this becomes two objects, tileID 1 and tileID 2 with amount 3 each,
  // parted by one comma. The result is a single record, so callers add the array's brackets, and
  // the commas between records, themselves.
  std::string details;
  for (const auto& [tile, amount] : entries) {
    // The comma goes before each entry but the first, since JSON allows none after the last.
    if (!details.empty()) details += ",";
    details += R"({"tileID": )" + std::to_string(tile) + R"(, "amount": )" + std::to_string(amount) + "}";
  }
  // The level number also serves as the record's id, so two records of one tuning need different
  // levels.
  return R"({"id": )" + std::to_string(level) + R"(, "level": )" + std::to_string(level) + R"(, "levelTime": )" +
         std::to_string(seconds) + R"(, "levelDetails": [)" + details + "]}";
}

// A camera straight down on a basket of 11 by 9 units with walls, a tray of seven slots in front of it and the
// pipe behind it; every item of the level is a thick tile with a box collider.
class LevelTest : public testing_support::GameTest {
 protected:
  // The base set-up runs first, then the window size, the remote texts, the sounds and the content
  // files. No scene is loaded here: a test or a derived fixture picks its tuning and calls
  // LoadLevel.
  void SetUp() override {
    GameTest::SetUp();
    engine::CanvasSystem::Get().SetScreen({750, 1334});
    auto provider = std::make_unique<TextsProvider>();
    // The raw pointer has to be taken before the move, which leaves the unique_ptr null.
    // RemoteConfig holds the provider from then on, and remote_ is just a view for setting texts.
    remote_ = provider.get();
    orvix::RemoteConfig::SetProvider(std::move(provider));
    AddSounds();
    // The scene's ItemPool names this template as level_test/item, so the path and that field must
    // change together. The outline starts disabled with width 0, so an item begins without a
    // highlight.
    WriteContent("templates/level_test/item.json", R"({"name": "Item",
      "components": [
        {"type": "MeshRenderer", "mesh": "tile", "material": "LitPicture"},
        {"type": "MeshOutline", "enabled": false, "width": 0},
        {"type": "BoxCollider", "size": [1.7, 0.7, 1.6]},
        {"type": "Rigidbody", "mass": 1, "linearDamping": 0.2, "angularDamping": 1.5},
        {"type": "ItemOutline"},
        {"type": "ItemController"}]})");
    // The wall boxes are 0.5 thick and centred at x = ±5.75 and z = ±4.75, which puts their inner
    // faces at ±5.5 and ±4.5: the 11 by 9 basket. With the basket at z = 1.5 the inside runs from
    // z = -3 to 6 in the world, and the floor's top lies at y = 0. The slots S0 to S6 stand 1.8
    // apart from x = -5.4 to 5.4. Tests rely on these numbers, so moving a wall or a slot means
    // revisiting them.
    WriteContent("scenes/level_test.json", R"({"objects": [
      {"name": "Camera", "position": [0, 80, 0], "rotation": [90, 0, 0],
       "components": [{"type": "SceneCamera", "orthographic": true, "orthographicSize": 11}]},
      {"name": "Gravity", "components": [{"type": "PhysicsGravity", "gravity": [0, -20, 0]}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "PopupRegistry", "popups": [{"name": "LevelFailed", "template": "popups/level_failed"},
                                             {"name": "Pause", "template": "popups/pause"},
                                             {"name": "LevelReward", "template": "results/level_reward"},
                                             {"name": "NewContent", "template": "meta/new_content"},
                                             {"name": "ShopBooster", "template": "shops/shop_booster"}]}]},
      {"name": "Basket", "position": [0, 0, 1.5],
       "components": [{"type": "BasketSetEdge", "topEdge": "Top", "botEdge": "Bottom", "leftEdge": "Left",
                       "rightEdge": "Right"}],
       "children": [
         {"name": "Frame", "position": [0, 0, 0]},
         {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [12, 1, 10]}]},
         {"name": "Left", "position": [-5.75, 10, 0], "components": [{"type": "BoxCollider", "size": [0.5, 20, 10]}]},
         {"name": "Right", "position": [5.75, 10, 0], "components": [{"type": "BoxCollider", "size": [0.5, 20, 10]}]},
         {"name": "Top", "position": [0, 10, 4.75], "components": [{"type": "BoxCollider", "size": [12, 20, 0.5]}]},
         {"name": "Bottom", "position": [0, 10, -4.75], "components": [{"type": "BoxCollider", "size": [12, 20, 0.5]}]}]},
      {"name": "Items", "components": [{"type": "ItemPool", "itemTemplate": "level_test/item"}]},
      {"name": "TrayHolder", "position": [0, 0, 0], "children": [
        {"name": "Tray", "position": [0, 0, -6.5], "children": [
          {"name": "S0", "position": [-5.4, 0, 0]}, {"name": "S1", "position": [-3.6, 0, 0]},
          {"name": "S2", "position": [-1.8, 0, 0]}, {"name": "S3", "position": [0, 0, 0]},
          {"name": "S4", "position": [1.8, 0, 0]}, {"name": "S5", "position": [3.6, 0, 0]},
          {"name": "S6", "position": [5.4, 0, 0]}]}]},
      {"name": "BoxPoint", "position": [0, 0, 0]},
      {"name": "Pipe", "position": [0, 16, 8], "children": [{"name": "Spinner"}]},
      {"name": "Level", "components": [
        {"type": "GameManager", "itemPool": "/Items", "mainCamera": "/Camera", "basketContainer": "/Basket",
         "boxContainer": "/TrayHolder", "boxPoint": "/BoxPoint", "pipe": "/Pipe", "itemContainer": "/Items",
         "box": "/TrayHolder/Tray", "boxOffset": [0, 0.5, 0]},
        {"type": "GameItemClick"},
        {"type": "MatchAnimation"}]}]})");
  }

  // The level's effects, short, with the spawn sound long enough to be stretched.
  static void AddSounds() {
    // The group is added before the volume parameter is exposed, because the parameter refers to
    // it by name.
    engine::Mixer& mixer = engine::Audio().GetMixer();
    mixer.AddGroup("SFX");
    mixer.ExposeParameter(game::MixerController::kSfxVolume, "SFX");
    engine::SoundDatabase sfx;
    for (const char* name :
         {"tap_object", "match3", "returnToStack", "popup_open", "popup_close", "lose", "button", "win"}) {
      // These clips get a length of 0.2, so they are soon over and do not linger into a test's
      // later checks.
      sfx.Add(name, {.clips = {audio_test::MakeClip(0.2)}, .group = "SFX"});
    }
    // The pile tests follow the position of this sound through a drop of up to 2.5 s, so the clip
    // has to outlast it.
    sfx.Add("MagicAppear", {.clips = {audio_test::MakeClip(3)}, .group = "SFX"});
    // The database is moved into the audio system, so each sound must be added before this line.
    engine::Audio().AddDatabase(game::SoundManager::kSfxDatabase, std::move(sfx));
  }

  // The tuning is written before the scene loads, so that the level's components find it when they
  // start. A failed ASSERT leaves just this method, not the test that called it, and manager_ may
  // then still be null.
  void LoadLevel(const std::string& tuning) {
    WriteContent("GameAssets/GameConfig.json", tuning);
    ASSERT_TRUE(engine::scene::LoadScene("level_test"));
    // One frame passes before the test gets control, which counts toward delays measured from the
    // load.
    Frame();
    manager_ = engine::World::Get().FindComponent<game::GameManager>();
    ASSERT_NE(manager_, nullptr);
  }

  // Dereferences without a check, so it is valid after a successful LoadLevel.
  game::GameManager& Manager() { return *manager_; }

  // Items dropped onto the floor at once, bypassing the pipe, each at its own place so that the pile is flat.
  std::vector<game::ItemController*> LayOut(const std::vector<int>& kinds) {
    std::vector<game::ItemController*> laid;
    game::GameManager& manager = Manager();
    // The previous layout is cleared first, so a test may call LayOut again; pointers from the
    // earlier call should not be used after that.
    manager.ClearPlaySpace();
    int index = 0;
    for (int kind : kinds) {
      engine::SceneObject& object = manager.itemPool->GetItemObject();
      auto* item = object.GetComponent<game::ItemController>();
      item->gameManager = engine::Handle<game::GameManager>(manager);
      item->id = kind;
      // The running index keeps the ids of equal kinds apart: the third item, of kind 3, gets
      // "k3_2:2".
      item->inGameId = "k" + std::to_string(kind) + "_" + std::to_string(index) + ":" + std::to_string(index);
      // Five items make a row, 2 apart in x and 1.8 in z. Index 7 is column 2 of row 1, at x = 0
      // and z = 3.2. Row 4 lies at z = -2.2 and a sixth row would be at z = -4, beyond the front
      // wall's inner face at -3, so 25 items are the limit.
      object.SetPosition(
          {-4.f + 2.f * static_cast<float>(index % 5), 0.4f, 5.f - 1.8f * static_cast<float>(index / 5)});
      object.SetRotation(glm::quat(1, 0, 0, 0));
      object.SetLocalScale({0.87f, 0.8f, 0.8f});
      item->ResetBox();
      item->Play();
      // An item must be in both lists, the manager's and the click handler's, to count as part of
      // the level and be open to picking.
      manager.items.emplace_back(*item);
      manager.gameItemClick->lsItem.emplace_back(*item);
      laid.push_back(item);
      ++index;
    }
    // Half a second lets the items come to rest before their positions are used.
    Frame(30);
    return laid;
  }

  // Where an item is on the window, in pixels from the bottom left.
  glm::vec2 ScreenOf(const game::ItemController& item) {
    // The depth of the screen point is dropped, since the input takes two coordinates.
    return glm::vec2(Manager().ToScreenPoint(item.Owner().Position()));
  }

  // Press and release each get a frame of their own, so the level sees them as two events. The
  // closing frame means the outcome of the release can be checked as soon as this returns.
  void Tap(glm::vec2 at) {
    engine::CanvasInput& input = engine::CanvasSystem::Get().Input();
    input.PointerDown(at);
    Frame();
    input.PointerUp(at);
    Frame();
  }

  // Lets every running step finish.
  void Settle(float seconds = 2) { Frame(static_cast<int>(seconds * 60)); }

  // Set by LoadLevel and owned by the scene, not by the fixture.
  game::GameManager* manager_ = nullptr;
  TextsProvider* remote_ = nullptr;
};

}  // namespace level_test
