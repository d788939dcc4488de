/*
 * Registers the two clipping components with reflection; Mask also exposes showMaskGraphic.
 */
#include "engine/canvas/mask.h"

namespace engine {

void Mask::Reflect(TypeInfo<Mask>& type) { type.Base<Component>().Field("showMaskGraphic", &Mask::showMaskGraphic); }

void RectMask::Reflect(TypeInfo<RectMask>& type) { type.Base<Component>(); }

}  // namespace engine
