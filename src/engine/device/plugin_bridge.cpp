/*
 * Connects scripts to registered native classes in both directions. Calls look up a class and
 * method by name and return the answer directly; messages go the other way, to a method of a
 * component on an active root object. Delivery happens on the main thread, so messages from other
 * threads are posted there first. While a native method runs its name is kept in the shared state,
 * and a message sent from inside it on the main thread is put off for some frames.
 */
#include "engine/device/plugin_bridge.h"

#include <algorithm>
#include <any>
#include <memory>
#include <span>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Bridge {
  std::map<std::string, std::unique_ptr<NativeClass>, std::less<>> classes;
  // The call being made, while a native method runs: an answer sent from inside it is a stand-in's fault.
  std::string callInProgress;
};

Bridge& State() {
  static Bridge bridge;
  return bridge;
}

// The fewest frames a delayed message waits; SendMessageLater raises smaller requests to this.
constexpr int kMinimumAnswerFrames = 2;

// Looks at root objects only, not their children, and takes the first active one when names
// repeat.
SceneObject* FindActiveRoot(std::string_view name) {
  for (const auto& root : World::Get().Roots()) {
    if (root->Name() == name && root->ActiveInHierarchy()) return root.get();
  }
  return nullptr;
}

struct MethodTarget {
  const MethodDesc* method = nullptr;
  void* self = nullptr;
};

MethodTarget FindMethodTarget(const SceneObject& object, std::string_view methodName) {
  for (const auto& component : object.Components()) {
    const TypeDesc* type = types::OfObject(*component);
    if (!type) continue;
    const MethodDesc* method = type->FindMethod(methodName);
    // A method with more than one parameter is passed over, and the search goes on with the next
    // component.
    if (method && method->arity <= 1) return {method, type->fromObject(component.get())};
  }
  return {};
}

void Deliver(const std::string& objectName, const std::string& methodName, const std::string& text) {
  SceneObject* object = FindActiveRoot(objectName);
  if (!object) {
    LogError("Message {} to \"{}\": no active object of that name", methodName, objectName);
    return;
  }
  MethodTarget target = FindMethodTarget(*object, methodName);
  if (!target.method) {
    LogError("Message {} to \"{}\": none of its components has that method", methodName, objectName);
    return;
  }
  std::any argument = text;
  // The span has the method's arity as its length, so a method without parameters gets no
  // arguments and the text is dropped.
  std::span<const std::any> arguments(&argument, static_cast<std::size_t>(target.method->arity));
  try {
    target.method->invoke(target.self, arguments);
  } catch (const std::exception& error) {
    LogError("Message {} to \"{}\" failed: {}", methodName, objectName, error.what());
  }
}

// The strings are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
Task<void> DeliverAfterFrames(std::string objectName, std::string methodName, std::string text, int frames) {
  for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
  Deliver(objectName, methodName, text);
}

}  // namespace

NativeClass& NativeClass::Method(std::string name, NativeMethod method) {
  methods_[std::move(name)] = std::move(method);
  return *this;
}

const NativeMethod* NativeClass::FindMethod(std::string_view name) const {
  auto found = methods_.find(name);
  return found == methods_.end() ? nullptr : &found->second;
}

NativeClass& RegisterNativeClass(std::string className) {
  auto& slot = State().classes[std::move(className)];
  // Registering a name again destroys the earlier class with its methods, so references to it must
  // not be kept.
  slot = std::make_unique<NativeClass>();
  return *slot;
}

Value CallNativeStatic(std::string_view className, std::string_view methodName, const NativeArguments& arguments) {
  Bridge& bridge = State();
  auto found = bridge.classes.find(className);
  if (found == bridge.classes.end()) {
    LogError("Native call {}.{}: no such class", className, methodName);
    return {};
  }
  const NativeMethod* method = found->second->FindMethod(methodName);
  if (!method) {
    LogError("Native call {}.{}: the class has no such method", className, methodName);
    return {};
  }
  // Copied: the method may register classes and so replace this one.
  NativeMethod call = *method;
  // The outer name is saved because native calls can nest; when the inner one ends, by return or
  // by exception, the outer call is again the one in progress.
  std::string outer = std::exchange(bridge.callInProgress, fmt::format("{}.{}", className, methodName));
  try {
    Value answer = call(arguments);
    bridge.callInProgress = std::move(outer);
    return answer;
  } catch (...) {
    bridge.callInProgress = std::move(outer);
    throw;
  }
}

void ForgetNativeClasses() { State().classes.clear(); }

void SendMessageToObject(std::string objectName, std::string methodName, std::string text) {
  // Checked before the shared state is read, as that state has no lock.
  if (!IsMainThread()) {
    PostToMainThread([objectName = std::move(objectName), methodName = std::move(methodName), text = std::move(text)] {
      Deliver(objectName, methodName, text);
    });
    return;
  }
  const std::string& call = State().callInProgress;
  if (!call.empty()) {
    LogError("{} answered inside the call with message {} to \"{}\"; it is delivered later", call, methodName,
             objectName);
    SendMessageLater(std::move(objectName), std::move(methodName), std::move(text));
    return;
  }
  Deliver(objectName, methodName, text);
}

void SendMessageLater(std::string objectName, std::string methodName, std::string text, int frames) {
  if (!IsMainThread()) {
    PostToMainThread([objectName = std::move(objectName), methodName = std::move(methodName), text = std::move(text),
                      frames]() mutable {
      // Called again on the main thread, so the frames are counted from there and not from the
      // moment of posting.
      SendMessageLater(std::move(objectName), std::move(methodName), std::move(text), frames);
    });
    return;
  }
  // The task lives on by itself until it has delivered.
  DeliverAfterFrames(std::move(objectName), std::move(methodName), std::move(text),
                     std::max(frames, kMinimumAnswerFrames));
}

}  // namespace engine
