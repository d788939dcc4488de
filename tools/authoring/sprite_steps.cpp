/*
 * Lists an atlas's sprite names from its JSON description and steps an index through such a list.
 */
#include "authoring/sprite_steps.h"

#include <stdexcept>

#include "authoring/template_files.h"

namespace authoring {

std::vector<std::string> AtlasSprites(const std::filesystem::path& content, const std::string& atlas) {
  const engine::Value description = ReadJsonFile(content / "art" / "atlases" / (atlas + ".json"));
  std::vector<std::string> names;
  if (const engine::Value* svg = description.Find("svg"); svg && svg->IsArray()) {
    for (const engine::Value& sprite : svg->AsArray()) {
      if (const engine::Value* name = sprite.Find("name")) {
        names.push_back(name->AsString());
      } else {
        // A sprite without a name goes by its file name less folder and extension: icons/star.svg
        // gives star.
        names.push_back(std::filesystem::path(sprite["file"].AsString()).stem().string());
      }
    }
  }
  if (const engine::Value* emoji = description.Find("emoji"); emoji && emoji->IsArray()) {
    for (const engine::Value& sprite : emoji->AsArray()) names.push_back(sprite["name"].AsString());
  }
  return names;
}

int StepIndex(int index, int step, int count) {
  if (count <= 0) throw std::invalid_argument("an empty sprite list");
  // In C++ the remainder of a negative number is not positive, so count is added before the second
  // one: index 0, step -1, count 5 gives -1 + 5 = 4.
  return ((index + step) % count + count) % count;
}

}  // namespace authoring
