#pragma once

#include "framework/framework_test.h"
#include "game/game_types.h"

namespace testing_support {

// A clean world with the framework's and the game's classes registered, over the same content layers as the
// framework's tests.
class GameTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    game::RegisterGameTypes();
  }
};

}  // namespace testing_support
