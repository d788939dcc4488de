/*
 * Registers both record types for reflection through their base classes alone, adding no fields.
 */
#include "framework/data/definitions/game_records.h"

namespace orvix {

void GameEvent::Reflect(engine::TypeInfo<GameEvent>& type) { type.Base<BaseData>(); }

void LocationDefinition::Reflect(engine::TypeInfo<LocationDefinition>& type) { type.Base<BaseDefinition>(); }

}  // namespace orvix
