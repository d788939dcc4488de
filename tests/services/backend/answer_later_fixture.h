#pragma once

#include <gtest/gtest.h>

#include "engine/core/task.h"
#include "scene_fixture.h"

namespace services {

// A stand-in's answers, awaited as the app sees them: never inside the call, two frames later.
class AnswerLaterTest : public testing_support::SceneTest {
 protected:
  template <typename T>
  T Await(engine::Task<T> task) {
    Frame();
    EXPECT_FALSE(task.IsDone()) << "answered inside the call";
    Frame(2);
    EXPECT_TRUE(task.IsDone());
    return task.GetResult();
  }
};

}  // namespace services
