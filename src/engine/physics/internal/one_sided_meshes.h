#pragma once

class btCollisionObject;

namespace engine {

// Makes every triangle of a marked mesh push only toward its front, so a body driven deep into a thin floor or wall
// is pushed back out on the side it came from instead of through. Installed once for the process; it acts only on
// bodies marked with MarkOneSided.
void InstallOneSidedMeshes();
void MarkOneSided(btCollisionObject& mesh, bool oneSided);

}  // namespace engine
