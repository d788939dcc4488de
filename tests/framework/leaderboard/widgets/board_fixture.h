#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "frames_until.h"
#include "framework/leaderboard/widgets/board_fake.h"
#include "framework/player/player_fixture.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/global_config.h"
#include "framework/startup/profile_config.h"

namespace board_test {

// The player "me" of game "G", whose leaderboard client reads the fake board server, and a canvas to put the
// board widgets on.
class BoardTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    auto profile = std::make_shared<orvix::ProfileConfig>("Boards");
    profile->leaderboardUrl = board_.Url();
    orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
    orvix::GlobalConfig::Ins()->gameId = "G";
    orvix::UserData::SetUserId("me");
    orvix::UserData::SetUserName("Me");
    engine::CanvasSystem::Get().SetScreen({750, 1334});
  }
  void TearDown() override {
    board_.Release();
    PlayerTest::TearDown();
  }

  // A canvas holding one object made of this JSON, after a frame.
  engine::SceneObject& Show(const std::string& json) {
    WriteContent("templates/test/board_widget.json", json);
    engine::SceneObject& canvas = engine::World::Get().CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& made = engine::scene::Instantiate("test/board_widget", &canvas);
    Frame();
    return made;
  }

  // Runs frames until done holds; fails the test after ten seconds.
  void FramesUntil(const std::function<bool()>& done) {
    testing_support::FramesUntil(done, [this] { Frame(); });
  }
  // Runs frames for a while of real time, so that answers in the air come in.
  void Settle(int milliseconds = 150) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  BoardFake board_;
};

}  // namespace board_test
