#include "game/level/play/game_item_click.h"

#include <algorithm>

#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/time.h"
#include "engine/physics/components/collider.h"
#include "engine/physics/components/physics_scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene_render/scene_camera.h"
#include "framework/tutorial/tutorial_manager.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"
#include "game/level/tutorial/tutorial_controller.h"

namespace game {

namespace {

constexpr float kCastRadius = 0.1f;
constexpr float kCastDistance = 100;

// While a tutorial runs its shade lies over the pile, and only its hole lets a touch through to an item: every
// tutorial keeps the finger off items under the canvas, the picking lessons too (their instruction boxes take no
// touches). Outside tutorials the canvas never stops a pick, so a tap while the start mask fades out already
// takes a tile (the level is in play by then).
bool TutorialPlaying() {
  // Looked for rather than made: a level without tutorials has none.
  const orvix::TutorialManager* manager = orvix::TutorialManager::Existing();
  return manager && manager->IsTutorialPlaying();
}

// The tutorials other than the picking lessons keep the finger off the pile altogether.
bool TutorialForbidsPicking() {
  const TutorialController* tutorial = TutorialController::Existing();
  return tutorial && tutorial->CheckClickOj();
}

}  // namespace

void GameItemClick::Reflect(engine::TypeInfo<GameItemClick>& type) {
  type.Base<engine::Component>()
      .Field("gameManager", &GameItemClick::gameManager)
      .Field("_thresholdFlag", &GameItemClick::_thresholdFlag);
}

GameManager* GameItemClick::Manager() {
  if (!gameManager) {
    if (GameManager* found = GetComponent<GameManager>()) {
      gameManager = found;
    } else {
      gameManager = GameBroker::GetGameManager();
    }
  }
  return gameManager.Get();
}

bool GameItemClick::TouchBlocked() {
  GameManager* manager = Manager();
  return lsItem.empty() || !manager || !manager->inGame || manager->inHint;
}

void GameItemClick::Update() {
  if (TouchBlocked()) return;
  engine::CanvasInput& input = engine::CanvasSystem::Get().Input();
  if (input.FingerCount() >= 2) {
    if (!_mouseDown) ResetStatusObj();
    return;
  }
  const std::vector<engine::Touch>& touches = input.Touches();
  if (touches.size() != 1) return;
  switch (touches.front().phase) {
    case engine::TouchPhase::Began:
      // A touch whose release came while picking was blocked is stale: the new one replaces it.
      _mouseDownTime = 0;
      MouseDown();
      break;
    case engine::TouchPhase::Moved:
      if (!_mouseDown) break;
      if (_mouseDownTime < _thresholdFlag) {
        _mouseDownTime += engine::time::Delta();
      } else {
        MouseDrag();
      }
      break;
    case engine::TouchPhase::Ended:
      if (_mouseDown) MouseUp();
      break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Cancelled: break;
  }
}

void GameItemClick::MouseDown() {
  RayCastTarget();
  _mouseDown = true;
}

void GameItemClick::MouseUp() {
  GameManager* manager = Manager();
  if (manager && manager->inGame && !_curObjectId.empty() && _curObjectItem) {
    ItemController& item = *_curObjectItem;
    _curObjectId.clear();
    _oldObjectId.clear();
    item.OnPointerClick(false);
  }
  _mouseDown = false;
  _mouseDownTime = 0;
}

void GameItemClick::MouseDrag() {
  GameManager* manager = Manager();
  if (manager && manager->inGame) {
    RayCastTarget();
  } else {
    ResetStatusObj();
  }
}

void GameItemClick::RayCastTarget() {
  GameManager* manager = Manager();
  engine::SceneCamera* camera =
      manager && manager->mainCamera ? manager->mainCamera.Get() : engine::SceneCamera::Main();
  engine::CanvasInput& input = engine::CanvasSystem::Get().Input();
  if (!camera) return;
  const glm::vec2 screen = engine::CanvasSystem::Get().ScreenSize();
  ray = camera->ScreenPointToRay(screen, input.PointerPosition() - engine::CanvasSystem::Get().ScreenOrigin());
  if (TutorialForbidsPicking() || !manager || !manager->inGame) return;
  if (TutorialPlaying() && input.IsPointerOverCanvas()) return;
  ItemController* hitItem = nullptr;
  // Only moving bodies: the basket's floor and walls never take the pick.
  if (auto hit = engine::PhysicsScene::SphereCast(ray.origin, ray.direction, kCastDistance, kCastRadius,
                                                  engine::CastTargets::Moving)) {
    if (engine::Collider* collider = engine::ColliderOfHit(hit->userValue)) {
      hitItem = collider->Owner().GetComponent<ItemController>();
    }
  }
  if (hitItem) {
    _curObjectId = hitItem->inGameId;
    if (_curObjectId != _oldObjectId) {
      UpdateStatusObj(_curObjectId);
      _curObjectItem = hitItem;
      _oldObjectId = _curObjectId;
    }
    return;
  }
  _curObjectId.clear();
  if (!_oldObjectId.empty()) {
    ResetStatusObj();
    _oldObjectId.clear();
  }
}

void GameItemClick::UpdateStatusObj(const std::string& id) {
  const std::vector<engine::Handle<ItemController>> items = lsItem;
  for (const engine::Handle<ItemController>& item : items) {
    if (!item) continue;
    if (item->inGameId == id) {
      item->OnClickItem(true);
    } else if (item->Outline()) {
      item->OnClickItem(false);
    }
  }
}

void GameItemClick::ResetStatusObj() {
  const std::vector<engine::Handle<ItemController>> items = lsItem;
  for (const engine::Handle<ItemController>& item : items) {
    if (item && item->Outline()) item->OnClickItem(false);
  }
  _curObjectId.clear();
  _oldObjectId.clear();
}

void GameItemClick::RemoveObj(const ItemController& item) {
  const std::string id = item.inGameId;
  std::erase_if(lsItem, [&id](const engine::Handle<ItemController>& other) { return !other || other->inGameId == id; });
}

}  // namespace game
