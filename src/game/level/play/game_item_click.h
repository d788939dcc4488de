#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace game {

class GameManager;
class ItemController;

// Turns the finger on the pile into one item: the item under a press is highlighted, after a short hold the
// highlight follows the finger, and the release takes the highlighted item into the tray.
class GameItemClick : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GameItemClick>& type);

  void Update() override;

  void MouseDown();
  void MouseUp();
  void MouseDrag();
  void RayCastTarget();
  void UpdateStatusObj(const std::string& id);
  void ResetStatusObj();
  void RemoveObj(const ItemController& item);

  engine::Handle<GameManager> gameManager;
  std::vector<engine::Handle<ItemController>> lsItem;
  std::string _curObjectId;
  std::string _oldObjectId;
  engine::Handle<ItemController> _curObjectItem;
  bool _mouseDown = false;
  float _mouseDownTime = 0;
  float _thresholdFlag = 0.1f;
  engine::Ray ray;

 private:
  GameManager* Manager();
  bool TouchBlocked();
};

}  // namespace game
