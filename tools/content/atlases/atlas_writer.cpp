/*
 * Writes a built atlas as a PNG and a JSON index beside it. WriteAtlas saves the picture first and
 * throws if that fails, so the index is not touched then. AtlasText lays out the outer object by
 * hand and leaves the quoting of names and the format of values to the JSON library.
 */
#include "atlas_writer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace content {
namespace {

using Json = nlohmann::ordered_json;

Json SpriteJson(const PlacedSprite& sprite) {
  Json json;
  json["rect"] = {sprite.x, sprite.y, sprite.width, sprite.height};
  json["size"] = {sprite.size.width, sprite.size.height};
  json["pivot"] = {sprite.pivotX, sprite.pivotY};
  // Without a border the key is left out rather than written as zeros, so readers must treat it as
  // optional.
  if (sprite.border) {
    json["border"] = {{"left", sprite.border->left},
                      {"bottom", sprite.border->bottom},
                      {"right", sprite.border->right},
                      {"top", sprite.border->top}};
  }
  return json;
}

// One sprite a line keeps the file short and its changes easy to read.
std::string AtlasText(const BuiltAtlas& atlas) {
  Json header;
  header["image"] = atlas.name + ".png";
  header["width"] = atlas.image.width;
  header["height"] = atlas.image.height;
  header["density"] = atlas.density;
  std::string text = "{\n";
  // Each header line may end in a comma because "sprites" follows.
  for (const auto& [key, value] : header.items()) text += fmt::format("  {}: {},\n", Json(key).dump(), value.dump());
  text += "  \"sprites\": {";
  // Put before each entry, so that no comma trails the last one.
  const char* separator = "\n";
  for (const PlacedSprite& sprite : atlas.sprites) {
    text += fmt::format("{}    {}: {}", separator, Json(sprite.name).dump(), SpriteJson(sprite).dump());
    separator = ",\n";
  }
  text += "\n  }\n}\n";
  return text;
}

}  // namespace

void WriteAtlas(const BuiltAtlas& atlas, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path picture = folder / (atlas.name + ".png");
  // 4 is the number of channels; the last argument is the bytes from row to row, as Image keeps
  // its rows without gaps.
  if (!stbi_write_png(picture.c_str(), atlas.image.width, atlas.image.height, 4, atlas.image.rgba.data(),
                      atlas.image.width * 4)) {
    throw std::runtime_error(fmt::format("{}: cannot be written", picture.string()));
  }
  const std::filesystem::path index = folder / (atlas.name + ".json");
  std::ofstream stream(index);
  stream << AtlasText(atlas);
  // Flushing brings out a failed open or write here, while the destructor would swallow it.
  if (!stream.flush()) throw std::runtime_error(fmt::format("{}: cannot be written", index.string()));
}

}  // namespace content
