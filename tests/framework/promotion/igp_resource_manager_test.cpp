/*
 * Checks the file cache behind the pictures of promoted games. A picture type and a game id form a
 * key, which names both the download in progress and the file in the save store. A load answers
 * from the file if it can be read, and otherwise downloads the picture and saves it. Expiry is
 * judged by the engine's clock, which the tests set by hand, and the fixture's hit counts tell a
 * download from a cached answer.
 */
#include "framework/promotion/igp_resource_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/time.h"
#include "engine/device/save_file_store.h"
#include "framework/promotion/promotion_fixture.h"

namespace orvix {
namespace {

using promotion_test::PromotionTest;
using Texture = IGPResourceManager::Texture;

class IGPResourceManagerTest : public PromotionTest {
 protected:
  // Fixes the starting time after the base setup; the expiry dates used in the tests are counted
  // from this moment.
  void SetUp() override {
    PromotionTest::SetUp();
    engine::time::SetNow(*engine::DateTime::Parse("2026-03-02T10:00:00"), 0);
  }
  // Asks the store directly, because IsAvailableCached deletes an expired file and would change
  // what is being checked.
  static bool FileOf(const std::string& key) {
    return engine::SaveFileStore().Exists(IGPResourceManager::FileIdOf(key));
  }
};

TEST_F(IGPResourceManagerTest, KeysAreTypeAndIdWithTheIdEscapedSoThatNoFileLiesOutsideTheStore) {
  struct Case {
    const char* id;
    const char* key;
  };
  // Escaped bytes become a percent sign and two hex digits: "../x" turns into %2E%2E%2Fx, and é,
  // two bytes in UTF-8, into %C3%A9. The percent sign is escaped too; otherwise the ids "/" and
  // "%2F" would share one key.
  const Case cases[] = {
      {"12", "img_12"},     {"ab-C_9", "img_ab-C_9"}, {"../x", "img_%2E%2E%2Fx"}, {"a/b\\c", "img_a%2Fb%5Cc"},
      {"%41", "img_%2541"}, {"é", "img_%C3%A9"},
  };
  for (const Case& c : cases) {
    IGPGameInfo game;
    game.Id = c.id;
    EXPECT_EQ(IGPResourceManager::KeyOf(game, "img"), c.key) << c.id;
  }

  // The picture of a game whose id climbs out of the folder is still a file of the store's folder.
  std::shared_ptr<IGPGameInfo> climber = Game("../../x", PictureUrl("climb"));
  ASSERT_TRUE(Await(IGPResourceManager::LoadTextureAsync(*climber, "img")));
  std::vector<std::string> files;
  // The whole tree is searched, so a file in a wrong subfolder shows up with its path. One written
  // above contentDir_ would leave the list empty, which fails the comparison as well.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDir_)) {
    if (entry.path().filename().string().starts_with("igp_")) {
      files.push_back(std::filesystem::relative(entry.path(), contentDir_).string());
    }
  }
  EXPECT_EQ(files, std::vector<std::string>{"data/igp_img_%2E%2E%2F%2E%2E%2Fx"});
}

TEST_F(IGPResourceManagerTest, APictureIsFreshForSevenDaysThenItsFileGoesButALoadStillReadsAnUncheckedOldFile) {
  std::shared_ptr<IGPGameInfo> game = Game("12", PictureUrl("jar"));
  EXPECT_FALSE(IGPResourceManager::IsAvailableCached(*game, "img"));
  Texture first = Await(IGPResourceManager::LoadTextureAsync(*game, "img"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->pixels, PictureNamed("jar").pixels);
  EXPECT_TRUE(FileOf("img_12"));

  // Saved on 2 March at 10:00:00, the picture runs out on 9 March at 10:00:00. The test looks one
  // second before and one second after.
  engine::time::SetNow(*engine::DateTime::Parse("2026-03-09T09:59:59"), 0);
  EXPECT_TRUE(IGPResourceManager::IsAvailableCached(*game, "img"));
  // Expired, but not yet looked at: the old picture comes from the file.
  engine::time::SetNow(*engine::DateTime::Parse("2026-03-09T10:00:01"), 0);
  Texture old = Await(IGPResourceManager::LoadTextureAsync(*game, "img"));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->pixels, first->pixels);
  EXPECT_EQ(Hits("/pictures/jar.png"), 1);

  // This check removes the expired file, so it has to come after the load above. In the other
  // order that load would find no file and download a second time.
  EXPECT_FALSE(IGPResourceManager::IsAvailableCached(*game, "img"));
  EXPECT_FALSE(FileOf("img_12"));
  EXPECT_TRUE(Await(IGPResourceManager::LoadTextureAsync(*game, "img")));
  EXPECT_EQ(Hits("/pictures/jar.png"), 2);
}

TEST_F(IGPResourceManagerTest, OverlappingLoadsOfOnePictureShareOneDownloadAndPictureAndIconAreTwoFiles) {
  std::shared_ptr<IGPGameInfo> game = Game("7", PictureUrl("kite"));
  engine::Task<Texture> first = IGPResourceManager::LoadTextureAsync(*game, "img");
  // Started before the first is awaited, so it meets a download still under way and joins it.
  engine::Task<Texture> second = IGPResourceManager::LoadTextureAsync(*game, "img");
  EXPECT_TRUE(IGPResourceManager::IsDownloading("img_7"));
  Texture a = Await(first);
  Texture b = Await(second);
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_FALSE(IGPResourceManager::IsDownloading("img_7"));
  EXPECT_EQ(Hits("/pictures/kite.png"), 1);

  // The type is part of the key, so "ic_7" finds neither the file nor the finished download of
  // "img_7".
  EXPECT_TRUE(Await(IGPResourceManager::LoadTextureAsync(*game, "ic")));
  EXPECT_EQ(Hits("/pictures/kite.png"), 2) << "the icon comes from the same address, into a file of its own";
  EXPECT_TRUE(FileOf("img_7"));
  EXPECT_TRUE(FileOf("ic_7"));
}

TEST_F(IGPResourceManagerTest, AddressesThatAreNotWebAddressesAndFailedDownloadsGiveNoneAndSaveNothing) {
  for (const std::string& url : {std::string("ftp://127.0.0.1/pictures/a.png"), std::string("a.png"),
                                 std::string("/pictures/a.png"), std::string(""), std::string("file:///etc/hosts")}) {
    std::shared_ptr<IGPGameInfo> game = Game("1", url);
    EXPECT_FALSE(Await(IGPResourceManager::LoadTextureAsync(*game, "img"))) << url;
  }
  EXPECT_EQ(Hits("/pictures/a.png"), 0);

  std::shared_ptr<IGPGameInfo> missing = Game("2", PictureUrl("missing"));
  // Both loads start before either is awaited, so they share one failed request. The later load
  // makes the second, which gives the two hits counted below.
  engine::Task<Texture> first = IGPResourceManager::LoadTextureAsync(*missing, "img");
  engine::Task<Texture> waiter = IGPResourceManager::LoadTextureAsync(*missing, "img");
  EXPECT_FALSE(Await(first));
  EXPECT_FALSE(Await(waiter)) << "a waiter is answered however the download ends";
  EXPECT_FALSE(IGPResourceManager::IsDownloading("img_2"));
  EXPECT_FALSE(FileOf("img_2"));
  EXPECT_FALSE(Await(IGPResourceManager::LoadTextureAsync(*missing, "img")));
  EXPECT_EQ(Hits("/pictures/missing.png"), 2) << "nothing was kept, so the next load asks again";
}

TEST_F(IGPResourceManagerTest, AnUnreadableCachedPictureIsDeletedAndFetchedAgain) {
  std::shared_ptr<IGPGameInfo> game = Game("5", PictureUrl("lantern"));
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"not the store's form",
       [this] {
         // Nothing has been saved yet in the first case, and an ofstream does not create missing
         // folders.
         std::filesystem::create_directories(DataFolder());
         std::ofstream(DataFolder() / "igp_img_5") << "garbage";
       }},
      {"pixels of the wrong size",
       [] {
         TextureData data;
         // Four base64 characters decode to 3 bytes, while 3 x 2 pixels need at least 6 even at
         // one byte each.
         data.base64 = "AAAA";
         // Still within its time, so the size is the only reason to refuse this record.
         data.expiredTime = engine::time::Now().AddDays(7);
         data.width = 3;
         data.height = 2;
         engine::SaveContext context;
         engine::SaveFileStore().Write("igp_img_5", engine::FieldCodec<TextureData>::Write(data, context));
       }},
  };
  int downloads = 0;
  for (const Case& c : cases) {
    c.damage();
    Texture texture;
    // Reading directly throws on a damaged file, while LoadTextureAsync has to cope with the same
    // file and fetch the picture again.
    EXPECT_THROW(IGPResourceManager::TryReadFromFile("img_5", texture), std::exception) << c.what;
    Texture loaded = Await(IGPResourceManager::LoadTextureAsync(*game, "img"));
    ASSERT_TRUE(loaded) << c.what;
    EXPECT_EQ(loaded->pixels, PictureNamed("lantern").pixels) << c.what;
    // One more download per case: the second case overwrites the good file that the first one left
    // behind.
    EXPECT_EQ(Hits("/pictures/lantern.png"), ++downloads) << c.what;
    EXPECT_TRUE(IGPResourceManager::TryReadFromFile("img_5", texture)) << c.what << ": the file was written anew";
  }
}

}  // namespace
}  // namespace orvix
