#pragma once

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene_render/scene_camera.h"

namespace game {

// Gives its canvas the camera of a name as soon as one exists, looking again every frame until then. Canvases
// draw over the whole screen whatever camera draws the world; the camera found is the one that canvas users
// place world points by.
class FindCamera : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<FindCamera>& type);

  void Update() override;

  engine::Canvas* GetCanvas();

  std::string cameraName;
  engine::Handle<engine::SceneCamera> worldCamera;

 private:
  engine::Handle<engine::Canvas> canvas_;
};

}  // namespace game
