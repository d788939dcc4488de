/*
 * Checks that the asset cache gives one shared object per path and type, whether it is asked
 * through the blocking Load or the awaitable LoadAsync. Each test writes its files with
 * WriteContent, loads them, and judges sharing by comparing pointers and by countedLoads, which
 * LoadCounted raises and SetUp resets. The cache and its loaders are reached through free
 * functions, so the fixture empties the cache around each test. Async tests have to run frames
 * through FramesUntilDone, because decoding happens off the main thread while the waiting
 * coroutines resume on it.
 */
#include "engine/assets/asset_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/assets/bitmap.h"
#include "engine/core/main_thread.h"
#include "engine/core/value.h"
#include "logged_errors.h"
#include "scene_fixture.h"

namespace {

namespace assets = engine::assets;
using testing::HasSubstr;

// Counts its loads and remembers the thread each ran on.
struct Counted {
  std::string text;
  bool decodedOnMainThread = false;
};

// Atomic because LoadCounted runs on the main thread under Load but on another thread under
// LoadAsync, while the tests read the count from the main thread.
std::atomic<int> countedLoads = 0;

std::shared_ptr<Counted> LoadCounted(const assets::AssetFile& file) {
  // Counted before the throw below, so a load that fails in the loader counts as well.
  ++countedLoads;
  // The exception's text becomes the tail of the logged error, after "Cannot load the counted
  // broken.counted: ".
  if (file.bytes == "broken") throw std::runtime_error("not a counted asset");
  return std::make_shared<Counted>(Counted{file.bytes, engine::IsMainThread()});
}

// Awaits a load and notes where it resumed.
engine::Task<std::shared_ptr<Counted>> AwaitLoad(std::string name, std::vector<std::string>* order) {
  // The path is fixed so that calls with different names overlap on one asset; the name just
  // labels the entry in order.
  std::shared_ptr<Counted> asset = co_await assets::LoadAsync<Counted>("GameAssets/ThirdPartyConfig.json");
  // Runs after the await has resumed, so it records the resuming thread and the turn in which the
  // waiters woke. The vector is held by pointer and has to outlive the task.
  order->push_back(name + (engine::IsMainThread() ? " on main" : " elsewhere"));
  co_return asset;
}

class AssetCacheTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Assets kept from an earlier test in this process would otherwise answer for the same paths,
    // and neither the loader nor the new file would be consulted.
    assets::UnloadAll();
    assets::RegisterStandardLoaders();
    // The word given here is the kind that appears in error messages, as in "Cannot load the
    // counted missing.counted".
    assets::RegisterLoader<Counted>("counted", LoadCounted);
    countedLoads = 0;
  }
  void TearDown() override {
    assets::UnloadAll();
    SceneTest::TearDown();
  }

  // Runs frames until the task is done; the worker takes real time, so frames alone cannot tell.
  template <typename T>
  int FramesUntilDone(const engine::Task<T>& task) {
    // A bound on real time, so a load that never finishes fails the test after ten seconds instead
    // of hanging it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int frames = 0;
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
      Frame();
      ++frames;
      // Gives the worker time to get on, rather than spinning through frames while it decodes.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Not fatal: a timeout is reported here, and the caller still goes on with the frame count.
    EXPECT_TRUE(task.IsDone());
    return frames;
  }
};

TEST_F(AssetCacheTest, StandardLoadersReadTextJsonAndImages) {
  // Two RGBA pixels, opaque red and half-transparent blue, so the comparison of pixels below
  // covers alpha too.
  engine::Bitmap image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
  std::vector<std::uint8_t> png = engine::EncodePng(image);
  // Built from a range because PNG data contains zero bytes, at which a string made from a bare
  // char pointer would end.
  WriteContent("art/pair.png", std::string(png.begin(), png.end()));
  WriteContent("GameAssets/GlobalConfig.json", R"({"gameId": "tile", "languages": []})");
  WriteContent("notes.txt", "plain\ntext");

  std::shared_ptr<engine::Bitmap> loaded = assets::Load<engine::Bitmap>("art/pair.png");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 2);
  EXPECT_EQ(loaded->height, 1);
  EXPECT_EQ(loaded->pixels, image.pixels);
  std::shared_ptr<engine::Value> config = assets::Load<engine::Value>("GameAssets/GlobalConfig.json");
  ASSERT_TRUE(config);
  EXPECT_EQ((*config)["gameId"], engine::Value("tile"));
  EXPECT_EQ(*assets::Load<std::string>("notes.txt"), "plain\ntext");
}

TEST_F(AssetCacheTest, LoadsAreKeptPerPathAndTypeUntilUnloaded) {
  WriteContent("GameAssets/Profiles.json", "{}");
  std::shared_ptr<Counted> first = assets::Load<Counted>("GameAssets/Profiles.json");
  // The "./" is normalised away before the lookup, so this spelling hits the entry made above and
  // the count stays at 1.
  EXPECT_EQ(assets::Load<Counted>("GameAssets/./Profiles.json"), first);
  EXPECT_EQ(countedLoads, 1);
  EXPECT_TRUE(first->decodedOnMainThread);
  // The same file as another type is another asset.
  EXPECT_EQ(*assets::Load<std::string>("GameAssets/Profiles.json"), "{}");

  // Unload takes no type and drops what the path holds under each type used here: the text is
  // gone, and the Counted has to be loaded afresh.
  assets::Unload("GameAssets/Profiles.json");
  EXPECT_FALSE(assets::IsLoaded<std::string>("GameAssets/Profiles.json"));
  std::shared_ptr<Counted> again = assets::Load<Counted>("GameAssets/Profiles.json");
  // The old object is still held by first, so its address cannot be reused and the inequality
  // really means a new object.
  EXPECT_NE(again, first);
  EXPECT_EQ(countedLoads, 2);
}

TEST_F(AssetCacheTest, MissingOrBrokenAssetsLogAnErrorAndGiveNull) {
  WriteContent("art/broken.png", "not a picture");
  WriteContent("GameAssets/Broken.json", "{\"a\": }");
  WriteContent("broken.counted", "broken");

  // An expected error is announced before the load that logs it; this order holds for each pair
  // below.
  testing_support::ExpectLoggedError("Cannot load the image art/missing.png: no such content file");
  EXPECT_EQ(assets::Load<engine::Bitmap>("art/missing.png"), nullptr);
  testing_support::ExpectLoggedError("Cannot load the image art/broken.png: cannot decode the picture");
  EXPECT_EQ(assets::Load<engine::Bitmap>("art/broken.png"), nullptr);
  // In {"a": } the closing brace is the seventh character, which is where a value was due.
  testing_support::ExpectLoggedError("Cannot load the JSON GameAssets/Broken.json: line 1, column 7");
  EXPECT_EQ(assets::Load<engine::Value>("GameAssets/Broken.json"), nullptr);
  // A path that climbs out of the content folder is reported just like a missing file.
  testing_support::ExpectLoggedError("Cannot load the text ../outside.txt: no such content file");
  EXPECT_EQ(assets::Load<std::string>("../outside.txt"), nullptr);
  // The file exists, but no loader was registered for int, so the message names the type and has
  // no kind word before the path.
  testing_support::ExpectLoggedError("Cannot load broken.counted: no loader for assets of type int");
  EXPECT_EQ(assets::Load<int>("broken.counted"), nullptr);

  // Null is not kept: once the file is there, the next load finds it.
  WriteContent("art/missing.png", "");
  // The file is now found but is empty, so the reason changes from missing to undecodable. That
  // change shows the second load went back to the file instead of repeating the earlier null.
  testing_support::ExpectLoggedError("Cannot load the image art/missing.png: cannot decode the picture");
  EXPECT_EQ(assets::Load<engine::Bitmap>("art/missing.png"), nullptr);
}

TEST_F(AssetCacheTest, OverlappingAsyncLoadsShareOneAndFinishOnTheMainThreadFramesLater) {
  WriteContent("GameAssets/ThirdPartyConfig.json", "ads");
  std::vector<std::string> order;
  engine::Task<std::shared_ptr<Counted>> first = AwaitLoad("first", &order);
  engine::Task<std::shared_ptr<Counted>> second = AwaitLoad("second", &order);
  engine::Task<std::shared_ptr<Counted>> third = assets::LoadAsync<Counted>("GameAssets/ThirdPartyConfig.json");
  EXPECT_FALSE(first.IsDone());
  EXPECT_FALSE(third.IsDone());

  // The task was not done on entry, so at least one frame has to run before it can finish.
  EXPECT_GE(FramesUntilDone(first), 1);
  // No further frame has run since first finished, so all three tasks have to complete by that
  // same frame.
  ASSERT_TRUE(second.IsDone() && third.IsDone());
  EXPECT_EQ(countedLoads, 1);
  ASSERT_TRUE(first.GetResult());
  EXPECT_EQ(first.GetResult()->text, "ads");
  // Decoding ran off the main thread, though the order check below shows both coroutines resumed
  // on it.
  EXPECT_FALSE(first.GetResult()->decodedOnMainThread);
  EXPECT_EQ(second.GetResult(), first.GetResult());
  EXPECT_EQ(third.GetResult(), first.GetResult());
  // Waiters resume in the order in which they asked.
  EXPECT_THAT(order, testing::ElementsAre("first on main", "second on main"));

  // A kept asset is there at once, and a synchronous load gives the same one.
  engine::Task<std::shared_ptr<Counted>> later = assets::LoadAsync<Counted>("GameAssets/ThirdPartyConfig.json");
  // No frame runs between the call and this check.
  ASSERT_TRUE(later.IsDone());
  EXPECT_EQ(later.GetResult(), first.GetResult());
  EXPECT_EQ(assets::Load<Counted>("GameAssets/ThirdPartyConfig.json"), first.GetResult());
  EXPECT_EQ(countedLoads, 1);
}

TEST_F(AssetCacheTest, AsyncFailuresAndUnloadsMidwayStillFinish) {
  WriteContent("broken.counted", "broken");
  WriteContent("GameAssets/TutorialAsset.json", "steps");

  // A missing file is noticed inside the LoadAsync call itself, so the error has to be expected
  // before it, and the task comes back finished with null.
  testing_support::ExpectLoggedError("Cannot load the counted missing.counted: no such content file");
  engine::Task<std::shared_ptr<Counted>> missing = assets::LoadAsync<Counted>("missing.counted");
  ASSERT_TRUE(missing.IsDone());
  EXPECT_EQ(missing.GetResult(), nullptr);

  engine::Task<std::shared_ptr<Counted>> broken = assets::LoadAsync<Counted>("broken.counted");
  engine::Task<std::shared_ptr<Counted>> unloaded = assets::LoadAsync<Counted>("GameAssets/TutorialAsset.json");
  // Unloads while the load is still under way. The waiting task gets its asset all the same, but
  // the result is not put into the cache afterwards, as the last check shows.
  assets::Unload("GameAssets/TutorialAsset.json");
  // This file exists and fails in the loader, so its error comes later than the missing file's; it
  // is expected before the frames that see the load through.
  testing_support::ExpectLoggedError("Cannot load the counted broken.counted: not a counted asset");
  FramesUntilDone(broken);
  FramesUntilDone(unloaded);
  EXPECT_EQ(broken.GetResult(), nullptr);
  ASSERT_TRUE(unloaded.GetResult());
  EXPECT_EQ(unloaded.GetResult()->text, "steps");
  EXPECT_FALSE(assets::IsLoaded<Counted>("GameAssets/TutorialAsset.json"));
}

}  // namespace
