#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/bitmap.h"
#include "engine/core/date_time.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/promotion/igp_game_info.h"

namespace orvix {

// A promoted game's picture as its cache file keeps it.
struct TextureData {
  static void Reflect(engine::TypeInfo<TextureData>& type);

  // The raw pixels as laid out in `format`.
  std::string base64;
  // Local time of saving plus the cache's days.
  engine::DateTime expiredTime;
  int width = 0;
  int height = 0;
  // The framework's texture format code (Texture2DExt::TextureFormat).
  int format = 0;
};

// The pictures of the promoted games, each downloaded once and kept as a file of the save-file store (its default
// settings) for a week. A picture is a game and a type: "img" for its picture, "ic" for its icon; both come from
// the game's ImageUrl. Loads of one picture that overlap share one download.
class IGPResourceManager {
 public:
  using Texture = std::shared_ptr<engine::Bitmap>;

  static constexpr int kCacheDays = 7;

  // type + "_" + the game's id, the id escaped so that it names nothing outside the store: every byte but ASCII
  // letters, digits, "_" and "-" becomes "%" and two hexadecimal digits ("12" stays "12").
  static std::string KeyOf(const IGPGameInfo& gameInfo, std::string_view type);
  // "igp_" + key.
  static std::string FileIdOf(std::string_view key);

  // True while the picture's file is there and fresh; an expired or unreadable file is deleted.
  static bool IsAvailableCached(const IGPGameInfo& gameInfo, std::string_view type);
  // The picture of the game, from its file (fresh or not) or downloaded; none when neither gives one.
  static engine::Task<Texture> LoadTextureAsync(const IGPGameInfo& gameInfo, std::string_view type);
  static engine::Task<Texture> LoadTextureFromCached(std::string key, std::string imageUrl);
  static void SaveToFile(const std::string& key, const engine::Bitmap& texture);
  // False with no picture when there is no file; a file that cannot be read back throws.
  static bool TryReadFromFile(const std::string& key, Texture& texture);
  // True while a download of the key runs.
  static bool IsDownloading(const std::string& key);
  static bool AnyDownloading();
};

}  // namespace orvix
