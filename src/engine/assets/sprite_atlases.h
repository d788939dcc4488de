#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One picture of an atlas that the content build made (built/atlases/NAME.json beside NAME.png).
struct AtlasSprite {
  std::string name;
  int atlas = 0;          // index into Atlases()
  glm::ivec4 pixels{0};   // x, y, width, height in the atlas picture, from its top left
  glm::vec2 size{0};      // design units: pixels of the reference screen
  glm::vec2 pivot{0.5f};  // 0..1 from the bottom left
  glm::vec4 border{0};    // nine-slice edges left, bottom, right, top, in design units
};

struct AtlasPicture {
  std::string name;
  std::string imagePath;  // content path of the PNG
  glm::ivec2 size{0};
  float density = 1;
};

// Every sprite of every built atlas, by name. Names are unique across atlases, so "button_green" and
// "ui/button_green" find the same sprite.
namespace sprites {

// Reads atlases/*.json from the content folders; a broken index is a LoadError naming the file and the place.
void LoadAtlases();
const AtlasSprite* Find(std::string_view name);
const std::vector<AtlasPicture>& Atlases();
// The sprite's corners in its atlas as u0, v0, u1, v1, with v from the picture's top.
glm::vec4 UvRect(const AtlasSprite& sprite);
void Forget();

}  // namespace sprites
}  // namespace engine
