#pragma once

#include <glm/glm.hpp>

namespace orvix {

namespace Vector2Ext {

glm::vec3 ToVector3(glm::vec2 from, float z = 0);
float SqrDistance(glm::vec2 from, glm::vec2 to);
float Distance(glm::vec2 from, glm::vec2 to);
// The heading from one point of the plane to another in degrees, measured from +y towards +x as a compass reads
// it: 90 straight right, 180 straight down; 0 for points no more than 1e-5 apart.
float AngleY(glm::vec2 from, glm::vec2 to);

}  // namespace Vector2Ext

namespace Vector3Ext {

float Distance(glm::vec3 from, glm::vec3 to);
float SqrDistance(glm::vec3 from, glm::vec3 to);
// The heading from one point to another around the vertical axis in degrees, from +z towards +x; the height
// difference plays no part. 0 for points no more than 1e-5 apart.
float AngleY(glm::vec3 from, glm::vec3 to);

}  // namespace Vector3Ext

namespace Vector4Ext {

glm::vec3 ToXYZ(glm::vec4 v);

}  // namespace Vector4Ext

}  // namespace orvix
