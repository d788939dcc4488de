#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {

// The bridge to native plug-ins. On a phone, the game calls static methods of the plug-in's classes by name, and
// the plug-in answers later by messages to named scene objects. Here the classes are our own desktop stand-ins,
// registered by name, and the answers are the same messages.

// Arguments of a static call: texts, whole numbers, switches and lists of texts.
using NativeArguments = std::vector<Value>;
using NativeMethod = std::function<Value(const NativeArguments& arguments)>;

// The static methods of one native class.
class NativeClass {
 public:
  NativeClass& Method(std::string name, NativeMethod method);
  const NativeMethod* FindMethod(std::string_view name) const;

 private:
  std::map<std::string, NativeMethod, std::less<>> methods_;
};

// Registers a class under its full name ("com.example.Helper"), replacing one of that name.
NativeClass& RegisterNativeClass(std::string className);
// Calls a static method. An unknown class or method is logged as an error and gives null; what the method throws
// reaches the caller, as a failure of the plug-in would. A method answers by SendMessageLater, never inside the call.
Value CallNativeStatic(std::string_view className, std::string_view methodName, const NativeArguments& arguments = {});
void ForgetNativeClasses();

// Calls a method by name on the first component, in order, of the active root object of that name that has one,
// passing the text (a method without parameters gets none). Disabled components are called too. From another
// thread the message goes to the main thread and is delivered by the frame loop's posted work. A missing object or
// method, or a handler that throws, is logged as an error.
void SendMessageToObject(std::string objectName, std::string methodName, std::string text);
// The same message, delivered on the main thread after `frames` frames, at least two: how stand-ins answer.
void SendMessageLater(std::string objectName, std::string methodName, std::string text, int frames = 2);

}  // namespace engine
