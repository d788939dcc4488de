/*
 * Lists the stored fields of an item kind, those of the base definition first and then its own.
 */
#include "framework/data/items/item_definition.h"

namespace orvix {

void ItemDefinition::Reflect(engine::TypeInfo<ItemDefinition>& type) {
  // ItemDetail copies init and capacity when a record is made: a kind with init 5 and the default
  // capacity gives initAmount 5 and capacity -1, and later changes here leave that record alone.
  type.Base<BaseObjectDefinition>()
      .Field("sellInShop", &ItemDefinition::sellInShop)
      .Field("unlockedByProgress", &ItemDefinition::unlockedByProgress)
      .Field("init", &ItemDefinition::init)
      .Field("capacity", &ItemDefinition::capacity)
      .Field("storageType", &ItemDefinition::storageType)
      .Field("uiTemplate", &ItemDefinition::uiTemplate)
      .Field("drawMethod", &ItemDefinition::drawMethod)
      .Field("itemFilter", &ItemDefinition::itemFilter)
      .Field("showDisplayName", &ItemDefinition::showDisplayName)
      .Field("showInitAmount", &ItemDefinition::showInitAmount)
      .Field("showCapacity", &ItemDefinition::showCapacity)
      .Field("extendTypeName", &ItemDefinition::extendTypeName)
      .Field("showExtended", &ItemDefinition::showExtended);
}

}  // namespace orvix
