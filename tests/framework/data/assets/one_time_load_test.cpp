/*
 * Checks a loader that runs one load for callers that overlap, remembers the asset once it
 * succeeds, and starts over after a failure. The fixture's callback counts its starts and returns
 * a task that the test finishes through pending, so no file or frame is needed to complete a load.
 */
#include "framework/data/assets/one_time_load.h"

#include <gtest/gtest.h>

#include "framework/framework_test.h"

namespace orvix {
namespace {

// Loads that the test finishes by hand, counted as they start.
class OneTimeLoadTest : public testing_support::FrameworkTest {
 protected:
  engine::Task<void> Load() {
    return loader.Load("art/coin.txt", typeid(std::string), [this] {
      // Runs only when the loader really starts a load, so starts tells shared calls from new
      // ones.
      ++starts;
      return pending.GetTask();
    });
  }
  static void ExpectFailed(const engine::Task<void>& task, const char* message) {
    ASSERT_TRUE(task.IsDone());
    try {
      task.GetResult();
      ADD_FAILURE() << "the load succeeded";
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }

  OneTimeLoad loader;
  engine::TaskSource<std::shared_ptr<void>> pending;
  int starts = 0;
};

TEST_F(OneTimeLoadTest, OverlappingCallersShareOneLoadAndLaterOnesFinishAtOnce) {
  std::vector<engine::Task<void>> calls{Load(), Load(), Load()};
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(loader.IsLoading());
  for (const auto& call : calls) EXPECT_FALSE(call.IsDone());

  auto asset = std::make_shared<std::string>("coin");
  pending.SetResult(asset);
  for (const auto& call : calls) {
    ASSERT_TRUE(call.IsDone());
    call.GetResult();
  }
  EXPECT_EQ(loader.Asset(), asset);
  EXPECT_EQ(loader.AssetType(), typeid(std::string));
  EXPECT_TRUE(Load().IsDone());
  EXPECT_EQ(starts, 1);
}

TEST_F(OneTimeLoadTest, AFailedLoadFailsEveryCallerAndIsTriedAgain) {
  std::vector<engine::Task<void>> calls{Load(), Load()};
  pending.SetError(std::make_exception_ptr(std::runtime_error("disk gone")));
  for (const auto& call : calls) ExpectFailed(call, "disk gone");
  EXPECT_FALSE(loader.IsLoading());
  EXPECT_EQ(loader.Asset(), nullptr);

  // The failed source is spent; a fresh one must be in place before the retry asks for its task.
  pending = {};
  std::vector<engine::Task<void>> retries{Load(), Load()};
  EXPECT_EQ(starts, 2);
  // A null asset counts as a failure, with an error that names the key.
  pending.SetResult(nullptr);
  for (const auto& retry : retries) ExpectFailed(retry, "Cannot load asset \"art/coin.txt\"");
}

TEST_F(OneTimeLoadTest, ACopyStartsUnloaded) {
  engine::Task<void> call = Load();
  pending.SetResult(std::make_shared<std::string>("coin"));
  call.GetResult();
  // Copying takes neither the asset nor the loading state, and the original keeps its own.
  OneTimeLoad copy = loader;
  EXPECT_EQ(copy.Asset(), nullptr);
  EXPECT_FALSE(copy.IsLoading());
  EXPECT_NE(loader.Asset(), nullptr);
}

}  // namespace
}  // namespace orvix
