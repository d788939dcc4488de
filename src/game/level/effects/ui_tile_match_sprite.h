#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

// Flashes the matched kind's picture over the match point.
class UITileMatchSprite : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITileMatchSprite>& type);
  static UITileMatchSprite* Ins();

  void Start() override;
  void OnDestroy() override;

  // pos in screen pixels.
  void Match(glm::vec2 pos, const engine::SpriteName& sprite);
  // A free image, or null when the pool cannot grow.
  engine::Image* TakeImage();
  int PoolSize() const { return static_cast<int>(imageList.size()); }

  engine::Handle<engine::Image> template_;

 private:
  std::vector<engine::Handle<engine::Image>> imageList;
  bool contentReported_ = false;
};

}  // namespace game
