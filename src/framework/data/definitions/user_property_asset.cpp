/*
 * Seeds the player profile schema with its built-in stat and attributes, and answers stat lookups
 * through a cache keyed by id. Seeding has to come before the first lookup of a built-in stat,
 * because the cache keeps misses too.
 */
#include "framework/data/definitions/user_property_asset.h"

namespace orvix {
namespace {

std::shared_ptr<AttributeDefinition> BuiltInText(const char* name) {
  auto attribute = std::make_shared<AttributeDefinition>(name, AttributeType::String);
  attribute->displayName = name;
  attribute->deletable = false;
  return attribute;
}

}  // namespace

void UserPropertyDefinition::Reflect(engine::TypeInfo<UserPropertyDefinition>& type) {
  type.Base<BaseObjectDefinition>();
}

bool UserPropertyDefinition::Init() {
  // Stats alone decide: attributes already present in a schema without stats stay, and the
  // built-in ones are appended after them.
  if (!stats.empty()) return false;
  auto vip = std::make_shared<StatDefinition>(kVip);
  vip->displayName = kVip;
  vip->type = StatValueType::Int;
  vip->initValue = StatValue(0);
  vip->safe = true;
  vip->deletable = false;
  stats.push_back(vip);

  auto userId = BuiltInText(kUserId);
  userId->sync = false;
  auto language = BuiltInText(kLanguage);
  language->initValue = AttributeValue("English");
  attributes.push_back(userId);
  attributes.push_back(BuiltInText(kName));
  attributes.push_back(language);
  DoDeserialize();
  return true;
}

void UserPropertyAsset::Reflect(engine::TypeInfo<UserPropertyAsset>& type) {
  type.Field("properties", &UserPropertyAsset::properties);
}

std::shared_ptr<StatDefinition> UserPropertyAsset::FindStat(int statId) {
  // try_emplace adds a null entry for a new id and leaves an existing one alone, so the schema is
  // searched once per id.
  auto [entry, added] = stats.try_emplace(statId);
  if (added) entry->second = properties.FindStat(statId);
  return entry->second;
}

}  // namespace orvix
