#pragma once

#include <map>
#include <memory>

#include "framework/data/schema/base_object_definition.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

// The schema of a player profile: the framework's built-in stat and attributes and the game's own.
class UserPropertyDefinition : public BaseObjectDefinition {
 public:
  static constexpr const char* kVip = "Vip";
  static constexpr const char* kName = "Name";
  static constexpr const char* kUserId = "UserId";
  static constexpr const char* kLanguage = "Language";

  static void Reflect(engine::TypeInfo<UserPropertyDefinition>& type);

  // Seeds the built-in stat and attributes into a schema without stats; false, changing nothing, when it has any.
  bool Init();
};

// The user property schema, answering stat lookups by id for the whole game.
class UserPropertyAsset : public SingletonAsset<UserPropertyAsset> {
 public:
  static void Reflect(engine::TypeInfo<UserPropertyAsset>& type);

  // Remembers every answer, misses included: a stat added to the schema after its id missed stays unknown.
  std::shared_ptr<StatDefinition> FindStat(int statId);

  UserPropertyDefinition properties;
  // Not saved.
  std::map<int, std::shared_ptr<StatDefinition>> stats;
};

}  // namespace orvix
