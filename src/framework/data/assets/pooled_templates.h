#pragma once

#include <memory>
#include <string>

#include "framework/foundation/assets/scene_template.h"

namespace orvix {

// Makes a loaded template's object, kept for the life of the process, and registers it in the object pool under
// the key, so that pooled copies can be asked for by that key. The same template under the same key is made
// once. Throws engine::LoadError when the template's content is broken.
void RegisterPooledTemplate(const std::string& key, std::shared_ptr<SceneTemplate> asset);

}  // namespace orvix
