#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {

class SceneObject;

// Builds scene objects from content files: scenes/NAME.json ({"objects": [...]}) and templates/NAME.json (one
// object). An object entry has "name", "active", "position", "rotation" (Euler degrees), "scale", "components"
// ([{"type": "Class", field: value, ...}]), "children", and may start from "template": NAME, whose parts it then
// changes through "overrides" ({"Child/Path/Class": {field: value}, "Child/Path": {"active": false}}); an override
// of a child may also add "children" and "components" to it.
// Trees come back detached and complete, references resolved; attaching them runs their hooks.
namespace scene {

// Replaces the world's scene. A content fault is logged once, naming the file and the place, and the scene stays.
bool LoadScene(std::string_view name);

// These throw LoadError (or JsonError's message inside one) on a content fault.
std::vector<std::unique_ptr<SceneObject>> BuildScene(std::string_view name);
std::unique_ptr<SceneObject> BuildTemplate(std::string_view name);
std::unique_ptr<SceneObject> BuildObject(const Value& entry, std::string_view file);

// A new instance of a template under parent (a root when null), attached and active.
SceneObject& Instantiate(std::string_view templateName, SceneObject* parent = nullptr);

// Copies of a live tree; references inside it point into the copy, references outside keep their targets.
Value SaveTree(const SceneObject& root);
std::unique_ptr<SceneObject> CloneTree(const SceneObject& original);
SceneObject& Clone(const SceneObject& original, SceneObject* parent);

// Templates are parsed once; an editor or a test that changes files forgets them.
void ForgetTemplates();

}  // namespace scene
}  // namespace engine
