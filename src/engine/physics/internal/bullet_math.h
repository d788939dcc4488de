/*
 * Converts vectors, quaternions and poses between glm and Bullet.
 */
#pragma once

#include <LinearMath/btTransform.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/body_desc.h"

namespace engine {

inline btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
// Bullet's constructor takes w last and glm's takes it first, so the order differs between the two
// directions.
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform ToBullet(const BodyPose& pose) {
  // A zero quaternion becomes the identity here, since glm's normalize returns that for zero
  // length.
  return btTransform(ToBullet(glm::normalize(pose.rotation)), ToBullet(pose.position));
}
inline BodyPose ToPose(const btTransform& transform) {
  return {ToGlm(transform.getOrigin()), ToGlm(transform.getRotation())};
}

}  // namespace engine
