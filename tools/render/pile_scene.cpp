/*
 * Builds a repeatable test picture of a heap of tiles in a basket, with its textures painted in
 * code. The constructor creates the meshes and textures first and then scatters the tiles, because
 * each stored tile holds the mesh and atlas handles. Making a frame places nothing anew: it sets
 * the camera and light, adds the basket's boxes, copies the stored tiles and, on request, lays a
 * mock level screen over them. The same atlas cells serve the tiles and the pictures on that
 * screen.
 */
#include "pile_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <random>

#include "engine/render/picture_shadow.h"
#include "engine/render/tile_mesh.h"

namespace tools {
namespace {

// Four by four cells of 64 pixels make a 256-pixel square atlas. The 16 cells must match the
// number of face colours and the range from which tile kinds are drawn.
constexpr int kAtlasCells = 4;
constexpr int kCellSize = 64;
// Half the basket's inner width and depth, so the floor inside the rims measures 6.8 by 7.8.
constexpr glm::vec2 kBasketHalf{3.4f, 3.9f};

const std::array<glm::u8vec4, 16> kFaceColors{{{230, 40, 50, 255},
                                               {250, 200, 30, 255},
                                               {120, 180, 60, 255},
                                               {240, 120, 30, 255},
                                               {140, 70, 170, 255},
                                               {120, 70, 40, 255},
                                               {60, 150, 220, 255},
                                               {250, 150, 180, 255},
                                               {40, 160, 120, 255},
                                               {200, 60, 120, 255},
                                               {250, 230, 120, 255},
                                               {90, 90, 200, 255},
                                               {180, 220, 60, 255},
                                               {220, 90, 60, 255},
                                               {100, 60, 30, 255},
                                               {60, 200, 200, 255}}};

// A round face in each cell, darker at its rim, like a flat emoji.
engine::Bitmap MakeFaceAtlas() {
  const int size = kAtlasCells * kCellSize;
  engine::Bitmap atlas = engine::Bitmap::Filled(size, size, glm::u8vec4(0));
  for (int cell = 0; cell < kAtlasCells * kAtlasCells; ++cell) {
    // Cells run row by row: cell 6 is column 2 of row 1 and starts at pixel (128, 64). CellRegion
    // uses the same order.
    const glm::ivec2 origin{(cell % kAtlasCells) * kCellSize, (cell / kAtlasCells) * kCellSize};
    const glm::vec3 base = glm::vec3(kFaceColors[static_cast<size_t>(cell)]);
    for (int y = 0; y < kCellSize; ++y) {
      for (int x = 0; x < kCellSize; ++x) {
        // Pixel centres are mapped to -1..1 across the cell. The disc's radius is 0.86 of the half
        // cell, which leaves about 4.5 transparent pixels between it and the cell's edge.
        const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / static_cast<float>(kCellSize) * 2.f - 1.f;
        const float r = glm::length(p) / 0.86f;
        if (r > 1) continue;
        // The edge fades over the last thirtieth of the radius: at r = 0.98 alpha is 0.6, and
        // below about 0.967 it is full.
        const float alpha = std::clamp((1 - r) * 30.f, 0.f, 1.f);
        // Inside the rim the brightness peaks at (-0.3, -0.3) and falls with distance, to about
        // 0.89 at the cell's centre.
        const float shade = r > 0.85f ? 0.7f : 1.f - 0.25f * glm::length(p - glm::vec2(-0.3f, -0.3f));
        const glm::vec3 color = glm::clamp(base * shade, 0.f, 255.f);
        atlas.SetPixel(origin.x + x, origin.y + y,
                       glm::u8vec4(glm::u8vec3(color), static_cast<std::uint8_t>(alpha * 255)));
      }
    }
  }
  return atlas;
}

// A rounded panel with a light top, cut into nine parts when drawn.
engine::Bitmap MakePanel() {
  const int size = 32;
  engine::Bitmap panel = engine::Bitmap::Filled(size, size, glm::u8vec4(0));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const glm::vec2 p(x + 0.5f, y + 0.5f);
      // The nearest point of the inner square from 10 to 22 gives the distance to measure: corners
      // become arcs of radius 10 while the sides stay straight. Pixel (0, 0) is about 13.4 away
      // and stays clear; pixel (0, 16) is 9.5 away and gets half alpha.
      const glm::vec2 inner = glm::clamp(p, glm::vec2(10), glm::vec2(size - 10));
      const float d = glm::length(p - inner);
      if (d > 10) continue;
      const float alpha = std::clamp(10 - d, 0.f, 1.f);
      const std::uint8_t light = y < size / 2 ? 255 : 225;
      panel.SetPixel(x, y, {light, light, light, static_cast<std::uint8_t>(alpha * 255)});
    }
  }
  return panel;
}

// The region is x, y, width and height as shares of the atlas, so cell 6 gives {0.5, 0.25, 0.25,
// 0.25}. Cells run from 0 to 15.
glm::vec4 CellRegion(int cell) {
  const float step = 1.f / kAtlasCells;
  return {static_cast<float>(cell % kAtlasCells) * step, static_cast<float>(cell / kAtlasCells) * step, step, step};
}

}  // namespace

PileScene::PileScene(engine::Renderer& renderer, int tileCount, unsigned seed) {
  // Kept in a named local because the mesh creation takes its address.
  const engine::MeshData caster = engine::BuildTileShadowCaster();
  tile_ = renderer.CreateMesh(engine::BuildTileMesh(), &caster);
  box_ = renderer.CreateMesh(engine::BuildBoxMesh({1, 1, 1}));
  BuildAtlas(renderer);
  PlaceTiles(tileCount, seed);
}

void PileScene::BuildAtlas(engine::Renderer& renderer) {
  faces_ = renderer.CreateTexture(engine::AddPictureShadow(MakeFaceAtlas()), true);
  panel_ = renderer.CreateTexture(MakePanel());
}

// Drops tiles one by one onto a height field of the basket, so each lies on what is already there.
void PileScene::PlaceTiles(int tileCount, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> unit(0, 1);
  constexpr int kGrid = 64;
  // The top of the pile over each grid cell, stored row by row; zero is the bare floor.
  std::vector<float> heights(kGrid * kGrid, 0.f);
  auto cellOf = [&](glm::vec2 p) {
    // Maps the basket's extent to 0..64. The far edge lands on 64 itself, so the clamp is what
    // keeps it, and anything beyond the basket, inside the grid.
    const glm::vec2 at = (p + kBasketHalf) / (kBasketHalf * 2.f) * static_cast<float>(kGrid);
    return glm::clamp(glm::ivec2(at), glm::ivec2(0), glm::ivec2(kGrid - 1));
  };
  // A tile rests on the highest point beneath it, so this takes the maximum over a square 1.1
  // wide, slightly more than the square of 1 that a placed tile raises.
  auto baseUnder = [&](glm::vec2 centre) {
    const glm::ivec2 low = cellOf(centre - 0.55f);
    const glm::ivec2 high = cellOf(centre + 0.55f);
    float base = 0;
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) base = std::max(base, heights[static_cast<size_t>(y * kGrid + x)]);
    }
    return base;
  };
  for (int i = 0; i < tileCount; ++i) {
    // Of a few places, the lowest: the pile spreads out as a shaken one would.
    glm::vec2 centre{};
    // Higher than any pile, so the first candidate is taken. Later ones must be strictly lower, so
    // on a bare floor the first one stays.
    float base = 1e9f;
    for (int attempt = 0; attempt < 10; ++attempt) {
      // The margin of 0.6 keeps centres within ±2.8 and ±3.3, so the square searched around them
      // does not reach past the basket.
      const glm::vec2 candidate{(unit(random) * 2 - 1) * (kBasketHalf.x - 0.6f),
                                (unit(random) * 2 - 1) * (kBasketHalf.y - 0.6f)};
      const float under = baseUnder(candidate);
      if (under < base) base = under, centre = candidate;
    }
    // A quarter turn chosen at random, plus up to 35 degrees either way.
    const float yaw = (unit(random) - 0.5f) * 70.f + 90.f * static_cast<float>(random() % 4);
    // The range is centred on zero: a tile on others tilts by up to 7 degrees about each axis, one
    // on the floor by up to 1.
    const float lean = base > 0 ? 14.f : 2.f;
    const glm::vec2 tilt{(unit(random) - 0.5f) * lean, (unit(random) - 0.5f) * lean};
    // A tile counts as 0.36 thick, so its centre lies half that above its base: 0.18 on the floor,
    // 0.54 on one other tile. The rotations multiplied in afterwards act first, so the tile tilts
    // in its own frame, then turns, then moves into place.
    glm::mat4 transform = glm::translate(glm::mat4(1), glm::vec3(centre.x, base + 0.18f, centre.y));
    transform = glm::rotate(transform, glm::radians(yaw), glm::vec3(0, 1, 0));
    transform = glm::rotate(transform, glm::radians(tilt.x), glm::vec3(1, 0, 0));
    transform = glm::rotate(transform, glm::radians(tilt.y), glm::vec3(0, 0, 1));
    const glm::ivec2 low = cellOf(centre - 0.5f);
    const glm::ivec2 high = cellOf(centre + 0.5f);
    for (int y = low.y; y <= high.y; ++y) {
      // The footprint ignores turn and tilt. Overwriting cannot lower a cell, because the base is
      // the maximum over a square that contains this one.
      for (int x = low.x; x <= high.x; ++x) heights[static_cast<size_t>(y * kGrid + x)] = base + 0.36f;
    }
    const int kind = static_cast<int>(random() % 16);
    tiles_.push_back({.mesh = tile_,
                      .material = engine::Material::LitPicture,
                      .texture = faces_,
                      .transform = transform,
                      .frontPicture = CellRegion(kind),
                      .backPicture = CellRegion(kind)});
  }
  // The one the finger is on.
  if (!tiles_.empty()) tiles_.back().outlineWidth = 0.07f;
}

engine::Frame PileScene::MakeFrame(glm::ivec2 viewport, bool withUi) const {
  engine::Frame frame;
  frame.viewportSize = viewport;
  frame.clearColor = {0.23f, 0.37f, 0.85f, 1};
  engine::Camera camera;
  camera.fieldOfView = 30;
  camera.rotation = glm::angleAxis(glm::radians(66.f), glm::vec3(1, 0, 0));
  // Backs the camera off 30 units along its view direction from a point on the floor, which puts
  // it near (0, 27.4, -15.4). Changing the pitch therefore swings it around that point and keeps
  // the basket in view.
  camera.position = glm::vec3(0, 0, -3.2f) - camera.rotation * glm::vec3(0, 0, 1) * 30.f;
  frame.camera = camera;
  frame.light.direction = glm::normalize(glm::vec3(0.35f, -1, -0.3f));
  frame.light.shadows.center = {0, 1, 0};
  // The basket's half diagonal is about 5.2, so this radius takes in its corners.
  frame.light.shadows.radius = 6;
  frame.light.heightShade = {.bottom = 0, .top = 2.5f, .darkest = 0.66f};

  const glm::vec4 floorColor{0.13f, 0.36f, 0.38f, 1};
  const glm::vec4 rimColor{0.85f, 0.56f, 0.27f, 1};
  auto box = [&](glm::vec3 centre, glm::vec3 size, glm::vec4 color) {
    frame.meshes.push_back({.mesh = box_,
                            .transform = glm::scale(glm::translate(glm::mat4(1), centre), size),
                            .color = color,
                            .castsShadow = false});
  };
  // The floor's upper face lies at height 0, where the height field starts. The extra 1 in width
  // and depth carries it under the rims, each 0.5 thick.
  box({0, -0.1f, 0}, {kBasketHalf.x * 2 + 1, 0.2f, kBasketHalf.y * 2 + 1}, floorColor);
  // The side rims run the full depth and cover the corners; the two end rims fit between them.
  box({-kBasketHalf.x - 0.25f, 0.3f, 0}, {0.5f, 0.8f, kBasketHalf.y * 2 + 1}, rimColor);
  box({kBasketHalf.x + 0.25f, 0.3f, 0}, {0.5f, 0.8f, kBasketHalf.y * 2 + 1}, rimColor);
  box({0, 0.3f, kBasketHalf.y + 0.25f}, {kBasketHalf.x * 2, 0.8f, 0.5f}, rimColor);
  box({0, 0.3f, -kBasketHalf.y - 0.25f}, {kBasketHalf.x * 2, 0.8f, 0.5f}, rimColor);
  frame.meshes.insert(frame.meshes.end(), tiles_.begin(), tiles_.end());
  if (withUi) AddUi(frame.canvas);
  return frame;
}

// Roughly the pieces of a level screen: bars, a tray of seven slots, four buttons and some lettering.
void PileScene::AddUi(engine::CanvasList& canvas) const {
  using engine::CanvasQuad;
  const glm::vec4 border{10, 10, 10, 10};
  // The panel's corner radius of 10 out of its 32 pixels, as a share of the texture. It must match
  // MakePanel, or the cuts would run through the rounded corners.
  const glm::vec4 cut{10.f / 32, 10.f / 32, 10.f / 32, 10.f / 32};
  auto panel = [&](glm::vec2 min, glm::vec2 max, glm::vec4 color) {
    canvas.AddSliced(
        {.quad = {.texture = panel_, .min = min, .max = max, .color = color}, .border = border, .regionBorder = cut});
  };
  // Positions here are fixed numbers and do not follow the viewport given to MakeFrame.
  panel({20, 1234}, {120, 1314}, {0.25f, 0.55f, 0.95f, 1});
  panel({270, 1244}, {480, 1304}, {0.12f, 0.18f, 0.45f, 1});
  panel({560, 1244}, {730, 1304}, {0.12f, 0.18f, 0.45f, 1});
  canvas.AddFilled({.quad = {.texture = panel_, .min = {250, 1190}, .max = {500, 1225}, .color = {1, 0.8f, 0.2f, 1}},
                    .amount = 0.6f});
  panel({30, 250}, {720, 370}, {0.85f, 0.56f, 0.27f, 1});
  // The mask is inset from the tray by 15 at the sides and 12 above and below. It has to be popped
  // before the buttons, which lie outside it.
  canvas.PushRectMask({45, 262}, {705, 358});
  for (int slot = 0; slot < 7; ++slot) {
    // Slots are 88 wide with gaps of 6; the last spans 614 to 702, just inside the mask's edge at
    // 705.
    const float x = 50 + static_cast<float>(slot) * 94;
    panel({x, 265}, {x + 88, 355}, slot < 4 ? glm::vec4(1) : glm::vec4(0.45f, 0.28f, 0.12f, 1));
    if (slot < 4) {
      canvas.AddQuad({.texture = faces_, .min = {x + 12, 280}, .max = {x + 76, 344}, .region = CellRegion(slot)});
    }
  }
  canvas.PopMask();
  for (int button = 0; button < 4; ++button) {
    const float x = 90 + static_cast<float>(button) * 150;
    panel({x, 60}, {x + 120, 180}, {0.6f, 0.35f, 0.9f, 1});
    // Cells 8 to 11, so the buttons show other faces than the tray's 0 to 3.
    canvas.AddSprite(faces_, {x + 60, 125}, {60, 60}, 0, glm::vec4(1), CellRegion(button + 8));
  }
  // Letters stand in for glyph quads: small quads from another texture in between.
  for (int letter = 0; letter < 40; ++letter) {
    // Ten letters to a row and four rows: letter 23 is column 3 of row 2, at (182, 1274).
    const float x = 140 + static_cast<float>(letter % 10) * 14;
    const float y = 1250 + static_cast<float>(letter / 10) * 12;
    canvas.AddQuad({.texture = panel_, .min = {x, y}, .max = {x + 10, y + 10}, .color = {1, 1, 1, 1}});
  }
}

}  // namespace tools
