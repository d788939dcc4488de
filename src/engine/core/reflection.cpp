/*
 * Holds the table of registered classes and uses it to load, save, create and call objects by
 * name. Registration stores a TypeDesc through types::Add, and later lookups by name or C++ type
 * reach that same entry. A polymorphic record gets its class from the JSON, is made empty and is
 * then filled by LoadFields, while InvokeMethod starts from the object's dynamic type. The table
 * has no lock. The Euler angle conversions at the end stand apart from it.
 */
#include "engine/core/reflection.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include <map>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

// Each TypeDesc sits behind a unique_ptr so that its address survives growth of the vector: both
// maps and the base links hold raw pointers to it.
struct TypeTable {
  std::vector<std::unique_ptr<TypeDesc>> types;
  std::map<std::string, TypeDesc*, std::less<>> byName;
  std::unordered_map<std::type_index, TypeDesc*> byType;
};

TypeTable& Table() {
  static TypeTable table;
  return table;
}

}  // namespace

const FieldDesc* TypeDesc::FindField(std::string_view fieldName) const {
  for (const FieldDesc& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

const MethodDesc* TypeDesc::FindMethod(std::string_view methodName) const {
  for (const MethodDesc& method : methods) {
    if (method.name == methodName) return &method;
  }
  return nullptr;
}

// If a class has Fire with 1 and with 2 arguments, asking for 3 returns the first one listed; its
// invoke then reports the wrong count instead of a missing method.
const MethodDesc* TypeDesc::FindMethod(std::string_view methodName, int arity) const {
  for (const MethodDesc& method : methods) {
    if (method.name == methodName && method.arity == arity) return &method;
  }
  return FindMethod(methodName);
}

bool TypeDesc::IsA(const TypeDesc& other) const {
  for (const TypeDesc* desc = this; desc; desc = desc->base) {
    if (desc == &other) return true;
  }
  return false;
}

// Walks the members of the JSON, not the fields, so a field absent from the JSON keeps the value
// the object already had.
void TypeDesc::LoadFields(void* object, const Value& value, LoadContext& context) const {
  if (!value.IsObject()) context.Fail("expected an object of " + name);
  for (const auto& [key, member] : value.AsObject()) {
    const FieldDesc* field = FindField(key);
    if (!field) {
      // The class name of a polymorphic record passes even in strict contexts, unless the class
      // has a field of that name, which is then loaded normally.
      if (key == "type") continue;
      if (context.Strict()) context.Fail(name + " has no field \"" + key + "\"");
      continue;
    }
    LoadScope scope(context, key);
    try {
      field->load(object, member, context);
    } catch (const std::invalid_argument& refused) {
      // A setter that refuses a value names the fault; the file and the place come from here.
      context.Fail(refused.what());
    }
  }
  if (afterLoad) afterLoad(object);
}

Value TypeDesc::SaveFields(const void* object, SaveContext& context) const {
  // Gathering for a save may tidy the record's own state; the record stays the same one.
  if (beforeSave) beforeSave(const_cast<void*>(object));
  Value out = Value::MakeObject();
  for (const FieldDesc& field : fields) out[field.name] = field.save(object, context);
  return out;
}

namespace types {

const TypeDesc* Find(std::string_view name) {
  auto it = Table().byName.find(name);
  return it == Table().byName.end() ? nullptr : it->second;
}

const TypeDesc* Find(std::type_index type) {
  auto it = Table().byType.find(type);
  return it == Table().byType.end() ? nullptr : it->second;
}

// Matches the exact dynamic class: an unregistered subclass gives nullptr even when its base is
// registered.
const TypeDesc* OfObject(const Object& object) { return Find(std::type_index(typeid(object))); }

TypeDesc& Add(std::string_view name, std::type_index type) {
  TypeTable& table = Table();
  if (table.byName.contains(name)) throw std::logic_error("two classes registered as " + std::string(name));
  auto desc = std::make_unique<TypeDesc>();
  desc->name = std::string(name);
  desc->type = type;
  TypeDesc* raw = desc.get();
  table.types.push_back(std::move(desc));
  table.byName.emplace(raw->name, raw);
  table.byType.emplace(type, raw);
  return *raw;
}

std::vector<const TypeDesc*> All() {
  std::vector<const TypeDesc*> all;
  for (const auto& desc : Table().types) all.push_back(desc.get());
  return all;
}

}  // namespace types

std::shared_ptr<void> ReadPolymorphicRecord(const Value& value, const TypeDesc& base, LoadContext& context,
                                            const TypeDesc*& madeType) {
  if (!value.IsObject()) context.Fail("expected an object of " + base.name);
  const TypeDesc* type = &base;
  if (const Value* named = value.Find("type")) {
    if (!named->IsString()) context.Fail("\"type\" must be a class name");
    type = types::Find(named->AsString());
    if (!type) context.Fail("unknown class \"" + named->AsString() + "\"");
    if (!type->IsA(base)) context.Fail(type->name + " is not a kind of " + base.name);
  }
  // Register leaves makeRecord empty for abstract classes and those without a default constructor,
  // so an abstract base loads only when "type" names a concrete subclass.
  if (!type->makeRecord) context.Fail("cannot make a " + type->name);
  std::shared_ptr<void> record = type->makeRecord();
  type->LoadFields(record.get(), value, context);
  madeType = type;
  return record;
}

std::any InvokeMethod(Object& object, std::string_view name, std::span<const std::any> arguments) {
  const TypeDesc* type = types::OfObject(object);
  if (!type) throw std::invalid_argument("the class of this object is not registered");
  const MethodDesc* method = type->FindMethod(name, static_cast<int>(arguments.size()));
  if (!method) throw std::invalid_argument(type->name + " has no method " + std::string(name));
  // The stored functions cast from void* straight to the registered class, so the Object pointer
  // must be adjusted first; under multiple inheritance the addresses can differ.
  return method->invoke(type->fromObject(&object), arguments);
}

glm::quat EulerDegreesToQuat(glm::vec3 degrees) {
  glm::vec3 r = glm::radians(degrees);
  // A vector is turned about Z first, then X, then Y; QuatToEulerDegrees must extract in the same
  // order.
  return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 QuatToEulerDegrees(glm::quat rotation) {
  float y = 0, x = 0, z = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), y, x, z);
  glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (degrees[i] < 0) degrees[i] += 360.f;
    // Snaps rounding noise near a full turn to 0: -0.00005 was just raised to 359.99995 and
    // becomes 0, while -90 stays at 270.
    if (std::abs(degrees[i] - 360.f) < 1e-3f || std::abs(degrees[i]) < 1e-4f) degrees[i] = 0;
  }
  return degrees;
}

}  // namespace engine
