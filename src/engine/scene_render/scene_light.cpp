/*
 * Tracks the enabled lights in a shared list and copies a light's settings into the renderer's
 * DirectionalLight. The copy is a snapshot: PileShade writes shadeTop and shadeBottom in
 * LateUpdate, so a conversion made earlier in the frame carries the previous band.
 */
#include "engine/scene_render/scene_light.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<SceneLight*>& EnabledLights() {
  static std::vector<SceneLight*> lights;
  return lights;
}

// Drops alpha, which has no part in the light's colors.
glm::vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

void SceneLight::Reflect(TypeInfo<SceneLight>& type) {
  type.Base<Component>()
      .Field("color", &SceneLight::color)
      .Field("intensity", &SceneLight::intensity)
      .Field("skyAmbient", &SceneLight::skyAmbient)
      .Field("groundAmbient", &SceneLight::groundAmbient)
      .Field("shadows", &SceneLight::shadows)
      .Field("shadowCenter", &SceneLight::shadowCenter)
      .Field("shadowRadius", &SceneLight::shadowRadius)
      .Field("shadowSoftness", &SceneLight::shadowSoftness)
      .Field("shadowStrength", &SceneLight::shadowStrength)
      .Field("shadeBottom", &SceneLight::shadeBottom)
      .Field("shadeTop", &SceneLight::shadeTop)
      .Field("shadeDarkest", &SceneLight::shadeDarkest);
}

// The light enabled longest without a break, or null when there is none.
SceneLight* SceneLight::Main() { return EnabledLights().empty() ? nullptr : EnabledLights().front(); }

void SceneLight::OnEnable() { EnabledLights().push_back(this); }

// Erasing keeps the order of the rest, so the next light in line becomes the main one.
void SceneLight::OnDisable() { std::erase(EnabledLights(), this); }

DirectionalLight SceneLight::ToRenderLight() const {
  DirectionalLight light;
  light.direction = Owner().Forward();
  light.color = Rgb(color);
  light.intensity = intensity;
  light.skyAmbient = Rgb(skyAmbient);
  light.groundAmbient = Rgb(groundAmbient);
  light.shadows.enabled = shadows;
  light.shadows.center = shadowCenter;
  light.shadows.radius = shadowRadius;
  light.shadows.softness = shadowSoftness;
  light.shadows.strength = shadowStrength;
  // The order is bottom, top, darkest.
  light.heightShade = {shadeBottom, shadeTop, shadeDarkest};
  return light;
}

}  // namespace engine
