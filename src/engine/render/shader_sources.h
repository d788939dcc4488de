#pragma once

#include <string_view>

namespace engine::shaders {

// Vertex inputs shared by every mesh program.
enum MeshAttribute : unsigned {
  kPosition = 0,
  kNormal = 1,
  kUv = 2,
  kColor = 3,
  kPictureUv = 4,
  kFace = 5,
  kModel = 6,  // four columns: 6 to 9
  kInstanceColor = 10,
  kFrontPicture = 11,
  kBackPicture = 12,
  kInstanceExtra = 13,  // x: receives shadow, y: outline width
  kOutlineColor = 14,
};

enum QuadAttribute : unsigned { kQuadPosition = 0, kQuadUv = 1, kQuadColor = 2, kQuadParams = 3 };

extern const std::string_view kMeshVertex;
extern const std::string_view kLitFragment;  // PICTURE: with the atlas pictures
extern const std::string_view kSpriteFragment;
extern const std::string_view kDepthVertex;
extern const std::string_view kDepthFragment;
extern const std::string_view kOutlineVertex;
extern const std::string_view kOutlineFragment;
extern const std::string_view kQuadVertex;
extern const std::string_view kQuadFragment;

}  // namespace engine::shaders
