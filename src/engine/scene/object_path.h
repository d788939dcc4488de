#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class SceneObject;

// Reference paths in content files, relative to the object that holds the reference:
//   "Panel/Title"  a descendant by names        ".", ".."   this object, its parent
//   "^/Panel"      from the top of the file or template       "/Root/Panel"   from a root of the scene
//   "@2"           a child by index                          "#5:1"          a live object by id
// A suffix ":N" picks the object's N-th component.
struct ObjectPathScope {
  SceneObject* owner = nullptr;
  SceneObject* root = nullptr;
  const std::vector<SceneObject*>* sceneRoots = nullptr;
};

// The object the path names, or null. componentIndex is set when the path ends in ":N", else -1.
Object* ResolveObjectPath(std::string_view path, const ObjectPathScope& scope, int& componentIndex);

// A path from root to target written with child indices ("^/@0/@3"), for exact copies.
std::string IndexPathFrom(const SceneObject& root, const SceneObject& target);

}  // namespace engine
