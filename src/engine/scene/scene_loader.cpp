/*
 * Builds scene objects from JSON content, and copies live trees by way of the same format.
 * TreeBuilder creates the objects and loads their fields while the LoadContext collects the
 * references between them. ResolveReferences turns those into pointers once the whole tree stands,
 * so a path may name an object that comes later in the file. The results stay outside the world
 * until LoadScene, Instantiate or Clone hands them over. CloneTree saves a tree to a Value and
 * builds from that, so copies and loaded content take the same route.
 */
#include "engine/scene/scene_loader.h"

#include <map>

#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object_path.h"
#include "engine/scene/world.h"

namespace engine::scene {
namespace {

constexpr int kMaxTemplateDepth = 32;

// Nested templates add entries while an outer one is still being read. Map nodes do not move on
// insertion, so the references TemplateValue returns stay valid until ForgetTemplates clears the
// map.
std::map<std::string, Value, std::less<>>& TemplateCache() {
  static std::map<std::string, Value, std::less<>> cache;
  return cache;
}

Value ReadContentJson(const std::string& file) {
  std::optional<std::string> text = content::ReadText(file);
  if (!text) throw LoadError(file + ": no such content file");
  try {
    return ParseJson(*text);
  } catch (const JsonError& error) {
    // Rethrown as LoadError with the file's name in front, the type that LoadScene and
    // BuildTemplateInstance catch.
    throw LoadError(file + ": " + error.what());
  }
}

const Value& TemplateValue(std::string_view name) {
  auto& cache = TemplateCache();
  auto it = cache.find(name);
  if (it == cache.end()) {
    // The file is read before anything is inserted, so a failed read leaves no entry and the next
    // call tries again.
    it = cache.emplace(std::string(name), ReadContentJson("templates/" + std::string(name) + ".json")).first;
  }
  return it->second;
}

// Builds one file's objects; templates are read by nested builders whose references join this one's.
class TreeBuilder {
 public:
  TreeBuilder(LoadContext& context, int depth) : context_(context), depth_(depth) {}

  std::unique_ptr<SceneObject> BuildEntry(const Value& entry) {
    if (!entry.IsObject()) context_.Fail("expected an object entry");
    std::unique_ptr<SceneObject> object;
    if (const Value* name = entry.Find("template")) {
      LoadScope scope(context_, "template");
      if (!name->IsString()) context_.Fail("expected a template name");
      object = BuildTemplateInstance(name->AsString());
    } else {
      object = std::make_unique<SceneObject>("Object");
    }
    Object* savedRoot = context_.Root();
    // The first entry built while no root is set becomes what "^" means for it and everything
    // below it; children find it already set. Putting the old value back afterwards clears it
    // again, so the next top object of a scene becomes a root of its own.
    if (!savedRoot) context_.SetRoot(object.get());
    ApplyEntry(*object, entry);
    context_.SetRoot(savedRoot);
    return object;
  }

 private:
  std::unique_ptr<SceneObject> BuildTemplateInstance(const std::string& name) {
    // Stops a template that includes itself before it exhausts the stack. The outermost builder
    // has depth 0, so 32 templates may nest and the next one fails.
    if (depth_ >= kMaxTemplateDepth) context_.Fail("templates include each other too deeply");
    const Value* entry = nullptr;
    try {
      entry = &TemplateValue(name);
    } catch (const LoadError& error) {
      context_.Fail(error.what());
    }
    // A context of its own makes errors name the template's file and lets "^" inside it mean the
    // template's top object, not the including file's.
    LoadContext inner("templates/" + name + ".json");
    TreeBuilder builder(inner, depth_ + 1);
    std::unique_ptr<SceneObject> object = builder.BuildEntry(*entry);
    // "Object" is the name BuildEntry starts with, so it stands for a template that set none.
    // "ui/Button" then becomes "Button"; without a slash, npos + 1 wraps to 0 and the whole name
    // is kept. A name in the including entry is applied later and wins.
    if (object->Name() == "Object") object->SetName(name.substr(name.rfind('/') + 1));
    // Left unresolved here, because a "/Root" path may need scene roots that are not built yet.
    context_.AppendReferences(inner.TakeReferences());
    return object;
  }

  void ApplyEntry(SceneObject& object, const Value& entry) {
    // Keys take effect in the order AsObject yields them. "overrides" therefore reaches the
    // objects a template brought, and those from "children" only if that key came before.
    for (const auto& [key, value] : entry.AsObject()) {
      LoadScope scope(context_, key);
      if (key == "template" || key == "comment") continue;
      if (ApplyObjectField(object, key, value)) continue;
      if (key == "components") {
        ReadComponents(object, value);
      } else if (key == "children") {
        ReadChildren(object, value);
      } else if (key == "overrides") {
        ReadOverrides(object, value);
      } else if (key == "keep") {
        FieldCodec<bool>::Read(value, keep_, context_);
      } else {
        context_.Fail("an object has no field \"" + key + "\"");
      }
    }
  }

  // Returns false for a key it does not know, so that ApplyEntry can try its other keys and
  // ReadOverrides can refuse it. A bad value for a known key fails inside.
  bool ApplyObjectField(SceneObject& object, const std::string& key, const Value& value) {
    SaveContext unused;
    if (key == "name") {
      std::string name;
      FieldCodec<std::string>::Read(value, name, context_);
      // Object paths are split at '/', so a name containing one could never be reached by a path.
      if (name.empty() || name.find('/') != std::string::npos) context_.Fail("a name is not empty and has no '/'");
      object.SetName(name);
    } else if (key == "active") {
      bool active = true;
      FieldCodec<bool>::Read(value, active, context_);
      object.SetActive(active);
    } else if (key == "position") {
      glm::vec3 position;
      FieldCodec<glm::vec3>::Read(value, position, context_);
      object.SetLocalPosition(position);
    } else if (key == "rotation") {
      glm::quat rotation;
      FieldCodec<glm::quat>::Read(value, rotation, context_);
      object.SetLocalRotation(rotation);
    } else if (key == "scale") {
      glm::vec3 scale;
      // A single number scales evenly: 2 means (2, 2, 2).
      if (value.IsNumber()) {
        scale = glm::vec3(static_cast<float>(value.AsFloat()));
      } else {
        FieldCodec<glm::vec3>::Read(value, scale, context_);
      }
      object.SetLocalScale(scale);
    } else {
      return false;
    }
    return true;
  }

  void ReadComponents(SceneObject& object, const Value& list) {
    if (!list.IsArray()) context_.Fail("expected a list of components");
    for (std::size_t i = 0; i < list.Size(); ++i) {
      LoadScope scope(context_, i);
      const Value& entry = list[i];
      const Value* typeName = entry.IsObject() ? entry.Find("type") : nullptr;
      if (!typeName || !typeName->IsString()) context_.Fail("a component needs a \"type\"");
      const TypeDesc* type = types::Find(typeName->AsString());
      if (!type || !type->makeObject) context_.Fail("unknown component class \"" + typeName->AsString() + "\"");
      Component* component = nullptr;
      try {
        component = &object.AddComponent(*type);
      } catch (const std::logic_error& error) {
        // Reported through the context, so the message carries the place in the file.
        context_.Fail(error.what());
      }
      LoadFields(*component, object, entry);
    }
  }

  void LoadFields(Component& component, SceneObject& owner, const Value& fields) {
    const TypeDesc* type = types::OfObject(component);
    Object* savedOwner = context_.Owner();
    // Paths in the fields start from the object that holds the component. For an override that is
    // the overridden child, not the object whose entry contains the override.
    context_.SetOwner(&owner);
    type->LoadFields(type->fromObject(&component), fields, context_);
    context_.SetOwner(savedOwner);
  }

  void ReadChildren(SceneObject& object, const Value& list) {
    if (!list.IsArray()) context_.Fail("expected a list of children");
    for (std::size_t i = 0; i < list.Size(); ++i) {
      LoadScope scope(context_, i);
      // The child is complete with its own subtree before it gets a parent. A ".." in its fields
      // still works, since references are resolved after the whole tree is joined.
      object.Adopt(BuildEntry(list[i]));
    }
  }

  void ReadOverrides(SceneObject& object, const Value& overrides) {
    if (!overrides.IsObject()) context_.Fail("expected an object of overrides");
    for (const auto& [key, fields] : overrides.AsObject()) {
      LoadScope scope(context_, key);
      std::size_t slash = key.rfind('/');
      std::string last = slash == std::string::npos ? key : key.substr(slash + 1);
      const TypeDesc* type = types::Find(last);
      // The last part of the key decides its meaning. "Panel/Title/MeshRenderer" changes the
      // fields of that component on the child Panel/Title, and "MeshRenderer" alone changes it on
      // this object. A key that ends in no component class names a child whose own fields are
      // changed. A child named like a component class is therefore taken for the component.
      if (type && type->makeObject && type->IsA(*types::Of<Component>())) {
        std::string path = slash == std::string::npos ? "" : key.substr(0, slash);
        SceneObject* target = path.empty() ? &object : object.Find(path);
        if (!target) context_.Fail("no child \"" + path + "\" to override");
        Component* component = FindComponentOf(*target, *type);
        if (!component) context_.Fail("\"" + path + "\" has no " + last);
        LoadFields(*component, *target, fields);
        continue;
      }
      SceneObject* target = object.Find(key);
      if (!target) context_.Fail("no child \"" + key + "\" to override");
      if (!fields.IsObject()) context_.Fail("expected the object's fields");
      for (const auto& [field, value] : fields.AsObject()) {
        LoadScope fieldScope(context_, field);
        if (field == "children") {
          // Adds to the children the target already has; it does not replace them.
          ReadChildren(*target, value);
        } else if (field == "components") {
          ReadComponents(*target, value);
        } else if (field == "name" || !ApplyObjectField(*target, field, value)) {
          // Renaming is refused even though ApplyObjectField could do it, because other override
          // keys and paths find the child by its name.
          context_.Fail("cannot override \"" + field + "\" of an object");
        }
      }
    }
  }

  // The first component in order that is of the class or derived from it, so a base class name
  // matches too.
  static Component* FindComponentOf(SceneObject& object, const TypeDesc& type) {
    for (const auto& component : object.Components()) {
      const TypeDesc* actual = types::OfObject(*component);
      if (actual && actual->IsA(type)) return component.get();
    }
    return nullptr;
  }

  LoadContext& context_;
  int depth_;

 public:
  // Entries nested in the same file share this builder, so "keep" on a child marks the whole top
  // object. BuildScene reads it after each one.
  bool keep_ = false;
};

// With ":N" it is that component or nothing, even if another would fit. Without it the found
// object itself is tried first, then its components in order, so a path to "Panel" can fill a
// field that wants a component on Panel.
Object* PickTarget(const LoadContext::Reference& reference, Object* found, int componentIndex) {
  auto* object = dynamic_cast<SceneObject*>(found);
  if (componentIndex >= 0) {
    if (!object || componentIndex >= static_cast<int>(object->Components().size())) return nullptr;
    Object* component = object->Components()[static_cast<std::size_t>(componentIndex)].get();
    return reference.accepts(component) ? component : nullptr;
  }
  if (reference.accepts(found)) return found;
  if (!object) return nullptr;
  for (const auto& component : object->Components()) {
    if (reference.accepts(component.get())) return component.get();
  }
  return nullptr;
}

void ResolveReferences(LoadContext& context, const std::vector<SceneObject*>& roots) {
  for (LoadContext::Reference& reference : context.TakeReferences()) {
    ObjectPathScope scope{dynamic_cast<SceneObject*>(reference.owner), dynamic_cast<SceneObject*>(reference.root),
                          &roots};
    int componentIndex = -1;
    Object* found = ResolveObjectPath(reference.path, scope, componentIndex);
    if (!found) throw LoadError(reference.where + ": no object at \"" + reference.path + "\"");
    Object* target = PickTarget(reference, found, componentIndex);
    if (!target) throw LoadError(reference.where + ": \"" + reference.path + "\" holds no " + reference.wanted);
    try {
      reference.assign(target);
    } catch (const std::invalid_argument& error) {
      // The setter's refusal becomes a LoadError that says where the reference was written.
      throw LoadError(reference.where + ": " + error.what());
    }
  }
}

std::vector<SceneObject*> RawRoots(const std::vector<std::unique_ptr<SceneObject>>& roots) {
  std::vector<SceneObject*> raw;
  for (const auto& root : roots) raw.push_back(root.get());
  return raw;
}

}  // namespace

std::vector<std::unique_ptr<SceneObject>> BuildScene(std::string_view name) {
  std::string file = "scenes/" + std::string(name) + ".json";
  Value scene = ReadContentJson(file);
  LoadContext context(file);
  if (!scene.IsObject()) context.Fail("a scene is an object with \"objects\"");
  for (const auto& [key, value] : scene.AsObject()) {
    // Unknown keys fail, so a misspelt field is noticed instead of being skipped.
    if (key != "objects" && key != "comment") context.Fail("a scene has no field \"" + key + "\"");
  }
  const Value& objects = scene["objects"];
  LoadScope scope(context, "objects");
  if (!objects.IsArray()) context.Fail("expected a list of objects");
  std::vector<std::unique_ptr<SceneObject>> roots;
  std::vector<bool> kept;
  for (std::size_t i = 0; i < objects.Size(); ++i) {
    LoadScope item(context, i);
    // A new builder for each entry keeps keep_ apart, while the shared context gathers the
    // references of all of them.
    TreeBuilder builder(context, 0);
    roots.push_back(builder.BuildEntry(objects[i]));
    kept.push_back(builder.keep_);
  }
  // Runs when all roots exist, so they can refer to each other in either direction. A bad path
  // throws here, before an object has been marked to be kept.
  ResolveReferences(context, RawRoots(roots));
  for (std::size_t i = 0; i < roots.size(); ++i) {
    if (kept[i]) World::Get().KeepAcrossLoads(*roots[i]);
  }
  return roots;
}

std::unique_ptr<SceneObject> BuildObject(const Value& entry, std::string_view file) {
  LoadContext context{std::string(file)};
  TreeBuilder builder(context, 0);
  std::unique_ptr<SceneObject> object = builder.BuildEntry(entry);
  // The new object is the one scene root in scope; other "/Name" paths are looked up among the
  // world's live roots.
  ResolveReferences(context, {object.get()});
  return object;
}

std::unique_ptr<SceneObject> BuildTemplate(std::string_view name) {
  Value entry = Value::MakeObject();
  // A bare entry that only names the template, so a template built alone passes the same depth
  // check and naming as a nested one.
  entry["template"] = std::string(name);
  return BuildObject(entry, "templates/" + std::string(name) + ".json");
}

bool LoadScene(std::string_view name) {
  try {
    // BuildScene finishes before ReplaceScene is entered, so a file that fails to load leaves the
    // current scene in place.
    World::Get().ReplaceScene(std::string(name), BuildScene(name));
    return true;
  } catch (const LoadError& error) {
    LogError("{}", error.what());
    return false;
  }
}

SceneObject& Instantiate(std::string_view templateName, SceneObject* parent) {
  // A LoadError is not caught here and reaches the caller, unlike in LoadScene.
  return World::Get().Attach(BuildTemplate(templateName), parent);
}

namespace {

Value SaveEntry(const SceneObject& object, SaveContext& context) {
  Value entry = Value::MakeObject();
  entry["name"] = object.Name();
  if (!object.ActiveSelf()) entry["active"] = false;
  entry["position"] = FieldCodec<glm::vec3>::Write(object.LocalPosition(), context);
  entry["rotation"] = FieldCodec<glm::quat>::Write(object.LocalRotation(), context);
  entry["scale"] = FieldCodec<glm::vec3>::Write(object.LocalScale(), context);
  Value components = Value::MakeArray();
  // Written in their order on the object, because ":N" references in the copy count on the same
  // positions.
  for (const auto& component : object.Components()) {
    const TypeDesc* type = types::OfObject(*component);
    if (!type) throw std::logic_error("cannot copy an unregistered component on " + object.Path());
    context.SetOwner(const_cast<SceneObject*>(&object));
    Value fields = type->SaveFields(type->fromObject(component.get()), context);
    fields.AsObject().insert(fields.AsObject().begin(), {"type", type->name});
    components.Append(std::move(fields));
  }
  entry["components"] = std::move(components);
  Value children = Value::MakeArray();
  for (const auto& child : object.Children()) children.Append(SaveEntry(*child, context));
  entry["children"] = std::move(children);
  return entry;
}

bool IsWithin(const SceneObject& object, const SceneObject& root) {
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (at == &root) return true;
  }
  return false;
}

}  // namespace

Value SaveTree(const SceneObject& root) {
  // Decides how each reference is written. A target inside the tree becomes a path from its top,
  // so the copy points at its own parts: component 1 of the first child is "^/@0:1". Child indices
  // are used because siblings may share a name. A target outside becomes an id such as "#5:1", so
  // the copy and the original refer to the same live object.
  SaveContext context([&root](Object* target, Object*) -> Value {
    auto* component = dynamic_cast<Component*>(target);
    SceneObject* object = component ? &component->Owner() : dynamic_cast<SceneObject*>(target);
    if (object && IsWithin(*object, root)) {
      std::string path = IndexPathFrom(root, *object);
      if (!component) return path;
      const auto& components = object->Components();
      for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == component) return path + ":" + std::to_string(i);
      }
    }
    return "#" + std::to_string(target->Id().index) + ":" + std::to_string(target->Id().generation);
  });
  return SaveEntry(root, context);
}

std::unique_ptr<SceneObject> CloneTree(const SceneObject& original) {
  // The second argument is no real file; it is the label that errors show for the copy.
  return BuildObject(SaveTree(original), "<copy of " + original.Path() + ">");
}

SceneObject& Clone(const SceneObject& original, SceneObject* parent) {
  return World::Get().Attach(CloneTree(original), parent);
}

// Ends the life of references from TemplateValue, so it must not run while a template is being
// built.
void ForgetTemplates() { TemplateCache().clear(); }

}  // namespace engine::scene
