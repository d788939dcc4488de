/*
 * Turns the engine's pointer callbacks into two events without arguments, so listeners learn when,
 * not where.
 */
#include "game/screens/popups/ui_press_relay.h"

namespace game {

void UIPressRelay::Reflect(engine::TypeInfo<UIPressRelay>& type) { type.Base<engine::Component>(); }

void UIPressRelay::OnPress(engine::PointerEvent&) { onPress.Raise(); }

void UIPressRelay::OnRelease(engine::PointerEvent&) { onRelease.Raise(); }

}  // namespace game
