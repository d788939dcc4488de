#pragma once

#include "engine/core/reflection.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/panels/collect/collect_handler.h"

namespace orvix {

// Plays the gains of one kind of item; gains of other kinds stay pending for their own handlers.
class CollectItemHandler : public CollectHandler {
 public:
  static void Reflect(engine::TypeInfo<CollectItemHandler>& type);

  void PlayAnim() override;

  ItemDefinitionId itemType;

 protected:
  std::optional<CollectType> OwnKind() const override { return CollectType::Item; }
};

// Plays every pending chest-key gain.
class CollectChestKeyHandler : public CollectHandler {
 public:
  static void Reflect(engine::TypeInfo<CollectChestKeyHandler>& type);

 protected:
  std::optional<CollectType> OwnKind() const override { return CollectType::ChestKey; }
};

}  // namespace orvix
