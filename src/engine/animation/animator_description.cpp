/*
 * Samples keyed tracks, looks up states and parameters by name, and loads animator files through a
 * cache that lasts as long as the process. Load asks the cache first, and a description enters it
 * only after its file was read, parsed and checked, so a failed load is tried again next time. The
 * cache has no lock, so its callers must share one thread.
 */
#include "engine/animation/animator_description.h"

#include <algorithm>
#include <map>

#include "engine/assets/content_files.h"
#include "engine/core/load_context.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const AnimatorDescription>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorDescription>, std::less<>> cache;
  return cache;
}

}  // namespace

glm::vec3 AnimationTrack::Sample(float time) const {
  if (keys.empty()) return glm::vec3(0);
  // Finds the first key later than time. With keys at 0 and 0.5, a time of 0.25 falls between them
  // and gives t = 0.5.
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const Key& before = *(after - 1);
  // Flags hold until the next key.
  if (property == Property::Active) return before.value;
  float span = after->time - before.time;
  float t = span > 0 ? (time - before.time) / span : 1.f;
  return before.value + (after->value - before.value) * EvaluateEase(ease, t);
}

int AnimatorDescription::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorDescription::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<const AnimatorDescription> AnimatorDescription::Load(std::string_view name) {
  auto& cache = Cache();
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  std::string file = "animators/" + std::string(name) + ".json";
  std::optional<std::string> text = content::ReadText(file);
  if (!text) throw LoadError(file + ": no such content file");
  Value value;
  try {
    value = ParseJson(*text);
  } catch (const JsonError& error) {
    throw LoadError(file + ": " + error.what());
  }
  LoadContext context(file);
  auto description = std::make_shared<const AnimatorDescription>(Parse(value, context));
  cache.emplace(std::string(name), description);
  return description;
}

// Holders of a description keep theirs through the shared pointer; only the next Load reads the
// file again.
void ForgetAnimatorDescriptions() { Cache().clear(); }

}  // namespace engine
