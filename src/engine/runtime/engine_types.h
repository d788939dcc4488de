#pragma once

namespace engine {

// Registers every component and record class of the engine with the reflection system, and connects the modules
// that reach each other through seams (canvas fades for tweens). The app calls it once; tests before each test.
void RegisterEngineTypes();

}  // namespace engine
