#pragma once

#include "engine/render/frame.h"
#include "engine/render/renderer.h"

namespace tools {

// A level's look without the game: a basket with a random pile of tiles seen from the level camera, and a
// handful of UI pieces over it. For looking at the renderer's output and timing it.
class PileScene {
 public:
  PileScene(engine::Renderer& renderer, int tileCount, unsigned seed);

  // with UI: a top bar, a tray and buttons over the world
  engine::Frame MakeFrame(glm::ivec2 viewport, bool withUi) const;

 private:
  void BuildAtlas(engine::Renderer& renderer);
  void PlaceTiles(int tileCount, unsigned seed);
  void AddUi(engine::CanvasList& canvas) const;

  engine::MeshId tile_;
  engine::MeshId box_;
  engine::TextureId faces_;
  engine::TextureId panel_;
  std::vector<engine::MeshDraw> tiles_;
};

}  // namespace tools
