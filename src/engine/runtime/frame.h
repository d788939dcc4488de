#pragma once

namespace engine::frame {

// One frame of the whole engine: the clock, posted work, network answers, fixed steps, then the world's starts,
// updates, routines and late updates, and last the removal of what was destroyed. The app passes each frame's
// measured length; the driver passes 1/60 s.
void Run(double realSeconds);

// Forgets every piece of process-wide state: the world, routines, the clock, pending network requests.
void ResetProcessState();

}  // namespace engine::frame
