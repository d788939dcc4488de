#include "engine/physics/internal/capped_dynamics_world.h"

#include <algorithm>

namespace engine {

CappedDynamicsWorld::CappedDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                         btConstraintSolver* solver, btCollisionConfiguration* configuration,
                                         float maxDepenetrationSpeed)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration),
      maxDepenetrationSpeed_(maxDepenetrationSpeed) {}

void CappedDynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
  // The solver corrects a share (the error reduction) of each overlap per step, so limiting the overlap it sees
  // limits the speed of the correction. Contacts are measured anew every step, so nothing is lost.
  float reduction = std::max({solverInfo.m_erp, solverInfo.m_erp2, 1e-3f});
  float deepest = maxDepenetrationSpeed_ * solverInfo.m_timeStep / reduction;
  btDispatcher* dispatcher = getDispatcher();
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      btManifoldPoint& point = manifold->getContactPoint(j);
      point.m_distance1 = std::max(point.m_distance1, -deepest);
    }
  }
  btDiscreteDynamicsWorld::solveConstraints(solverInfo);
}

}  // namespace engine
