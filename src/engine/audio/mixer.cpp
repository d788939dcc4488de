/*
 * Keeps the groups in a vector whose indexes serve as their ids, with one map for group names and
 * one for parameter names leading to them. Setting a level through either name writes the same
 * field and raises the revision. Combined gains are not stored: GainOf multiplies them afresh
 * along the parent links. A parent must exist before its child, so parent indexes are always
 * smaller and that walk ends.
 */
#include "engine/audio/mixer.h"

#include <fmt/format.h>

#include "engine/audio/audio_error.h"
#include "engine/audio/decibels.h"

namespace engine {

Mixer::Mixer() {
  // The master is index 0 and keeps the parent -1, which is what stops the walk in GainOf.
  groups_.push_back(Group{std::string(kMasterGroup)});
  groupsByName_.emplace(kMasterGroup, 0);
}

void Mixer::AddGroup(std::string name, std::string_view parent) {
  if (groupsByName_.contains(name)) throw AudioError(fmt::format("The mixer group {} exists already", name));
  std::optional<int> parentIndex = FindGroup(parent);
  if (!parentIndex) throw AudioError(fmt::format("The mixer group {} has an unknown parent {}", name, parent));
  // The size before the push is the new group's index, so this comes first; it also copies the
  // name before the next line moves it away.
  groupsByName_.emplace(name, static_cast<int>(groups_.size()));
  groups_.push_back(Group{std::move(name), *parentIndex});
  ++revision_;
}

bool Mixer::SetGroupVolume(std::string_view group, float decibels) {
  std::optional<int> index = FindGroup(group);
  if (!index) return false;
  // The level is stored as given and read back unchanged; the limits apply only when
  // DecibelsToGain converts it.
  groups_[*index].decibels = decibels;
  ++revision_;
  return true;
}

std::optional<float> Mixer::GroupVolume(std::string_view group) const {
  std::optional<int> index = FindGroup(group);
  if (!index) return std::nullopt;
  return groups_[*index].decibels;
}

float Mixer::Gain(std::string_view group) const {
  std::optional<int> index = FindGroup(group);
  return index ? GainOf(*index) : 0.f;
}

void Mixer::ExposeParameter(std::string name, std::string_view group) {
  std::optional<int> index = FindGroup(group);
  if (!index) throw AudioError(fmt::format("The mixer parameter {} names an unknown group {}", name, group));
  if (parameters_.contains(name)) throw AudioError(fmt::format("The mixer parameter {} is exposed already", name));
  // No level changes here, so the revision stays as it is.
  parameters_.emplace(std::move(name), *index);
}

bool Mixer::SetParameter(std::string_view name, float decibels) {
  auto found = parameters_.find(name);
  if (found == parameters_.end()) return false;
  groups_[found->second].decibels = decibels;
  ++revision_;
  return true;
}

std::optional<float> Mixer::Parameter(std::string_view name) const {
  auto found = parameters_.find(name);
  if (found == parameters_.end()) return std::nullopt;
  return groups_[found->second].decibels;
}

std::optional<int> Mixer::FindGroup(std::string_view name) const {
  auto found = groupsByName_.find(name);
  if (found == groupsByName_.end()) return std::nullopt;
  return found->second;
}

float Mixer::GainOf(int group) const {
  if (group < 0 || group >= static_cast<int>(groups_.size())) return 0.f;
  float gain = 1.f;
  // A group at -20 dB under a master at -20 dB gives 0.1 * 0.1 = 0.01. One group that is off
  // anywhere on the path makes the whole product 0.
  for (int index = group; index >= 0; index = groups_[index].parent) gain *= DecibelsToGain(groups_[index].decibels);
  return gain;
}

}  // namespace engine
