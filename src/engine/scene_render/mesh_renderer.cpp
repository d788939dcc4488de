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
  type.Base<Component>()
      .Field("mesh", &MeshRenderer::mesh)
      .Field("material", &MeshRenderer::material)
      .Field("color", &MeshRenderer::color)
      .Field("frontPicture", &MeshRenderer::frontPicture)
      .Field("backPicture", &MeshRenderer::backPicture)
      .Field("castsShadow", &MeshRenderer::castsShadow)
      .Field("receivesShadow", &MeshRenderer::receivesShadow);
}

const std::vector<MeshRenderer*>& MeshRenderer::Visible() { return VisibleList(); }

void MeshRenderer::OnEnable() { VisibleList().push_back(this); }

void MeshRenderer::OnDisable() { std::erase(VisibleList(), this); }

void MeshOutline::Reflect(TypeInfo<MeshOutline>& type) {
  type.Base<Component>().Field("width", &MeshOutline::width).Field("color", &MeshOutline::color);
}

}  // namespace engine
