#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection.h"

namespace orvix {

// Ids that tell the designer tools which list of records a field picks from. At run time each is its main id: it
// converts to and from int, and made from an int it has no parent (-1). A field that has chosen nothing holds -1.

// Names a currency definition.
struct CurrencyId {
  static void Reflect(engine::TypeInfo<CurrencyId>& type);

  CurrencyId() = default;
  CurrencyId(int n) : id(n) {}         // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names an item definition.
struct ItemDefinitionId {
  static void Reflect(engine::TypeInfo<ItemDefinitionId>& type);

  ItemDefinitionId() = default;
  ItemDefinitionId(int n) : id(n) {}   // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names an item record; the parent names its item definition, for the designer's two-level picker.
struct ItemId {
  static void Reflect(engine::TypeInfo<ItemId>& type);

  ItemId() = default;
  ItemId(int n) : id(n) {}             // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int definitionId = -1;
  int id = 0;
};

// Names a random item table.
struct ItemRandomId {
  static void Reflect(engine::TypeInfo<ItemRandomId>& type);

  ItemRandomId() = default;
  ItemRandomId(int n) : id(n) {}       // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names a quest group.
struct QuestGroupId {
  static void Reflect(engine::TypeInfo<QuestGroupId>& type);

  QuestGroupId() = default;
  QuestGroupId(int n) : groupId(n) {}       // NOLINT: a typed id is written as its int
  operator int() const { return groupId; }  // NOLINT
  std::string ToString() const { return std::to_string(groupId); }

  int groupId = 0;
};

// Names a quest; the parent names its quest group, for the designer's two-level picker.
struct QuestId {
  static void Reflect(engine::TypeInfo<QuestId>& type);

  QuestId() = default;
  QuestId(int n) : id(n) {}            // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int groupId = -1;
  int id = 0;
};

// Names a game action definition.
struct ActionId {
  static void Reflect(engine::TypeInfo<ActionId>& type);

  ActionId() = default;
  ActionId(int n) : id(n) {}           // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names an achievement group.
struct AchievementGroupId {
  static void Reflect(engine::TypeInfo<AchievementGroupId>& type);

  AchievementGroupId() = default;
  AchievementGroupId(int n) : groupId(n) {}  // NOLINT: a typed id is written as its int
  operator int() const { return groupId; }   // NOLINT
  std::string ToString() const { return std::to_string(groupId); }

  int groupId = 0;
};

// Names an achievement; the parent names its achievement group, for the designer's two-level picker.
struct AchievementId {
  static void Reflect(engine::TypeInfo<AchievementId>& type);

  AchievementId() = default;
  AchievementId(int n) : id(n) {}      // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int groupId = -1;
  int id = 0;
};

// Names a shop.
struct ShopId {
  static void Reflect(engine::TypeInfo<ShopId>& type);

  ShopId() = default;
  ShopId(int n) : id(n) {}             // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names a chest definition.
struct ChestId {
  static void Reflect(engine::TypeInfo<ChestId>& type);

  ChestId() = default;
  ChestId(int n) : id(n) {}            // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names an in-store package group.
struct IAPGroupId {
  static void Reflect(engine::TypeInfo<IAPGroupId>& type);

  IAPGroupId() = default;
  IAPGroupId(int n) : id(n) {}         // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names a location definition.
struct LocationId {
  static void Reflect(engine::TypeInfo<LocationId>& type);

  LocationId() = default;
  LocationId(int n) : id(n) {}         // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names a navigation entry.
struct NavigationId {
  static void Reflect(engine::TypeInfo<NavigationId>& type);

  NavigationId() = default;
  NavigationId(int n) : id(n) {}       // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names a navigation path.
struct NavigationPathId {
  static void Reflect(engine::TypeInfo<NavigationPathId>& type);

  NavigationPathId() = default;
  NavigationPathId(int n) : id(n) {}   // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names a stat of the user property schema.
struct UserStatId {
  static void Reflect(engine::TypeInfo<UserStatId>& type);

  UserStatId() = default;
  UserStatId(int n) : id(n) {}         // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names an attribute of the user property schema.
struct UserAttributeId {
  static void Reflect(engine::TypeInfo<UserAttributeId>& type);

  UserAttributeId() = default;
  UserAttributeId(int n) : id(n) {}    // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names a lucky spin.
struct SpinId {
  static void Reflect(engine::TypeInfo<SpinId>& type);

  SpinId() = default;
  SpinId(int n) : id(n) {}             // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names an entry of a lucky spin; the parent names its spin, for the designer's two-level picker.
struct SpinItemId {
  static void Reflect(engine::TypeInfo<SpinItemId>& type);

  SpinItemId() = default;
  SpinItemId(int n) : id(n) {}         // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int spinId = -1;
  int id = 0;
};

// Names a tutorial.
struct TutorialId {
  static void Reflect(engine::TypeInfo<TutorialId>& type);

  TutorialId() = default;
  TutorialId(int n) : id(n) {}         // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names a step of a tutorial; the parent names its tutorial, for the designer's two-level picker.
struct TutorialStepId {
  static void Reflect(engine::TypeInfo<TutorialStepId>& type);

  TutorialStepId() = default;
  TutorialStepId(int n) : stepId(n) {}     // NOLINT: a typed id is written as its int
  operator int() const { return stepId; }  // NOLINT
  std::string ToString() const { return std::to_string(stepId); }

  int tutorialId = -1;
  int stepId = 0;
};

// Names a feature definition.
struct FeatureId {
  static void Reflect(engine::TypeInfo<FeatureId>& type);

  FeatureId() = default;
  FeatureId(int n) : id(n) {}          // NOLINT: a typed id is written as its int
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int id = 0;
};

// Names an in-store package; the parent names its package group. Unlike the other ids it is a shared record, so
// two made from one int are two objects; fields hold it by pointer, and an absent one reads as -1.
struct IAPPackageId {
  static void Reflect(engine::TypeInfo<IAPPackageId>& type);

  IAPPackageId() = default;
  explicit IAPPackageId(int n) : id(n) {}
  static std::shared_ptr<IAPPackageId> From(int n) { return std::make_shared<IAPPackageId>(n); }
  operator int() const { return id; }  // NOLINT
  std::string ToString() const { return std::to_string(id); }

  int groupId = -1;
  int id = 0;
};

// The package an optional id names; -1 when there is none.
int PackageIdOf(const std::shared_ptr<IAPPackageId>& packageId);

void RegisterIdTypes();

}  // namespace orvix
