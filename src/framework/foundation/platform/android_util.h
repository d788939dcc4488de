#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace orvix::AndroidUtil {

// Arguments of a static call to the app's native plug-in: std::string, const char*, bool, int, std::int64_t,
// double, engine::Value, or std::vector<std::string> for a list of texts.
using CallArguments = std::vector<std::any>;

// Calls a static method of a plug-in class through the engine's plug-in bridge. Lists of texts are first turned
// into the bridge's string arrays, in the caller's array too. An empty or unsupported argument throws
// std::invalid_argument; what the bridge or the plug-in throws reaches the caller.
void CallJavaStaticMethod(std::string_view className, std::string_view method, CallArguments& args);

// The same, with the plug-in's answer. The arguments go as they are: a list of texts not yet turned into a string
// array is refused with std::invalid_argument, as the bridge would refuse it. An answer of another kind throws
// engine::ValueError.
template <typename T>
T CallJavaStaticMethod(std::string_view className, std::string_view method, const CallArguments& args);

// The bridge's string array of the texts, in order.
engine::Value JavaArrayFromTexts(const std::vector<std::string>& texts);

namespace detail {
engine::Value CallStatic(std::string_view className, std::string_view method, const CallArguments& args);
}

template <typename T>
T CallJavaStaticMethod(std::string_view className, std::string_view method, const CallArguments& args) {
  engine::Value answer = detail::CallStatic(className, method, args);
  if constexpr (std::is_same_v<T, bool>) {
    return answer.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(answer.AsInt());
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(answer.AsFloat());
  } else if constexpr (std::is_same_v<T, std::string>) {
    return answer.AsString();
  } else {
    static_assert(std::is_same_v<T, engine::Value>, "the bridge answers with a switch, a number, a text or a Value");
    return answer;
  }
}

}  // namespace orvix::AndroidUtil
