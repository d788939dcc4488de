#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A tree of named groups under the master group. Each group has a level in decibels; a voice sounds at the product
// of the gains from its group up to the master. Game code reaches the levels through exposed parameter names, so a
// settings screen can say "sfxVolume" without knowing the tree.
class Mixer {
 public:
  static constexpr std::string_view kMasterGroup = "Master";

  Mixer();

  // Throws AudioError when the name is taken or the parent is unknown.
  void AddGroup(std::string name, std::string_view parent = kMasterGroup);
  bool HasGroup(std::string_view name) const { return FindGroup(name).has_value(); }

  // Levels in decibels. Setting an unknown group does nothing and reports false; reading one gives nullopt.
  bool SetGroupVolume(std::string_view group, float decibels);
  std::optional<float> GroupVolume(std::string_view group) const;
  // The linear gain of a group, multiplied down from the master; 0 for an unknown group.
  float Gain(std::string_view group) const;

  // Makes a group's level reachable by a parameter name; several names may reach one group. Throws AudioError for an
  // unknown group or a name already exposed.
  void ExposeParameter(std::string name, std::string_view group);
  bool HasParameter(std::string_view name) const { return parameters_.contains(name); }
  bool SetParameter(std::string_view name, float decibels);
  std::optional<float> Parameter(std::string_view name) const;

  // For the voices, which keep a group by index: groups are never removed, so an index stays valid.
  std::optional<int> FindGroup(std::string_view name) const;
  float GainOf(int group) const;
  // Goes up whenever any level changes, so players can tell when to refresh their gains.
  std::uint64_t Revision() const { return revision_; }

 private:
  struct Group {
    std::string name;
    int parent = -1;
    float decibels = 0.f;
  };

  std::vector<Group> groups_;
  std::map<std::string, int, std::less<>> groupsByName_;
  std::map<std::string, int, std::less<>> parameters_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine
