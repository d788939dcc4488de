/*
 * Describes the integer fields of each typed id for reflection and registers the id types by name.
 * Simple ids expose one field; ids with a parent expose two, the parent first. The parent is extra
 * data for picking: conversion to int gives only the main id. RegisterIdTypes ties each struct to
 * its registered name.
 */
#include "framework/data/ids/typed_ids.h"

namespace orvix {

// A default-made id holds 0, which is not the -1 of a field that has chosen nothing.
void CurrencyId::Reflect(engine::TypeInfo<CurrencyId>& type) { type.Field("id", &CurrencyId::id); }

void ItemDefinitionId::Reflect(engine::TypeInfo<ItemDefinitionId>& type) { type.Field("id", &ItemDefinitionId::id); }

// An ItemId made from 12 has definitionId -1 and id 12. Comparing two of them with == goes through
// int, so a different definitionId does not make them unequal.
void ItemId::Reflect(engine::TypeInfo<ItemId>& type) {
  type.Field("definitionId", &ItemId::definitionId).Field("id", &ItemId::id);
}

void ItemRandomId::Reflect(engine::TypeInfo<ItemRandomId>& type) { type.Field("id", &ItemRandomId::id); }

// The main id is called groupId here, while in QuestId the same name is the parent.
void QuestGroupId::Reflect(engine::TypeInfo<QuestGroupId>& type) { type.Field("groupId", &QuestGroupId::groupId); }

void QuestId::Reflect(engine::TypeInfo<QuestId>& type) {
  type.Field("groupId", &QuestId::groupId).Field("id", &QuestId::id);
}

void ActionId::Reflect(engine::TypeInfo<ActionId>& type) { type.Field("id", &ActionId::id); }

void AchievementGroupId::Reflect(engine::TypeInfo<AchievementGroupId>& type) {
  type.Field("groupId", &AchievementGroupId::groupId);
}

// Both numbers are listed because the int form drops groupId: group 2 with id 7 converts to just
// 7.
void AchievementId::Reflect(engine::TypeInfo<AchievementId>& type) {
  type.Field("groupId", &AchievementId::groupId).Field("id", &AchievementId::id);
}

void ShopId::Reflect(engine::TypeInfo<ShopId>& type) { type.Field("id", &ShopId::id); }

void ChestId::Reflect(engine::TypeInfo<ChestId>& type) { type.Field("id", &ChestId::id); }

void IAPGroupId::Reflect(engine::TypeInfo<IAPGroupId>& type) { type.Field("id", &IAPGroupId::id); }

void LocationId::Reflect(engine::TypeInfo<LocationId>& type) { type.Field("id", &LocationId::id); }

void NavigationId::Reflect(engine::TypeInfo<NavigationId>& type) { type.Field("id", &NavigationId::id); }

void NavigationPathId::Reflect(engine::TypeInfo<NavigationPathId>& type) { type.Field("id", &NavigationPathId::id); }

void UserStatId::Reflect(engine::TypeInfo<UserStatId>& type) { type.Field("id", &UserStatId::id); }

void UserAttributeId::Reflect(engine::TypeInfo<UserAttributeId>& type) { type.Field("id", &UserAttributeId::id); }

void SpinId::Reflect(engine::TypeInfo<SpinId>& type) { type.Field("id", &SpinId::id); }

void SpinItemId::Reflect(engine::TypeInfo<SpinItemId>& type) {
  type.Field("spinId", &SpinItemId::spinId).Field("id", &SpinItemId::id);
}

void TutorialId::Reflect(engine::TypeInfo<TutorialId>& type) { type.Field("id", &TutorialId::id); }

// The main id is stepId, so tutorial 3 with step 4 converts to 4.
void TutorialStepId::Reflect(engine::TypeInfo<TutorialStepId>& type) {
  type.Field("tutorialId", &TutorialStepId::tutorialId).Field("stepId", &TutorialStepId::stepId);
}

void FeatureId::Reflect(engine::TypeInfo<FeatureId>& type) { type.Field("id", &FeatureId::id); }

// Describes the record itself; the pointer that fields hold it by plays no part here.
void IAPPackageId::Reflect(engine::TypeInfo<IAPPackageId>& type) {
  type.Field("groupId", &IAPPackageId::groupId).Field("id", &IAPPackageId::id);
}

// A null pointer gives -1, but so does a record whose id is -1, so the result alone does not tell
// the two apart. A default-made record gives 0.
int PackageIdOf(const std::shared_ptr<IAPPackageId>& packageId) { return packageId ? packageId->id : -1; }

// A new id type needs its own Reflect above and a line here.
void RegisterIdTypes() {
  engine::types::Register<CurrencyId>("CurrencyId");
  engine::types::Register<ItemDefinitionId>("ItemDefinitionId");
  engine::types::Register<ItemId>("ItemId");
  engine::types::Register<ItemRandomId>("ItemRandomId");
  engine::types::Register<QuestGroupId>("QuestGroupId");
  engine::types::Register<QuestId>("QuestId");
  engine::types::Register<ActionId>("ActionId");
  engine::types::Register<AchievementGroupId>("AchievementGroupId");
  engine::types::Register<AchievementId>("AchievementId");
  engine::types::Register<ShopId>("ShopId");
  engine::types::Register<ChestId>("ChestId");
  engine::types::Register<IAPPackageId>("IAPPackageId");
  engine::types::Register<IAPGroupId>("IAPGroupId");
  engine::types::Register<LocationId>("LocationId");
  engine::types::Register<NavigationId>("NavigationId");
  engine::types::Register<NavigationPathId>("NavigationPathId");
  engine::types::Register<UserStatId>("UserStatId");
  engine::types::Register<UserAttributeId>("UserAttributeId");
  engine::types::Register<SpinId>("SpinId");
  engine::types::Register<SpinItemId>("SpinItemId");
  engine::types::Register<TutorialId>("TutorialId");
  engine::types::Register<TutorialStepId>("TutorialStepId");
  engine::types::Register<FeatureId>("FeatureId");
}

}  // namespace orvix
