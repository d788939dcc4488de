#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_core.h"

namespace engine {

// A move of a scene object along a path that starts where the object is when the tween starts.
class PathTween : public TweenCore {
 public:
  PathTween(Handle<SceneObject> object, std::vector<glm::vec3> wayPoints, PathType type, int resolution, bool local)
      : object_(object), wayPoints_(std::move(wayPoints)), type_(type), resolution_(resolution), local_(local) {}

 protected:
  void Capture() override;
  bool Apply(float eased, int loopIndex, bool continuous) override;
  float Distance() const override { return path_.Length(); }

 private:
  Handle<SceneObject> object_;
  std::vector<glm::vec3> wayPoints_;
  PathType type_;
  int resolution_;
  bool local_;
  Path path_;
};

}  // namespace engine
