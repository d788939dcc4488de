/*
 * Moves pictures between memory, disk and the web. They leave memory through one PNG writer,
 * shared by both save functions with different base folders, and enter through the engine's image
 * decoder, whether the bytes came from a download or a file. Both disk directions resolve names
 * with PathInside, so a name given to WriteToFile is found again by CreateFromFile.
 */
#include "framework/foundation/assets/texture_2d_ext.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/core/safe_file.h"
#include "engine/device/data_directory.h"
#include "engine/device/program_folder.h"
#include "engine/net/http_task.h"
#include "engine/render/renderer.h"
#include "engine/runtime/services.h"

namespace orvix::Texture2DExt {
namespace {

void Apply(const engine::Renderer& rt, engine::Bitmap& texture) {
  engine::Bitmap drawn = rt.ReadPixels();
  texture.width = drawn.width;
  texture.height = drawn.height;
  texture.pixels = std::move(drawn.pixels);
}

void WritePngInside(const std::filesystem::path& base, const engine::Bitmap& texture, std::string_view filename) {
  std::filesystem::path path = PathInside(base, filename);
  std::size_t slash = filename.rfind('/');
  // For "shots/day/a.png" the last slash is at 9, so the folder made is shots/day below base. A
  // name without a slash makes no folder.
  if (slash != std::string_view::npos) std::filesystem::create_directories(PathInside(base, filename.substr(0, slash)));
  // Encoding comes before the replace, so an encoder that throws leaves an existing file as it
  // was.
  std::vector<std::uint8_t> png = engine::EncodePng(texture);
  engine::ReplaceFileSafely(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace

std::filesystem::path PathInside(const std::filesystem::path& base, std::string_view filename) {
  while (!filename.empty() && filename.front() == '/') filename.remove_prefix(1);
  // Joining an absolute path would discard base, hence the stripped slashes: "//pics/a.png" ends
  // up as pics/a.png below base.
  return base / std::filesystem::path(filename);
}

// The url is taken by value so that the coroutine owns the text even if the caller's string is
// gone before the body runs.
engine::Task<std::shared_ptr<engine::Bitmap>> CreateFromURL(std::string url) {
  engine::HttpResponse response = co_await engine::SendAsync(engine::Http(), engine::HttpRequest::Get(std::move(url)));
  // These two results must be tested before Succeeded, which would turn them into an exception;
  // other failures do throw.
  if (response.result == engine::HttpResult::ConnectionError || response.result == engine::HttpResult::ProtocolError) {
    co_return nullptr;
  }
  if (!response.Succeeded()) throw std::runtime_error("picture download failed: " + response.error);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
  co_return std::make_shared<engine::Bitmap>(engine::DecodeImage({bytes, response.body.size()}));
}

engine::Bitmap ToTexture(const engine::Renderer& rt) { return ToTexture(rt, TextureFormat::Rgba32); }

engine::Bitmap ToTexture(const engine::Renderer& rt, TextureFormat format) {
  engine::Bitmap texture;
  Apply(rt, texture);
  if (format == TextureFormat::Rgb24) {
    // Pixels keep four bytes each in either format; only alpha is overwritten. A 2x1 picture has 8
    // bytes, of which 3 and 7 become 255.
    for (std::size_t i = 3; i < texture.pixels.size(); i += 4) texture.pixels[i] = 255;
  }
  return texture;
}

void WriteToFile(const engine::Bitmap& texture, std::string_view filename) {
  WritePngInside(engine::DataDirectory(), texture, filename);
}

void SaveToAsset(const engine::Bitmap& texture, std::string_view filename) {
  WritePngInside(engine::ProgramFolder(), texture, filename);
}

engine::Bitmap CreateFromFile(std::string_view filename) {
  std::filesystem::path path = PathInside(engine::DataDirectory(), filename);
  // Binary mode matters: a text stream may translate line endings on some platforms and corrupt
  // the image data.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::filesystem::filesystem_error("cannot read the picture", path,
                                            std::error_code(errno, std::generic_category()));
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return engine::DecodeImage(bytes);
}

TextureSprite CreateSprite(std::shared_ptr<const engine::Bitmap> texture) {
  TextureSprite sprite;
  // The size is read before the move below empties the pointer. The texture must not be null; 64
  // by 32 pixels gives {0, 0, 64, 32}.
  sprite.rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  sprite.texture = std::move(texture);
  return sprite;
}

}  // namespace orvix::Texture2DExt
