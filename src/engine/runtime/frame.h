#pragma once

namespace engine::frame {

// One frame of the whole engine: the clock, posted work, network answers, fixed steps, then the world's starts,
// updates, routines and late updates, and last the removal of what was destroyed. The app passes each frame's
// measured length; the driver passes 1/60 s.
void Run(double realSeconds);

// Forgets the process-wide state of every engine module (the world, routines, tweens, the clock, physics, sound,
// network requests, loaded content, preferences...), so that the next run or test starts as a fresh process would.
void ResetProcessState();

}  // namespace engine::frame
