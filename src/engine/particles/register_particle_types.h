#pragma once

namespace engine {

// Particle systems and line renderers, with their records and enumerations, for content files.
void RegisterParticleTypes();

}  // namespace engine
