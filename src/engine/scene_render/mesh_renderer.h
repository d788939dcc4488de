#pragma once

#include <string>

#include "engine/canvas/sprite_info.h"
#include "engine/core/color.h"
#include "engine/render/frame.h"
#include "engine/scene/component.h"

namespace engine {

// Draws a built-in mesh ("tile", "box", "quad") at its object, lit, with pictures from the sprite atlases on a
// tile's faces.
class MeshRenderer : public Component {
 public:
  static void Reflect(TypeInfo<MeshRenderer>& type);
  // Every enabled renderer of active objects, in the order they were enabled.
  static const std::vector<MeshRenderer*>& Visible();

  void OnEnable() override;
  void OnDisable() override;
  const std::string& Mesh() const { return mesh; }
  void SetMesh(std::string name);

  // One of BuiltInMeshes(); another name is a load error.
  std::string mesh = "box";
  Material material = Material::LitColor;
  Color color;
  SpriteName frontPicture;
  SpriteName backPicture;
  bool castsShadow = true;
  bool receivesShadow = true;
};

// The meshes the engine makes itself.
const std::vector<std::string>& BuiltInMeshes();

// The highlight around a mesh's silhouette: its width tweens; switching the component off hides it.
class MeshOutline : public Component {
 public:
  static void Reflect(TypeInfo<MeshOutline>& type);

  float width = 0.06f;
  Color color{1, 0.84f, 0.1f, 1};
};

}  // namespace engine
