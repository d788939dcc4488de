#include "framework/foundation/platform/android_util.h"

#include <cstdint>
#include <stdexcept>

#include "engine/device/plugin_bridge.h"

namespace orvix::AndroidUtil {
namespace {

engine::Value ToBridgeArgument(const std::any& argument, std::size_t index) {
  if (const auto* text = std::any_cast<std::string>(&argument)) return *text;
  if (const auto* text = std::any_cast<const char*>(&argument)) return *text ? engine::Value(*text) : engine::Value();
  if (const auto* flag = std::any_cast<bool>(&argument)) return *flag;
  if (const auto* number = std::any_cast<int>(&argument)) return *number;
  if (const auto* number = std::any_cast<std::int64_t>(&argument)) return *number;
  if (const auto* number = std::any_cast<double>(&argument)) return *number;
  if (const auto* value = std::any_cast<engine::Value>(&argument)) return *value;
  std::string why = !argument.has_value() ? "is missing"
                    : std::any_cast<std::vector<std::string>>(&argument) != nullptr
                        ? "is a list of texts not made a string array"
                        : "has a type the bridge does not take";
  throw std::invalid_argument("plug-in call: argument " + std::to_string(index) + " " + why);
}

engine::NativeArguments ToBridgeArguments(const CallArguments& args) {
  engine::NativeArguments converted;
  converted.reserve(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) converted.push_back(ToBridgeArgument(args[i], i));
  return converted;
}

}  // namespace

void CallJavaStaticMethod(std::string_view className, std::string_view method, CallArguments& args) {
  for (std::any& argument : args) {
    if (const auto* texts = std::any_cast<std::vector<std::string>>(&argument)) argument = JavaArrayFromTexts(*texts);
  }
  engine::CallNativeStatic(className, method, ToBridgeArguments(args));
}

engine::Value JavaArrayFromTexts(const std::vector<std::string>& texts) {
  engine::Value array = engine::Value::MakeArray();
  for (const std::string& text : texts) array.Append(text);
  return array;
}

engine::Value detail::CallStatic(std::string_view className, std::string_view method, const CallArguments& args) {
  return engine::CallNativeStatic(className, method, ToBridgeArguments(args));
}

}  // namespace orvix::AndroidUtil
