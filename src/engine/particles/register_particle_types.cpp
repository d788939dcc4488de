/*
 * Makes the particle components known to the type registry by name, along with the enumerations
 * and records their fields use.
 */
#include "engine/particles/register_particle_types.h"

#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_system.h"

namespace engine {

void RegisterParticleTypes() {
  // These name lists are kept by hand, so a new enumerator has to be added here as well before it
  // has a registered name.
  RegisterEnum<BlendMode>({{"Alpha", BlendMode::Alpha}, {"Additive", BlendMode::Additive}});
  RegisterEnum<SimulationSpace>({{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
  RegisterEnum<StopAction>(
      {{"None", StopAction::None}, {"Deactivate", StopAction::Deactivate}, {"Destroy", StopAction::Destroy}});
  RegisterEnum<EmitterShapeKind>({{"Point", EmitterShapeKind::Point},
                                  {"Sphere", EmitterShapeKind::Sphere},
                                  {"Cone", EmitterShapeKind::Cone},
                                  {"Box", EmitterShapeKind::Box},
                                  {"CircleEdge", EmitterShapeKind::CircleEdge}});
  // The base comes ahead of the two components whose Reflect names it, and the key, burst and
  // shape records ahead of the ParticleSystem that holds them.
  types::Register<Component>("Component");
  types::Register<FloatKey>("FloatKey");
  types::Register<ColorKey>("ColorKey");
  types::Register<ParticleBurst>("ParticleBurst");
  types::Register<EmitterShape>("EmitterShape");
  types::Register<ParticleSystem>("ParticleSystem");
  types::Register<LineRenderer>("LineRenderer");
}

}  // namespace engine
