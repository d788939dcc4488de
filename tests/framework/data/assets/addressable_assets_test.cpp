/*
 * Drives asset references through real file reads: a detail or slot holds a key, an asynchronous
 * load fetches the file, and typed accessors hand out the result. The fixture writes the content
 * files, and the frames run between calls let finished reads arrive. Loaded templates also land in
 * the object pool under their key, while pictures and sounds do not. The last test needs no files,
 * since it finishes a task by hand to check how continuations run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/asset_loaders.h"
#include "engine/assets/bitmap.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"
#include "framework/data/assets/asset_load_awaiter.h"
#include "framework/data/assets/asset_reference_detail.h"
#include "framework/data/assets/flexible_asset.h"
#include "framework/data/schema/property_details.h"
#include "framework/data/schema/record_json.h"
#include "framework/framework_test.h"
#include "framework/startup/pool/pool_system.h"
#include "logged_errors.h"

namespace orvix {
namespace {

class AddressableAssets : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::assets::RegisterStandardLoaders();
    WriteContent("templates/coin.json", R"({"name": "Coin", "children": [{"name": "Shine"}]})");
    std::vector<std::uint8_t> png = engine::EncodePng(engine::Bitmap::Filled(2, 2, {255, 0, 0, 255}));
    // Building the string from the byte range keeps the zero bytes that a PNG contains; a C string
    // would stop at the first one.
    WriteContent("art/face.png", std::string(png.begin(), png.end()));
    WriteContent("art/notes.txt", "notes");
  }

  static AssetReferenceDetail Detail(AssetType type, std::string key) {
    AssetReferenceDefinition definition("Model");
    // The type is set before the detail is built, because the detail takes its name and type from
    // the definition it is given.
    definition.type = type;
    AssetReferenceDetail detail(definition);
    detail.assetReference.key = std::move(key);
    return detail;
  }

  // Files are read on a worker thread, so real time must pass between the frames.
  template <typename T>
  void RunUntilDone(const engine::Task<T>& task) {
    // The limit turns a load that never ends into a failed check instead of a hung run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsDone());
  }
};

TEST_F(AddressableAssets, ALoadedTemplateIsPooledUnderItsKey) {
  AssetReferenceDetail detail = Detail(AssetType::Template, "templates/coin.json");
  // All three loads start before a frame runs, so they overlap on the one detail.
  std::vector<engine::Task<void>> calls{detail.LoadAssetAsync(), detail.LoadAssetAsync(), detail.LoadAssetAsync()};
  for (const auto& call : calls) RunUntilDone(call);
  for (const auto& call : calls) call.GetResult();
  ASSERT_NE(detail.AssetAs<SceneTemplate>(), nullptr);
  EXPECT_EQ(detail.Origin(), detail.AssetAs<SceneTemplate>());
  EXPECT_EQ(detail.AssetAs<engine::Bitmap>(), nullptr);

  engine::SceneObject* pooled = PoolSystem::RequireObject("templates/coin.json");
  ASSERT_NE(pooled, nullptr);
  EXPECT_EQ(pooled->Name(), "Coin");
  EXPECT_EQ(pooled->Children().size(), 1u);
}

// A mono 16-bit wave file of two silent frames.
std::string SilentWave() {
  // Lowest byte first, as the wave format needs: 22050 is 0x5622, so bytes(22050, 4) gives 22 56
  // 00 00.
  auto bytes = [](std::uint32_t value, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
  };
  // One channel of 2-byte samples makes 2 bytes a frame, hence 22050 * 2 = 44100 bytes a second.
  std::string format = bytes(1, 2) + bytes(1, 2) + bytes(22050, 4) + bytes(44100, 4) + bytes(2, 2) + bytes(16, 2);
  std::string data = bytes(0, 4);
  std::string body = "WAVEfmt " + bytes(16, 4) + format + "data" + bytes(4, 4) + data;
  // The size field counts what follows it: 8 + 4 + 16 + 4 + 4 + 4 = 40 bytes, for a file of 48.
  return "RIFF" + bytes(static_cast<std::uint32_t>(body.size()), 4) + body;
}

TEST_F(AddressableAssets, PicturesAndSoundsLoadAsTheirOwnClassesAndAreNotPooled) {
  WriteContent("sounds/tick.wav", SilentWave());
  AssetReferenceDetail picture = Detail(AssetType::Sprite, "art/face.png");
  AssetReferenceDetail sound = Detail(AssetType::Sound, "sounds/tick.wav");
  for (AssetReferenceDetail* detail : {&picture, &sound}) {
    engine::Task<void> load = detail->LoadAssetAsync();
    RunUntilDone(load);
    load.GetResult();
  }
  ASSERT_NE(picture.AssetAs<engine::Bitmap>(), nullptr);
  EXPECT_EQ(picture.AssetAs<engine::Bitmap>()->width, 2);
  ASSERT_NE(sound.AssetAs<engine::AudioClip>(), nullptr);
  EXPECT_EQ(sound.AssetAs<engine::AudioClip>()->FrameCount(), 2);

  // Asking the pool for a picture logs both messages, so both are expected before the call that
  // causes them.
  testing_support::ExpectLoggedError("PoolSystem failed to load");
  testing_support::ExpectLoggedError("Call SetObject first");
  EXPECT_EQ(PoolSystem::RequireObject("art/face.png"), nullptr);
}

TEST_F(AddressableAssets, AMissingAssetFailsAndIsTriedAgain) {
  AssetReferenceDetail detail = Detail(AssetType::Template, "templates/gone.json");
  for (int attempt = 0; attempt < 2; ++attempt) {
    // One error is expected per attempt, so the count of zero at the end holds only if the second
    // load looks for the file again instead of repeating a stored failure.
    testing_support::ExpectLoggedError("no such content file");
    engine::Task<void> load = detail.LoadAssetAsync();
    RunUntilDone(load);
    EXPECT_THROW(load.GetResult(), AssetLoadError);
  }
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
  EXPECT_EQ(detail.Origin(), nullptr);
}

TEST_F(AddressableAssets, TheDetailsSavedFieldsAreItsDefinitionsAndTheKey) {
  AssetReferenceDetail detail = Detail(AssetType::Template, "templates/coin.json");
  auto copy = testing_support::ReadRecord<AssetReferenceDetail>(engine::ToJson(testing_support::WriteRecord(detail)));
  EXPECT_EQ(copy->id, detail.id);
  EXPECT_EQ(copy->name, "Model");
  EXPECT_EQ(copy->type, AssetType::Template);
  EXPECT_EQ(copy->assetReference.key, "templates/coin.json");
}

TEST_F(AddressableAssets, AFlexibleSlotGivesItsDirectAssetOrTheLoadedOne) {
  FlexibleAsset<std::string> direct;
  direct.directAsset = std::make_shared<std::string>("inline");
  direct.assetReference.key = "art/notes.txt";
  EXPECT_EQ(*direct.Get(), "inline");

  FlexibleAsset<std::string> referenced;
  referenced.useReference = true;
  referenced.directAsset = std::make_shared<std::string>("inline");
  referenced.assetReference.key = "art/notes.txt";
  // With useReference on, the slot does not fall back to the direct asset while nothing is loaded.
  EXPECT_EQ(referenced.Get(), nullptr);
  engine::Task<void> load = referenced.LoadAssetAsync();
  RunUntilDone(load);
  load.GetResult();
  std::shared_ptr<std::string> loaded = referenced;
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(*loaded, "notes");
}

TEST_F(AddressableAssets, AFlexibleSlotIsSavedWithItsDirectRecordAndKey) {
  auto stat = testing_support::ReadRecord<StatDetail>(R"({"name": "Power"})");
  FlexibleAsset<StatDetail> slot;
  // The reference is selected yet a direct record is set too, so the checks show that saving drops
  // neither.
  slot.useReference = true;
  slot.directAsset = stat;
  slot.assetReference.key = "GameAssets/power.json";
  engine::SaveContext save;
  engine::Value written = engine::FieldCodec<FlexibleAsset<StatDetail>>::Write(slot, save);
  FlexibleAsset<StatDetail> read;
  engine::LoadContext load("slot");
  engine::FieldCodec<FlexibleAsset<StatDetail>>::Read(written, read, load);
  EXPECT_TRUE(read.useReference);
  ASSERT_NE(read.directAsset, nullptr);
  EXPECT_EQ(read.directAsset->name, "Power");
  EXPECT_EQ(read.assetReference.key, "GameAssets/power.json");
}

engine::Task<int> AwaitLoad(AssetLoadAwaiter<int> awaiter) { co_return co_await awaiter; }

TEST(AssetLoadAwaiter, RunsItsContinuationWhenTheLoadEnds) {
  engine::TaskSource<int> load;
  AssetLoadAwaiter<int> awaiter = AssetLoadExtension::GetAwaiter(load.GetTask());
  EXPECT_FALSE(awaiter.IsCompleted());
  int runs = 0;
  awaiter.OnCompleted([&runs] { runs += 10; });
  // A second continuation replaces the first: both would make runs 11, the first alone 10, and the
  // value expected below is 1.
  awaiter.OnCompleted([&runs] { ++runs; });
  // This is a separate awaiter over the same task, so its continuation does not displace the
  // counting one.
  engine::Task<int> awaited = AwaitLoad(AssetLoadExtension::GetAwaiter(load.GetTask()));
  load.SetResult(4);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(awaiter.GetResult(), 4);
  ASSERT_TRUE(awaited.IsDone());
  EXPECT_EQ(awaited.GetResult(), 4);

  // The load is over, so this continuation runs at once, inside the call.
  awaiter.OnCompleted([&runs] { ++runs; });
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace orvix
