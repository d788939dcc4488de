/*
 * Parses template files into a path and a JSON value, then builds a new object from that kept
 * value on each Instantiate call and attaches it to the world under the given parent.
 */
#include "framework/foundation/assets/scene_template.h"

#include <memory>

#include "engine/assets/asset_loaders.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace orvix {

engine::SceneObject& SceneTemplate::Instantiate(engine::SceneObject* parent) const {
  return engine::World::Get().Attach(engine::scene::BuildObject(entry, path), parent);
}

void RegisterSceneTemplateLoader() {
  engine::assets::RegisterLoader<SceneTemplate>("scene template", [](const engine::assets::AssetFile& file) {
    return std::make_shared<SceneTemplate>(SceneTemplate{file.path, engine::ParseJson(file.bytes)});
  });
}

}  // namespace orvix
