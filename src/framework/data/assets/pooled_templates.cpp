#include "framework/data/assets/pooled_templates.h"

#include <map>

#include "engine/core/process_reset.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/startup/pool/pool_system.h"

namespace orvix {
namespace {

// The template each key was last registered with, and the detached object the pool copies.
struct PooledTemplate {
  std::shared_ptr<SceneTemplate> asset;
  std::shared_ptr<engine::SceneObject> object;
};

std::map<std::string, PooledTemplate>& Registered() {
  static engine::ProcessState<std::map<std::string, PooledTemplate>> registered;
  return registered.Get();
}

}  // namespace

void RegisterPooledTemplate(const std::string& key, std::shared_ptr<SceneTemplate> asset) {
  PooledTemplate& entry = Registered()[key];
  if (entry.asset != asset || !entry.object) {
    entry.object = engine::scene::BuildObject(asset->entry, asset->path);
    entry.asset = std::move(asset);
  }
  PoolSystem::SetObject(key, *entry.object);
}

}  // namespace orvix
