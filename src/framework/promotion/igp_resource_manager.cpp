/*
 * Loads the promoted games' pictures from files or the network, and lets requests for a picture
 * already on its way share one download. LoadTextureAsync joins a running download or enters
 * LoadTextureFromCached, which tries the file, then downloads, saves and answers the waiters. A
 * file holds a record of base64 pixels, size, format and expiry; the expiry is judged in
 * IsAvailableCached, which deletes what is too old. The map of downloads belongs to the process
 * state and is marked when a reset drops it.
 */
#include "framework/promotion/igp_resource_manager.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/date_time_field.h"
#include "engine/core/field_codec.h"
#include "engine/core/load_context.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/time.h"
#include "engine/crypto/base64.h"
#include "engine/device/save_file_store.h"
#include "framework/foundation/assets/texture_2d_ext.h"
#include "framework/promotion/web_address.h"

namespace orvix {
namespace {

using Texture = IGPResourceManager::Texture;
using Waiters = std::vector<engine::TaskSource<Texture>>;
// The waiters of each download in flight; a key is here exactly while its download runs.
struct Cachings {
  std::map<std::string, Waiters, std::less<>> waiters;
  // Set when the process state was reset: a download still running then keeps and answers nothing.
  bool forgotten = false;
};

// A download holds the map it began in, so one that ends after a reset touches only that.
struct CachingsHolder {
  CachingsHolder() = default;
  // A copy would share the map, and its destructor would mark that map as forgotten while the
  // original still uses it.
  CachingsHolder(const CachingsHolder&) = delete;
  CachingsHolder& operator=(CachingsHolder&& other) noexcept {
    // The old map is marked before it is let go, since running downloads may still hold it. The
    // other holder is left with a null pointer.
    cachings->forgotten = true;
    cachings = std::move(other.cachings);
    return *this;
  }
  ~CachingsHolder() {
    // Null when this holder has been moved from.
    if (cachings) cachings->forgotten = true;
  }

  std::shared_ptr<Cachings> cachings = std::make_shared<Cachings>();
};

// Returns a shared pointer, so a download keeps its map alive over a reset and can still read the
// forgotten mark.
std::shared_ptr<Cachings> textureCachings() {
  static engine::ProcessState<CachingsHolder> holder;
  return holder.Get().cachings;
}

engine::SaveFileStore Files() { return engine::SaveFileStore(); }

int BytesPerPixel(int format) {
  switch (static_cast<Texture2DExt::TextureFormat>(format)) {
    case Texture2DExt::TextureFormat::Rgba32: return 4;
    case Texture2DExt::TextureFormat::Rgb24: return 3;
  }
  // Ends up as a damaged record: LoadTextureFromCached catches it, deletes the file and fetches
  // the picture again.
  throw std::runtime_error("unknown pixel format " + std::to_string(format));
}

TextureData ReadRecord(const std::string& key) {
  TextureData data;
  engine::LoadContext context(IGPResourceManager::FileIdOf(key));
  engine::FieldCodec<TextureData>::Read(Files().Read(IGPResourceManager::FileIdOf(key)), data, context);
  return data;
}

engine::Bitmap PictureOf(const TextureData& data) {
  const int bytesPerPixel = BytesPerPixel(data.format);
  engine::Bytes raw = engine::DecodeBase64(data.base64);
  // The sign checks come first, so the casts never see a negative size. A 2 by 3 picture in Rgb24
  // must have 2 * 3 * 3 = 18 bytes.
  if (data.width <= 0 || data.height <= 0 ||
      raw.size() != static_cast<std::size_t>(data.width) * static_cast<std::size_t>(data.height) * bytesPerPixel) {
    throw std::runtime_error("the picture's size does not match its pixels");
  }
  engine::Bitmap picture;
  picture.width = data.width;
  picture.height = data.height;
  if (bytesPerPixel == 4) {
    picture.pixels = std::move(raw);
    return picture;
  }
  // Three bytes become four: 18 bytes of Rgb24 need room for 24. The added 255 makes each pixel
  // opaque.
  picture.pixels.reserve(raw.size() / 3 * 4);
  // The size check above makes the length a multiple of three, so i + 2 stays inside.
  for (std::size_t i = 0; i < raw.size(); i += 3)
    picture.pixels.insert(picture.pixels.end(), {raw[i], raw[i + 1], raw[i + 2], 255});
  return picture;
}

// Turns a failed download into null, so that LoadTextureFromCached goes on to remove its map entry
// and answer its waiters instead of leaving them hanging.
engine::Task<Texture> Download(std::string imageUrl) {
  try {
    co_return co_await Texture2DExt::CreateFromURL(std::move(imageUrl));
  } catch (const std::exception& error) {
    engine::LogWarning("A promoted game's picture did not download: {}", error.what());
    co_return nullptr;
  }
}

}  // namespace

void TextureData::Reflect(engine::TypeInfo<TextureData>& type) {
  type.Field("base64", &TextureData::base64)
      .Field("expiredTime", &TextureData::expiredTime)
      .Field("width", &TextureData::width)
      .Field("height", &TextureData::height)
      .Field("format", &TextureData::format);
}

// Builds a key that can stand in a file name. Bytes other than ASCII letters, digits, '_' and '-'
// become '%' and two hex digits: type "img" with id "a/b" gives "img_a%2Fb". As '%' is escaped
// too, different ids of one type never share a key.
std::string IGPResourceManager::KeyOf(const IGPGameInfo& gameInfo, std::string_view type) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string key = std::string(type) + "_";
  for (const char c : gameInfo.Id) {
    // std::isalnum is undefined for negative values, which a plain char may hold. The 0x80 limit
    // below shuts out letters that a locale might add.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) && byte < 0x80) {
      key += c;
    } else if (c == '_' || c == '-') {
      key += c;
    } else {
      key += '%';
      key += kHex[byte >> 4];
      key += kHex[byte & 0xF];
    }
  }
  return key;
}

std::string IGPResourceManager::FileIdOf(std::string_view key) { return "igp_" + std::string(key); }

bool IGPResourceManager::IsAvailableCached(const IGPGameInfo& gameInfo, std::string_view type) {
  const std::string key = KeyOf(gameInfo, type);
  engine::SaveFileStore files = Files();
  if (!files.Exists(FileIdOf(key))) return false;
  try {
    if (ReadRecord(key).expiredTime > engine::time::Now()) return true;
  } catch (const std::exception& error) {
    engine::LogWarning("The cached picture {} is unreadable and goes: {}", key, error.what());
  }
  // Reached by both an expired and an unreadable record.
  files.Delete(FileIdOf(key));
  return false;
}

// Not a coroutine itself: it reads gameInfo before returning and passes copies on, so the
// reference need not outlive the call.
engine::Task<Texture> IGPResourceManager::LoadTextureAsync(const IGPGameInfo& gameInfo, std::string_view type) {
  std::string key = KeyOf(gameInfo, type);
  std::shared_ptr<Cachings> cachings = textureCachings();
  if (auto inFlight = cachings->waiters.find(key); inFlight != cachings->waiters.end()) {
    engine::TaskSource<Texture> waiter;
    inFlight->second.push_back(waiter);
    return waiter.GetTask();
  }
  return LoadTextureFromCached(std::move(key), gameInfo.ImageUrl);
}

engine::Task<Texture> IGPResourceManager::LoadTextureFromCached(std::string key, std::string imageUrl) {
  Texture texture;
  try {
    if (TryReadFromFile(key, texture)) co_return texture;
  } catch (const std::exception& error) {
    // A damaged file would otherwise fail every load of the picture for the rest of the week.
    engine::LogWarning("The cached picture {} is unreadable and is fetched again: {}", key, error.what());
    Files().Delete(FileIdOf(key));
  }
  // Without a usable address no map entry is made, so there is nobody to answer.
  if (!IsWebAddress(imageUrl)) co_return nullptr;
  std::shared_ptr<Cachings> cachings = textureCachings();
  // Creates the entry that marks the download as running. It must come before the await, so that
  // requests made meanwhile find it and wait.
  cachings->waiters[key];
  texture = co_await Download(std::move(imageUrl));
  // After a reset the caller still gets its picture, but no file is written and the old waiters
  // stay unanswered.
  if (cachings->forgotten) co_return texture;
  // Saved before the waiters are answered, so a request made by one of them can already find the
  // file.
  if (texture) SaveToFile(key, *texture);
  // The list is moved out and the entry erased before anyone is answered, because an answered
  // waiter may ask for the same key again and must not join a finished download. Waiters get null
  // when the download failed.
  Waiters waiters = std::move(cachings->waiters[key]);
  cachings->waiters.erase(key);
  for (engine::TaskSource<Texture>& waiter : waiters) waiter.SetResult(texture);
  co_return texture;
}

void IGPResourceManager::SaveToFile(const std::string& key, const engine::Bitmap& texture) {
  TextureData data;
  data.base64 = engine::EncodeBase64(texture.pixels);
  data.expiredTime = engine::time::Now().AddDays(kCacheDays);
  data.width = texture.width;
  data.height = texture.height;
  // Fixed, so the bitmap must hold four bytes per pixel; otherwise PictureOf rejects the record
  // when it is read back.
  data.format = static_cast<int>(Texture2DExt::TextureFormat::Rgba32);
  engine::SaveContext context;
  try {
    Files().Write(FileIdOf(key), engine::FieldCodec<TextureData>::Write(data, context));
  } catch (const std::exception& error) {
    // A failed write costs only the cached copy; the picture in memory is still handed out.
    engine::LogWarning("The picture {} was not cached: {}", key, error.what());
  }
}

// Returns false only for a missing file; a damaged one throws. The picture is null in both cases,
// as it is reset first.
bool IGPResourceManager::TryReadFromFile(const std::string& key, Texture& texture) {
  texture.reset();
  if (!Files().Exists(FileIdOf(key))) return false;
  texture = std::make_shared<engine::Bitmap>(PictureOf(ReadRecord(key)));
  return true;
}

bool IGPResourceManager::IsDownloading(const std::string& key) { return textureCachings()->waiters.contains(key); }

bool IGPResourceManager::AnyDownloading() { return !textureCachings()->waiters.empty(); }

}  // namespace orvix
