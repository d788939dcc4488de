#pragma once

namespace engine {

// Registers every component and record class of the engine with the reflection system; the app calls it once.
void RegisterEngineTypes();

}  // namespace engine
