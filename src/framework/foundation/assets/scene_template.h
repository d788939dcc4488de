#pragma once

#include <string>

#include "engine/core/value.h"

namespace engine {
class SceneObject;
}

namespace orvix {

// A scene-object template read from a content file, from which pooled objects are made.
struct SceneTemplate {
  std::string path;
  engine::Value entry;

  // A new attached, active instance under parent (a root when null). Throws engine::LoadError on a content fault.
  engine::SceneObject& Instantiate(engine::SceneObject* parent = nullptr) const;
};

// Lets the asset cache read templates; done before the first template load.
void RegisterSceneTemplateLoader();

}  // namespace orvix
