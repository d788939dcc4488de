/*
 * Turns lists of calls in content files into bound method calls, runs them and writes them back.
 * ReadWiredCalls checks each entry and defers its target; once the target is found,
 * FindMethodOwner picks the object and method that the call keeps. Invoke then needs no lookup by
 * name: it passes the fixed argument if there is one, otherwise what the event supplies.
 */
#include "engine/scene/wired_event.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

std::any ArgumentOf(const Value& value) {
  // std::any gives back only the exact type stored, so the casts decide that numbers travel as int
  // and float. Kinds without a case become an empty any.
  switch (value.GetKind()) {
    case Value::Kind::Bool: return value.AsBool();
    case Value::Kind::Int: return static_cast<int>(value.AsInt());
    case Value::Kind::Float: return static_cast<float>(value.AsFloat());
    case Value::Kind::String: return value.AsString();
    default: return {};
  }
}

// The first component of the object (of the named class, when given) that has the method; else the object itself.
Object* FindMethodOwner(SceneObject& object, const std::string& methodName, const std::string& componentClass,
                        int arity, const MethodDesc*& method) {
  for (const auto& component : object.Components()) {
    const TypeDesc* type = types::OfObject(*component);
    // Only the name of the described type itself is compared, with no walk up its bases.
    if (!type || (!componentClass.empty() && type->name != componentClass)) continue;
    if ((method = type->FindMethod(methodName, arity))) return component.get();
  }
  // With a class named, the object is no fallback, so a wrong class name fails instead of binding
  // a method of the same name on the object.
  if (componentClass.empty()) {
    if (const TypeDesc* type = types::OfObject(object); type && (method = type->FindMethod(methodName, arity))) {
      return &object;
    }
  }
  return nullptr;
}

}  // namespace

void WiredCall::Invoke(std::span<const std::any> eventArguments) const {
  Object* object = target.Get();
  // A call whose target is gone or was not resolved does nothing.
  if (!object || !method) return;
  const TypeDesc* type = types::OfObject(*object);
  // The method expects a pointer to its own type, which need not be the same address as the Object
  // base.
  void* self = type->fromObject(object);
  if (argument) {
    // Kept in a local because the span only views it and it must live through the call.
    std::any fixed = ArgumentOf(*argument);
    method->invoke(self, std::span<const std::any>(&fixed, 1));
  } else if (method->arity == 0) {
    // The event's arguments are dropped here, so a method without parameters can be wired to an
    // event that has some.
    method->invoke(self, {});
  } else {
    method->invoke(self, eventArguments);
  }
}

void WiredCall::InvokeGuarded(std::span<const std::any> eventArguments) const {
  try {
    Invoke(eventArguments);
  } catch (const std::exception& error) {
    LogError("The call {} on \"{}\" failed: {}", method ? method->name : "?", description, error.what());
  }
}

void ReadWiredCalls(const Value& value, std::vector<WiredCall>& out, LoadContext& context) {
  if (!value.IsArray()) context.Fail("expected a list of calls");
  // A second read (a template's override) replaces the calls, and the targets still pending for the old ones.
  context.ForgetReferencesInto(&out, sizeof(out));
  out.clear();
  out.reserve(value.Size());
  for (std::size_t i = 0; i < value.Size(); ++i) {
    LoadScope scope(context, i);
    const Value& entry = value[i];
    if (!entry.IsObject()) context.Fail("expected {\"target\": ..., \"method\": ...}");
    // Unknown keys are refused so that a misspelt "argument" is reported, not silently ignored.
    for (const auto& [key, member] : entry.AsObject()) {
      if (key != "target" && key != "method" && key != "argument" && key != "component") {
        context.Fail("a call has no field \"" + key + "\"");
      }
    }
    if (!entry["target"].IsString() || !entry["method"].IsString()) context.Fail("a call needs a target and a method");
    WiredCall& call = out.emplace_back();
    if (const Value* argument = entry.Find("argument")) call.argument = *argument;
    std::string methodName = entry["method"].AsString();
    std::string componentClass = entry["component"].IsString() ? entry["component"].AsString() : "";
    call.description = entry["target"].AsString();
    // The callback runs after this loop has moved on, so it keeps the vector's address and an
    // index, not a reference to the element. The vector itself must stay where it is until
    // references are resolved.
    std::size_t index = out.size() - 1;
    std::vector<WiredCall>* calls = &out;
    // A fixed argument picks the one-argument form of a method that also comes without one.
    int arity = call.argument ? 1 : 0;
    context.DeferReference(
        {entry["target"].AsString(), nullptr, nullptr, [](Object* o) { return dynamic_cast<SceneObject*>(o); },
         [calls, index, methodName, componentClass, arity](Object* found) {
           WiredCall& wired = (*calls)[index];
           Object* owner =
               FindMethodOwner(*static_cast<SceneObject*>(found), methodName, componentClass, arity, wired.method);
           if (!owner) throw std::invalid_argument("no method \"" + methodName + "\" on \"" + wired.description + "\"");
           wired.target = Handle<Object>(owner);
         },
         "", "object", calls});
  }
}

Value WriteWiredCalls(const std::vector<WiredCall>& calls, SaveContext& context) {
  Value out = Value::MakeArray();
  for (const WiredCall& call : calls) {
    Object* target = call.target.Get();
    // Calls without a live target or a method are left out, so the saved list can be shorter than
    // the one in memory.
    if (!target || !call.method) continue;
    Value entry = Value::MakeObject();
    // A component is saved as its owner plus its class name, because reading resolves "target" to
    // a scene object and then searches its components.
    auto* component = dynamic_cast<Component*>(target);
    entry["target"] = context.WriteReference(component ? static_cast<Object*>(&component->Owner()) : target);
    entry["method"] = call.method->name;
    if (component) entry["component"] = types::OfObject(*component)->name;
    if (call.argument) entry["argument"] = *call.argument;
    out.Append(std::move(entry));
  }
  return out;
}

}  // namespace engine
