#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/template_name.h"
#include "framework/data/items/item_filter.h"
#include "framework/data/schema/base_object_definition.h"

namespace orvix {

// How the designer tables store the items of a kind: one record each, or several.
enum class StorageType : std::int32_t { Single = 0, Several = 1 };

// How the designer tables draw the items of a kind.
enum class ItemDrawMethod : std::int32_t { Table = 0, Card = 1 };

// A kind of item: the schema of its records' properties and the starting amount and limit its records copy. Its
// name is also the class name of the player's item objects made from it. The tool switches (shop, storage,
// drawing, filter, shown columns, extension type) are kept for the designer tables; nothing at run time reads
// them.
class ItemDefinition : public BaseObjectDefinition {
 public:
  static void Reflect(engine::TypeInfo<ItemDefinition>& type);

  ItemDefinition() = default;
  explicit ItemDefinition(std::string name) : BaseObjectDefinition(std::move(name)) {}

  bool sellInShop = false;
  // Its items start locked in the player's inventory, and their records resolve their unlock content.
  bool unlockedByProgress = false;
  int init = 0;
  int capacity = -1;
  StorageType storageType = StorageType::Single;
  // A widget template whose root carries a UIItemDetail; empty for none.
  engine::TemplateName uiTemplate;
  ItemDrawMethod drawMethod = ItemDrawMethod::Table;
  ItemFilter itemFilter;
  bool showDisplayName = false;
  bool showInitAmount = false;
  bool showCapacity = false;
  std::string extendTypeName;
  bool showExtended = false;
};

}  // namespace orvix
