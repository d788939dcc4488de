#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/canvas/sprite_info.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class GameManager;
class ItemOutline;

// One object of a level: its tile kind, its physics state (in the pile, or frozen while built, flying and in the
// tray), its slots in the tray, and its moves: into the tray, back to the pile, upright, along a shuffle path.
class ItemController : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<ItemController>& type);

  void OnCreate() override;
  void Update() override;

  void SetSprite(const engine::SpriteName& sprite);
  // Frozen, unslotted, every move stopped; the current scale becomes OriginScale.
  void ResetBox();
  // Into the pile, unless in the tray.
  void Play();
  void ReturnToPool();
  void ResetRotate();
  bool Outline() const;
  void SetOutline(bool show);
  std::size_t GetHashCode() const;
  void SetBoxIndex(int index, bool real);
  static glm::vec2 Vector2FromAngle(float degrees);

  // Sends the item to the slot indexInBox; first for the flight from the pile.
  void Move(bool first);
  void OnClickItem(bool isClick);
  // Takes the item into the tray; auto_ when a hint takes it.
  void OnPointerClick(bool auto_);
  void ShuffleMove(float minY, float maxY, std::optional<glm::vec3> destination = std::nullopt);
  void AutoMatch();

  // Collider on and body dynamic.
  bool InPile() const;
  void Freeze();
  void Unfreeze();

  int id = 0;
  engine::Handle<GameManager> gameManager;
  // The face picture and its shadow copy: the front and back pictures of the tile's one mesh, unless the template
  // gives them renderers of their own.
  engine::Handle<engine::MeshRenderer> spriteRender;
  engine::Handle<engine::MeshRenderer> spriteShadow;
  engine::Handle<engine::ParticleSystem> trail;
  bool inBox = false;
  engine::Handle<engine::Collider> mesh;
  engine::Handle<engine::Rigidbody> rigid;
  engine::Handle<engine::MeshRenderer> meshRender;
  glm::vec3 OriginScale{1};
  engine::Handle<ItemOutline> itemOutLine;
  std::string inGameId;
  int realIndexInBox = -1;
  int indexInBox = -1;
  int curIndexInBox = -1;
  engine::Tween moveTween;
  engine::Tween bodyRotateTween;
  bool useCenterInertia = false;
  std::string keyNotifi = "UIVibrate";

 private:
  void PullToCentre();
  void TurnUpright();
  void PlayGlow();
  engine::Tween ItemDelay(float seconds, bool realTime, std::function<void()> call);
};

}  // namespace game
