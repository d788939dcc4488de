/*
 * Tests that an AssetReference remembers its first finished load and answers later requests from
 * it. Loads finish only while frames are stepped, so a first request goes through RunUntilDone,
 * whereas a repeated one must be done at once without a frame. The call with a type argument loads
 * that type, and the one without loads a scene template.
 */
#include "framework/foundation/assets/asset_reference_ext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/asset_loaders.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/framework_test.h"

namespace orvix {
namespace {

class AssetReferenceExtTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::assets::RegisterStandardLoaders();
    WriteContent("art/notes.txt", "first");
    WriteContent("templates/coin.json", R"({"name": "Coin", "children": [{"name": "Shine"}]})");
  }

  // Files are read on a worker thread, so real time must pass between the frames.
  template <typename T>
  void RunUntilDone(const engine::Task<T>& task) {
    // The time limit turns a load that never finishes into a failed test instead of an endless
    // loop.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsDone());
  }
};

TEST_F(AssetReferenceExtTest, AFinishedLoadIsReusedWithoutLoadingAgain) {
  AssetReference reference{.key = "art/notes.txt"};
  auto first = AssetReferenceExt::GetOrLoadAsync<std::string>(reference);
  RunUntilDone(first);
  ASSERT_NE(first.GetResult(), nullptr);
  EXPECT_EQ(*first.GetResult(), "first");

  // The cache would read the changed file again after an unload; the reference keeps its own result.
  engine::assets::UnloadAll();
  WriteContent("art/notes.txt", "second");
  // No frame runs between this request and the check, so it passes only if the stored result is
  // used. The equal pointers also rule out a fresh read of "second".
  auto again = AssetReferenceExt::GetOrLoadAsync<std::string>(reference);
  ASSERT_TRUE(again.IsDone());
  EXPECT_EQ(again.GetResult(), first.GetResult());
}

TEST_F(AssetReferenceExtTest, AnEarlierAssetOfAnotherKindIsACastErrorOrNoneForTemplates) {
  AssetReference reference{.key = "art/notes.txt"};
  RunUntilDone(AssetReferenceExt::GetOrLoadAsync<std::string>(reference));
  // The request itself does not throw; the cast error is kept in the finished task and comes out
  // of GetResult.
  auto asValue = AssetReferenceExt::GetOrLoadAsync<engine::Value>(reference);
  ASSERT_TRUE(asValue.IsDone());
  EXPECT_THROW(asValue.GetResult(), AssetReferenceExt::InvalidCastError);
  // The template form reports the same mismatch as a null result, so its callers must check for
  // null.
  auto asTemplate = AssetReferenceExt::GetOrLoadAsync(reference);
  ASSERT_TRUE(asTemplate.IsDone());
  EXPECT_EQ(asTemplate.GetResult(), nullptr);
}

TEST_F(AssetReferenceExtTest, TemplatesLoadOnceAndMakeObjects) {
  AssetReference reference{.key = "templates/coin.json"};
  auto load = AssetReferenceExt::GetOrLoadAsync(reference);
  RunUntilDone(load);
  std::shared_ptr<SceneTemplate> coin = load.GetResult();
  ASSERT_NE(coin, nullptr);
  engine::SceneObject& made = coin->Instantiate();
  EXPECT_EQ(made.Name(), "Coin");
  EXPECT_EQ(made.Children().size(), 1u);
  // The result is taken without stepping a frame, which relies on the first load being remembered.
  EXPECT_EQ(AssetReferenceExt::GetOrLoadAsync(reference).GetResult(), coin);
}

}  // namespace
}  // namespace orvix
