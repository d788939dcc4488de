#pragma once

namespace engine {

// Registers the views, popups, drawers, buttons, progress bars and UI event components with the reflection system.
void RegisterSurfaceTypes();

// Forgets the queue, the current view, the listeners of named events and messages, the music and the mute switches.
void ResetSurfaceState();

}  // namespace engine
