#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

// A dynamics world that pushes overlapping bodies apart no faster than a set speed, so bodies that enter deep inside
// each other separate gently instead of flying off.
class CappedDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  CappedDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                      btCollisionConfiguration* configuration, float maxDepenetrationSpeed);

  void solveConstraints(btContactSolverInfo& solverInfo) override;

 private:
  float maxDepenetrationSpeed_;
};

}  // namespace engine
