#include "framework/data/singleton_asset.h"

#include <set>

#include "engine/assets/content_files.h"
#include "engine/core/load_context.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/value.h"

namespace orvix {
namespace {

// Classes whose broken file has been reported, so that a lookup each frame does not repeat the message.
std::set<std::string>& ReportedBroken() {
  static engine::ProcessState<std::set<std::string>> reported;
  return reported.Get();
}

engine::Value ParseAssetJson(const std::string& text, const std::string& path) {
  engine::Value value;
  try {
    value = engine::ParseJson(text);
  } catch (const engine::JsonError& error) {
    throw engine::LoadError(path + ": " + error.what());
  }
  if (!value.IsObject()) throw engine::LoadError(path + ": a designer asset is a JSON object");
  return value;
}

}  // namespace

bool ReadAssetFile(const engine::TypeDesc& type, void* asset) {
  std::string path = "GameAssets/" + type.name + ".json";
  std::optional<std::string> text = engine::content::ReadText(path);
  if (!text) return false;
  try {
    engine::Value value = ParseAssetJson(*text, path);
    if (const engine::Value* named = value.Find("type")) {
      if (!named->IsString() || named->AsString() != type.name) return false;
      std::erase_if(value.AsObject(), [](const engine::Value::Member& member) { return member.first == "type"; });
    }
    engine::LoadContext context(path);
    type.LoadFields(asset, value, context);
  } catch (const std::exception& error) {
    if (ReportedBroken().insert(type.name).second) engine::LogError("{}", error.what());
    return false;
  }
  ReportedBroken().erase(type.name);
  return true;
}

}  // namespace orvix
