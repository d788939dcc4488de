/*
 * Makes marked triangle meshes push convex bodies toward the front of their triangles only. A
 * global Bullet callback examines new contacts, works out the triangle's front normal in world
 * space and leaves contacts that already push that way alone. Others are rewritten in place from
 * the convex body's deepest point. This takes both the installed callback and the mark on the
 * mesh's object.
 */
#include "engine/physics/internal/one_sided_meshes.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>

namespace engine {
namespace {

// Bullet calls the contact callback only for pairs in which an object carries this flag, so one
// bit serves as both trigger and mark.
constexpr int kOneSidedFlag = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;

bool IsTriangleOfOneSidedMesh(const btCollisionObjectWrapper* wrapper) {
  return wrapper->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE &&
         (wrapper->getCollisionObject()->getCollisionFlags() & kOneSidedFlag) != 0;
}

// The deepest point of the convex body below the triangle's plane, measured along the triangle's front normal.
btVector3 DeepestPoint(const btCollisionObjectWrapper& convex, const btVector3& frontNormal) {
  const auto* shape = static_cast<const btConvexShape*>(convex.getCollisionShape());
  const btTransform& transform = convex.getWorldTransform();
  // The transpose of a rotation is its inverse, so this turns the world direction into the body's
  // own axes, which the support function expects.
  btVector3 localDirection = transform.getBasis().transpose() * -frontNormal;
  return transform * shape->localGetSupportingVertex(localDirection);
}

// A contact whose normal would push the convex body behind the triangle is replaced by one along the front normal.
void TurnToFront(btManifoldPoint& point, const btCollisionObjectWrapper& triangleWrapper,
                 const btCollisionObjectWrapper& convexWrapper, bool triangleIsA) {
  const auto* triangle = static_cast<const btTriangleShape*>(triangleWrapper.getCollisionShape());
  const btTransform& meshTransform = triangleWrapper.getWorldTransform();
  btVector3 a = meshTransform * triangle->m_vertices1[0];
  btVector3 b = meshTransform * triangle->m_vertices1[1];
  btVector3 c = meshTransform * triangle->m_vertices1[2];
  btVector3 front = (b - a).cross(c - a);
  // A triangle with next to no area has no usable normal, so its contact stays as Bullet made it.
  if (front.length2() <= SIMD_EPSILON) return;
  front.normalize();
  // The normal on B points from B toward A.
  btVector3 pushOnConvex = triangleIsA ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
  if (pushOnConvex.dot(front) >= 0.f) return;

  btVector3 onConvex = DeepestPoint(convexWrapper, front);
  // Signed distance to the plane raised by the margin, negative when overlapping: a point 0.3
  // below the plane with a margin of 0.04 gives -0.34, and onTriangle then lies 0.34 further along
  // the front normal.
  float height = (onConvex - a).dot(front) - triangle->getMargin();
  btVector3 onTriangle = onConvex - front * height;
  if (triangleIsA) {
    point.m_normalWorldOnB = -front;
    point.m_positionWorldOnA = onTriangle;
    point.m_positionWorldOnB = onConvex;
    // Bullet recomputes the world points and distance from the local points when it refreshes a
    // manifold, so these must agree with the values above.
    point.m_localPointA = meshTransform.invXform(onTriangle);
    point.m_localPointB = convexWrapper.getWorldTransform().invXform(onConvex);
  } else {
    point.m_normalWorldOnB = front;
    point.m_positionWorldOnA = onConvex;
    point.m_positionWorldOnB = onTriangle;
    point.m_localPointA = convexWrapper.getWorldTransform().invXform(onConvex);
    point.m_localPointB = meshTransform.invXform(onTriangle);
  }
  point.m_distance1 = height;
}

bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapperA, int, int,
                    const btCollisionObjectWrapper* wrapperB, int, int) {
  if (IsTriangleOfOneSidedMesh(wrapperA) && wrapperB->getCollisionShape()->isConvex()) {
    TurnToFront(point, *wrapperA, *wrapperB, true);
  } else if (IsTriangleOfOneSidedMesh(wrapperB) && wrapperA->getCollisionShape()->isConvex()) {
    TurnToFront(point, *wrapperB, *wrapperA, false);
  }
  return true;
}

}  // namespace

void InstallOneSidedMeshes() { gContactAddedCallback = &OnContactAdded; }

void MarkOneSided(btCollisionObject& mesh, bool oneSided) {
  // Clears only this bit first, so one call can set or remove the mark while other flags survive.
  int flags = mesh.getCollisionFlags() & ~kOneSidedFlag;
  mesh.setCollisionFlags(oneSided ? flags | kOneSidedFlag : flags);
}

}  // namespace engine
