/*
 * Builds one process-wide table of atlases and sprites from the JSON indexes under "atlases", then
 * answers lookups by name and gives texture coordinates. LoadAtlases clears the table and runs
 * ReadAtlas on each file in sorted order; ReadAtlas adds the atlas, then its sprites, linked to it
 * by index. LoadScope objects nest along the way so that an error can name its place. UvRect needs
 * the table that its sprite came from to be still loaded.
 */
#include "engine/assets/sprite_atlases.h"

#include <map>

#include "engine/assets/content_files.h"
#include "engine/assets/content_json.h"
#include "engine/core/field_codec.h"

namespace engine::sprites {
namespace {

struct AtlasTable {
  std::vector<AtlasPicture> atlases;
  std::vector<AtlasSprite> sprites;
  // Maps to an index, not a pointer, since `sprites` may reallocate while it grows. std::less<>
  // lets Find search with a string_view.
  std::map<std::string, std::size_t, std::less<>> byName;
};

AtlasTable& Table() {
  static AtlasTable table;
  return table;
}

template <typename T>
T Read(const Value& value, std::string_view key, LoadContext& context) {
  LoadScope scope(context, std::string(key));
  T out{};
  FieldCodec<T>::Read(value[key], out, context);
  return out;
}

AtlasSprite ReadSprite(const std::string& name, const Value& entry, int atlas, LoadContext& context) {
  LoadScope scope(context, name);
  AtlasSprite sprite;
  sprite.name = name;
  sprite.atlas = atlas;
  sprite.pixels = Read<glm::ivec4>(entry, "rect", context);
  sprite.size = Read<glm::vec2>(entry, "size", context);
  if (entry.Contains("pivot")) sprite.pivot = Read<glm::vec2>(entry, "pivot", context);
  if (const Value* border = entry.Find("border")) {
    LoadScope borderScope(context, "border");
    // Same order as AtlasSprite::border; an edge not given stays 0.
    const char* edges[] = {"left", "bottom", "right", "top"};
    for (int i = 0; i < 4; ++i) {
      if (border->Contains(edges[i])) sprite.border[i] = Read<float>(*border, edges[i], context);
    }
  }
  return sprite;
}

void ReadAtlas(const std::string& file) {
  AtlasTable& table = Table();
  Value index = content::ReadJson(file);
  LoadContext context(file);
  AtlasPicture picture;
  picture.name = std::filesystem::path(file).stem().string();
  std::string folder = std::filesystem::path(file).parent_path().generic_string();
  picture.imagePath = folder + "/" + Read<std::string>(index, "image", context);
  picture.size = {Read<int>(index, "width", context), Read<int>(index, "height", context)};
  picture.density = Read<float>(index, "density", context);
  // Taken before the push, so it is this atlas's own index.
  int atlas = static_cast<int>(table.atlases.size());
  table.atlases.push_back(picture);
  LoadScope scope(context, "sprites");
  if (!index["sprites"].IsObject()) context.Fail("expected the sprites by name");
  for (const auto& [name, entry] : index["sprites"].AsObject()) {
    // Names must be unique across atlases because Find drops the folder part.
    if (table.byName.contains(name)) context.Fail("sprite \"" + name + "\" is in two atlases");
    table.byName.emplace(name, table.sprites.size());
    table.sprites.push_back(ReadSprite(name, entry, atlas, context));
  }
}

}  // namespace

void LoadAtlases() {
  Forget();
  for (const std::string& file : content::List("atlases", ".json")) ReadAtlas(file);
}

const AtlasSprite* Find(std::string_view name) {
  std::size_t slash = name.rfind('/');
  // Only the last part counts: "ui/button_green" becomes "button_green".
  if (slash != std::string_view::npos) name = name.substr(slash + 1);
  const AtlasTable& table = Table();
  auto it = table.byName.find(name);
  // The pointer goes stale when LoadAtlases or Forget replaces the table.
  return it == table.byName.end() ? nullptr : &table.sprites[it->second];
}

const std::vector<AtlasPicture>& Atlases() { return Table().atlases; }

glm::vec4 UvRect(const AtlasSprite& sprite) {
  // Held as floats, so the divisions keep fractions: x 64 and width 32 in a 256-wide atlas give u0
  // 0.25 and u1 0.375.
  glm::vec2 size = Table().atlases.at(static_cast<std::size_t>(sprite.atlas)).size;
  return {sprite.pixels.x / size.x, sprite.pixels.y / size.y, (sprite.pixels.x + sprite.pixels.z) / size.x,
          (sprite.pixels.y + sprite.pixels.w) / size.y};
}

void Forget() { Table() = AtlasTable{}; }

}  // namespace engine::sprites
