/*
 * Reports its location to CoreHandler as entered on enabling and exited on disabling, so the id
 * must stay unchanged in between.
 */
#include "framework/ui/features/ui_location.h"

#include "engine/core/field_codec.h"
#include "framework/player/core/core_handler.h"

namespace orvix {

void UILocation::Reflect(engine::TypeInfo<UILocation>& type) { type.Field("location", &UILocation::location); }

void UILocation::OnEnable() { CoreHandler::EnterLocation(location); }

void UILocation::OnDisable() { CoreHandler::ExitLocation(location); }

}  // namespace orvix
