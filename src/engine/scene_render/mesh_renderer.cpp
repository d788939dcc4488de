/*
 * Keeps the shared list of enabled mesh renderers that SceneRenderer draws from, and describes the
 * renderer and outline fields to the type system. OnEnable and OnDisable maintain the list, so its
 * raw pointers hold only while each enable is matched by a disable before destruction.
 */
#include "engine/scene_render/mesh_renderer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<MeshRenderer*>& VisibleList() {
  static std::vector<MeshRenderer*> renderers;
  return renderers;
}

}  // namespace

void MeshRenderer::Reflect(TypeInfo<MeshRenderer>& type) {
  RegisterEnum<Material>(
      {{"LitColor", Material::LitColor}, {"LitPicture", Material::LitPicture}, {"UnlitSprite", Material::UnlitSprite}});
  // The mesh goes through its setter, so an unknown name in a content file throws instead of being
  // stored.
  type.Base<Component>()
      .Property("mesh", &MeshRenderer::Mesh, &MeshRenderer::SetMesh)
      .Field("material", &MeshRenderer::material)
      .Field("color", &MeshRenderer::color)
      .Field("frontPicture", &MeshRenderer::frontPicture)
      .Field("backPicture", &MeshRenderer::backPicture)
      .Field("castsShadow", &MeshRenderer::castsShadow)
      .Field("receivesShadow", &MeshRenderer::receivesShadow);
}

const std::vector<MeshRenderer*>& MeshRenderer::Visible() { return VisibleList(); }

// Each name here needs a matching branch in SceneRenderer::MeshNamed.
const std::vector<std::string>& BuiltInMeshes() {
  static const std::vector<std::string> names = {"tile", "box", "quad"};
  return names;
}

// Checks before assigning, so a refused name leaves the old mesh in place.
void MeshRenderer::SetMesh(std::string name) {
  if (std::find(BuiltInMeshes().begin(), BuiltInMeshes().end(), name) == BuiltInMeshes().end()) {
    throw std::invalid_argument("there is no built-in mesh \"" + name + "\"");
  }
  mesh = std::move(name);
}

void MeshRenderer::OnEnable() { VisibleList().push_back(this); }

void MeshRenderer::OnDisable() { std::erase(VisibleList(), this); }

void MeshOutline::Reflect(TypeInfo<MeshOutline>& type) {
  type.Base<Component>().Field("width", &MeshOutline::width).Field("color", &MeshOutline::color);
}

}  // namespace engine
