/*
 * Registers the spline point, path and mover components with the engine's type registry, each
 * under a string equal to its class name.
 */
#include "framework/ui/spline/spline_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/spline/catmull_rom_spline.h"
#include "framework/ui/spline/catmull_rom_spline_controller.h"

namespace orvix {

void RegisterSplineTypes() {
  engine::types::Register<Point>("Point");
  engine::types::Register<CatmullRomSpline>("CatmullRomSpline");
  engine::types::Register<CatmullRomSplineController>("CatmullRomSplineController");
}

}  // namespace orvix
