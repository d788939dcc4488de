/*
 * Turns reference paths into live objects and writes index paths for copies. ResolveObjectPath
 * takes off a component suffix, then lets the first character choose where to begin: a live id,
 * the file's root, a scene root or the owner. Walk descends from there one segment at a time, and
 * a null from Step ends it.
 */
#include "engine/scene/object_path.h"

#include <charconv>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The whole text must be one non-negative number: "2" passes, while "2x", "-1" and an empty text
// fail.
bool ParseIndex(std::string_view text, int& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

SceneObject* Step(SceneObject* at, std::string_view segment) {
  if (!at || segment.empty() || segment == ".") return at;
  if (segment == "..") return at->Parent();
  int index = 0;
  if (segment[0] == '@' && ParseIndex(segment.substr(1), index)) {
    return index < at->ChildCount() ? &at->Child(index) : nullptr;
  }
  // An "@" segment that is not a plain index is compared as a name too. Among children of the same
  // name the first wins.
  for (const auto& child : at->Children()) {
    if (child->Name() == segment) return child.get();
  }
  return nullptr;
}

SceneObject* Walk(SceneObject* at, std::string_view path) {
  while (at && !path.empty()) {
    std::size_t slash = path.find('/');
    at = Step(at, path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

SceneObject* FindRoot(std::string_view name, const ObjectPathScope& scope) {
  // While a scene is being built its roots are not in the world yet, so they are searched first
  // and win over live roots of the same name.
  if (scope.sceneRoots) {
    for (SceneObject* root : *scope.sceneRoots) {
      if (root->Name() == name) return root;
    }
  }
  for (const auto& root : World::Get().Roots()) {
    if (root->Name() == name) return root.get();
  }
  return nullptr;
}

}  // namespace

Object* ResolveObjectPath(std::string_view path, const ObjectPathScope& scope, int& componentIndex) {
  componentIndex = -1;
  std::size_t colon = path.rfind(':');
  // "Panel/Title:1" splits into "Panel/Title" and 1. A colon with a '/' after it belongs to a
  // name, and in a "#" path it parts the index from the generation.
  if (colon != std::string_view::npos && path.find('/', colon) == std::string_view::npos && path[0] != '#') {
    if (!ParseIndex(path.substr(colon + 1), componentIndex)) return nullptr;
    path = path.substr(0, colon);
  }
  if (path.empty()) return nullptr;
  if (path[0] == '#') {
    std::size_t separator = path.find(':');
    int index = 0, generation = 0;
    if (separator == std::string_view::npos || !ParseIndex(path.substr(1, separator - 1), index) ||
        !ParseIndex(path.substr(separator + 1), generation)) {
      return nullptr;
    }
    return FindObject({static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(generation)});
  }
  if (path[0] == '^') {
    // "^" and "^/" both mean the root itself; "^Panel" is refused.
    if (path.size() > 1 && path[1] != '/') return nullptr;
    return Walk(scope.root, path.size() > 2 ? path.substr(2) : std::string_view());
  }
  if (path[0] == '/') {
    std::string_view rest = path.substr(1);
    std::size_t slash = rest.find('/');
    SceneObject* root = FindRoot(rest.substr(0, slash), scope);
    return slash == std::string_view::npos ? root : Walk(root, rest.substr(slash + 1));
  }
  return Walk(scope.owner, path);
}

std::string IndexPathFrom(const SceneObject& root, const SceneObject& target) {
  std::string path;
  // Climbs from target, putting each index in front. Target must be root, which gives "^", or lie
  // below it; SaveTree checks that first.
  for (const SceneObject* at = &target; at && at != &root; at = at->Parent()) {
    path = "/@" + std::to_string(at->SiblingIndex()) + path;
  }
  return "^" + path;
}

}  // namespace engine
