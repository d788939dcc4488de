/*
 * Moves one tile between the pile, where physics drives it, and the tray, where tweens do.
 * OnPointerClick freezes the tile and passes it to GameManager::AddBox, which sets its slots and
 * calls Move(true) for the flight; later changes to indexInBox are noticed by Update, which slides
 * the tile with Move(false). ReturnToPool flies it back and gives it to physics again on landing.
 * Delayed steps hold a handle to the item and test it before use, and moveTween and
 * bodyRotateTween tell the methods what is still running.
 */
#include "game/level/play/item_controller.h"

#include <cmath>
#include <functional>

#include "engine/core/field_codec.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/components/collider.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene_render/mesh_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tweens.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/effects/glow_star_effect_pool.h"
#include "game/level/effects/lightning_manager.h"
#include "game/level/play/basket_set_edge.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_item_click.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_outline.h"
#include "game/level/tutorial/tutorial_controller.h"

namespace game {

namespace {

// Gives callers a config they need not test: a default-built one stands in while no instance
// exists.
const GameConfig& Config() {
  static const GameConfig kDefaults;
  const GameConfig* config = GameConfig::Ins();
  return config ? *config : kDefaults;
}

}  // namespace

void ItemController::Reflect(engine::TypeInfo<ItemController>& type) {
  type.Base<engine::Component>()
      .Field("id", &ItemController::id)
      .Field("spriteRender", &ItemController::spriteRender)
      .Field("spriteShadow", &ItemController::spriteShadow)
      .Field("trail", &ItemController::trail)
      .Field("meshRender", &ItemController::meshRender)
      .Field("itemOutLine", &ItemController::itemOutLine)
      .Field("keyNotifi", &ItemController::keyNotifi)
      .Method("OnPointerClick", &ItemController::OnPointerClick)
      .Method("Play", &ItemController::Play);
}

// The order matters: meshRender is settled before the two sprite renderers fall back to it. The
// collider and body may be missing, so their users test them.
void ItemController::OnCreate() {
  mesh = GetComponent<engine::Collider>();
  rigid = GetComponent<engine::Rigidbody>();
  if (!itemOutLine) itemOutLine = Owner().GetComponentInChildren<ItemOutline>(true);
  if (!meshRender) meshRender = GetComponent<engine::MeshRenderer>();
  if (!spriteRender) spriteRender = meshRender;
  if (!spriteShadow) spriteShadow = meshRender;
}

void ItemController::Update() {
  if (inBox) {
    // A differing index means the manager has moved this item's slot, either to make room for a
    // pick or to close up after a match.
    if (indexInBox != curIndexInBox) Move(false);
    return;
  }
  if (useCenterInertia) PullToCentre();
}

// Nudges the tile toward x = 0, harder the farther out and the faster it is. At x = 2 and rest the
// change is -4 * 0.002 = -0.008 per second; at speed 4 it is -4 * 0.01 = -0.04. Squaring x loses
// its sign, so the sign is applied separately.
void ItemController::PullToCentre() {
  // Guards the use of rigid below, and leaves out tiles flying back to the pile, which are frozen
  // although inBox is already false.
  if (!InPile()) return;
  const float x = Owner().Position().x;
  const float speed = glm::length(rigid->Velocity());
  const float sign = x < 0 ? -1.f : 1.f;
  const float change = -sign * x * x * (0.002f + 0.002f * speed) * engine::time::Delta();
  rigid->AddVelocityChange({change, 0, 0});
}

void ItemController::SetSprite(const engine::SpriteName& sprite) {
  for (const engine::Handle<engine::MeshRenderer>& renderer : {spriteRender, spriteShadow}) {
    if (!renderer) continue;
    renderer->frontPicture = sprite;
    renderer->backPicture = sprite;
  }
}

bool ItemController::InPile() const { return mesh && mesh->Enabled() && rigid && !rigid->IsKinematic(); }

// Velocities are cleared while the body is still dynamic, so no old motion is left for Unfreeze to
// release. With the collider off, a flying tile does not knock the pile about.
void ItemController::Freeze() {
  if (rigid) {
    if (!rigid->IsKinematic()) {
      rigid->SetVelocity(glm::vec3(0));
      rigid->SetAngularVelocity(glm::vec3(0));
    }
    rigid->SetKinematic(true);
  }
  if (mesh) mesh->SetEnabled(false);
}

// The collider comes back first, so the body is not dynamic without something to rest on.
void ItemController::Unfreeze() {
  if (mesh) mesh->SetEnabled(true);
  if (rigid) rigid->SetKinematic(false);
}

void ItemController::ResetBox() {
  realIndexInBox = -1;
  indexInBox = -1;
  curIndexInBox = -1;
  inBox = false;
  useCenterInertia = false;
  Freeze();
  // Killing the tweens is paired with resetting the stored ones, because other methods read a set
  // moveTween or bodyRotateTween as a move in progress.
  engine::tween::Kill(Owner());
  moveTween.Reset();
  bodyRotateTween.Reset();
  if (itemOutLine) itemOutLine->DisableOutlineWhenAddBox();
  if (trail) trail->Owner().SetActive(false);
  if (meshRender) meshRender->castsShadow = true;
  // The tile must be at its resting size when this runs. In the middle of a click highlight, the
  // enlarged scale would become the base of later scalings.
  OriginScale = Owner().LocalScale();
}

void ItemController::Play() {
  if (inBox) return;
  Unfreeze();
  useCenterInertia = true;
}

bool ItemController::Outline() const { return itemOutLine && itemOutLine->OutlineEnabled(); }

// Does more than the name says: switching on also sends OnClickItem, turns the tile upright,
// enlarges it and plays the glow.
void ItemController::SetOutline(bool show) { OnClickItem(show); }

// Tiles of one kind share a hash, since only id goes in.
std::size_t ItemController::GetHashCode() const { return std::hash<int>{}(id); }

// Writing indexInBox makes a tile in the tray slide at its next Update; realIndexInBox is
// bookkeeping and moves nothing by itself.
void ItemController::SetBoxIndex(int index, bool real) {
  if (real) {
    realIndexInBox = index;
  } else {
    indexInBox = index;
  }
}

glm::vec2 ItemController::Vector2FromAngle(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

// The call is targeted at the owner, the same object that ResetBox, Move(true) and ReturnToPool
// pass to Kill.
engine::Tween ItemController::ItemDelay(float seconds, bool realTime, std::function<void()> call) {
  return engine::tween::DelayedCall(seconds, std::move(call)).InRealTime(realTime).SetTarget(Owner());
}

void ItemController::PlayGlow() {
  if (GlowStarEffectPool* glow = GlowStarEffectPool::Ins()) glow->PlayEffect(Owner().Position());
}

// Removes the tilt and keeps the heading: angles of (30, 45, 10) end at (0, 45, 0). The stored
// tween is reset on completion so that ResetRotate can tell a finished turn from a running one. It
// is overwritten here, so a caller deals with a running turn first.
void ItemController::TurnUpright() {
  engine::Handle<ItemController> self(*this);
  const glm::vec3 angles = Owner().LocalEulerAngles();
  bodyRotateTween = engine::tween::LocalRotate(engine::Handle<engine::SceneObject>(Owner()), {0, angles.y, 0},
                                               Config().itemRotateDuration)
                        .OnComplete([self] {
                          if (self) self->bodyRotateTween.Reset();
                        });
}

void ItemController::Move(bool first) {
  // Recorded before any early return, otherwise Update would see a difference and ask for the same
  // slide every frame.
  curIndexInBox = indexInBox;
  inBox = true;
  if (!gameManager) return;
  const glm::vec3 target = gameManager->SlotPosition(indexInBox);
  const GameConfig& config = Config();
  engine::Handle<engine::SceneObject> object(Owner());
  // A slide within the tray replaces the move under way; the tile is already frozen and scaled.
  if (!first) {
    moveTween.Kill();
    moveTween = engine::tween::Move(object, target, config.itemMoveDuration);
    return;
  }
  Freeze();
  engine::tween::Kill(Owner());
  moveTween.Reset();
  bodyRotateTween.Reset();
  engine::tween::Scale(object, OriginScale * config.itemScaleInBox, 0.4f);
  engine::Handle<ItemController> self(*this);
  ItemDelay(config.itemScaleDelay, true, [self, object, target] {
    if (!self) return;
    const GameConfig& settings = Config();
    // During the delay a neighbour's pick may have changed the slot, and Update then started a
    // slide to the new one. That slide is kept, because the target captured here is the old slot.
    if (!self->moveTween) {
      // Raised while it flies, so that it passes over the pile; it lands in the slot.
      self->moveTween = engine::tween::Move(object, target + glm::vec3(0, 29, 0), settings.itemMoveDuration)
                            .OnComplete([self, target] {
                              if (!self) return;
                              if (self->meshRender) self->meshRender->castsShadow = false;
                              self->Owner().SetPosition(target);
                            });
    }
    self->bodyRotateTween =
        engine::tween::Rotate(object, glm::vec3(0), settings.itemMoveDuration).SetEase(engine::Ease::Linear);
  });
}

// Highlights a tile or takes the highlight off. A tile without an outline component gets none of
// it, not even the scaling.
void ItemController::OnClickItem(bool isClick) {
  if (!itemOutLine) return;
  const GameConfig& config = Config();
  engine::Handle<engine::SceneObject> object(Owner());
  if (isClick) {
    itemOutLine->SetOutline(true);
    GameBroker::Notify({"OnClickItem"});
    bodyRotateTween.Kill();
    TurnUpright();
    // The offset is added on each axis: a scale of 1 with an offset of 0.2 grows to 1.2.
    engine::tween::Scale(object, OriginScale + glm::vec3(config.itemClickScaleOffset), config.itemScaleDuration);
    PlayGlow();
    return;
  }
  // A tile that has entered the tray had its outline switched off, so a late release stops here
  // and does not blow it up to pile size again.
  if (!itemOutLine->OutlineEnabled()) return;
  itemOutLine->SetOutline(false);
  engine::tween::Scale(object, OriginScale, config.itemScaleDuration);
}

void ItemController::OnPointerClick(bool auto_) {
  // Set first, so that from now on Update stops the centre pull and Play and ResetRotate leave the
  // tile alone.
  inBox = true;
  if (TutorialController* tutorial = TutorialController::Existing()) {
    tutorial->OnCloseStep.Raise();
    tutorial->OnTutorialMatchClick.Raise();
  }
  // Ends an upright turn begun by the highlight, which would otherwise compete with the turn made
  // during the flight.
  bodyRotateTween.Kill();
  bodyRotateTween.Reset();
  Freeze();
  if (SoundManager* sound = SoundManager::Ins()) sound->PlayOneShot(SFXDefine::kTapOj);
  if (trail) trail->Owner().SetActive(true);
  GameBroker::Notify({keyNotifi});
  if (itemOutLine) itemOutLine->DisableOutlineWhenAddBox();
  if (!gameManager) return;
  if (gameManager->gameItemClick) gameManager->gameItemClick->ResetStatusObj();
  const bool matched = gameManager->AddBox(*this);
  // After a match AddBox sends CheckHint itself with a short delay. A pick made by AutoMatch that
  // completes no set sends none.
  if (!matched && !auto_) GameBroker::Notify({"CheckHint"});
}

// Leaves itemBox to the caller, as CleanBox is looping over it. The tile stays frozen for the
// whole flight and rejoins physics in the completion callback.
void ItemController::ReturnToPool() {
  indexInBox = -1;
  inBox = false;
  engine::tween::Kill(Owner());
  moveTween.Reset();
  bodyRotateTween.Reset();
  engine::SceneObject& object = Owner();
  // Lifted by the same height as the flight in Move, so the way back also passes over the pile.
  object.SetPosition(object.Position() + glm::vec3(0, 29, 0));
  if (meshRender) meshRender->castsShadow = true;
  engine::Handle<engine::SceneObject> handle(object);
  engine::tween::Scale(handle, OriginScale, 0.2f);
  if (!gameManager) return;
  const glm::vec3 destination = gameManager->GetRandomItemPosition(true);
  engine::Handle<ItemController> self(*this);
  moveTween = engine::tween::LocalMove(handle, destination, Config().itemReturnPoolDuration)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([self] {
                    if (!self) return;
                    self->moveTween.Reset();
                    self->Unfreeze();
                    engine::SceneObject& owner = self->Owner();
                    // Pushes the landed tile along its own forward and down axes, at about 14.1
                    // units per second since the two are perpendicular.
                    if (self->rigid) self->rigid->AddVelocityChange(10.f * (owner.Forward() - owner.Up()));
                    if (self->trail) {
                      self->trail->Owner().SetActive(true);
                      self->trail->Play();
                    }
                  });
}

// Turns the pile upright as a wave from the left edge to the right. With edges at -4 and 4, a tile
// at 0 waits half of itemRotateChainDuration. Left of the edge the wait is 0, and without usable
// edges the tiles do not wait.
void ItemController::ResetRotate() {
  if (inBox) return;
  float share = 0;
  BasketSetEdge* edges = BasketSetEdge::Ins();
  engine::SceneObject* frame = gameManager && gameManager->itemContainer ? gameManager->itemContainer.Get() : nullptr;
  if (edges && edges->leftEdge && edges->rightEdge) {
    // Edge positions are brought into the container's frame, because they are compared with the
    // tile's local x.
    auto localX = [frame](const engine::SceneObject& edge) {
      return frame ? frame->InverseTransformPoint(edge.Position()).x : edge.Position().x;
    };
    const float left = localX(*edges->leftEdge);
    const float right = localX(*edges->rightEdge);
    if (right != left) share = std::max(0.f, (Owner().LocalPosition().x - left) / (right - left));
  }
  engine::Handle<ItemController> self(*this);
  ItemDelay(share * Config().itemRotateChainDuration, false, [self] {
    if (!self) return;
    // A turn already running is left to finish; the glow plays either way.
    if (!self->bodyRotateTween) self->TurnUpright();
    self->PlayGlow();
  });
}

// Plays a hinted pick in three steps. With durations of 0.5 and 0.3, lightning strikes at once,
// the outline shows at 0.5 s and the pick follows at 0.8 s. The outline is set directly, without
// the scaling, turn and notice of OnClickItem.
void ItemController::AutoMatch() {
  const GameConfig& config = Config();
  if (LightningManager* lightning = LightningManager::Ins(); lightning && gameManager) {
    lightning->PerformLightning(gameManager->ToScreenPoint(Owner().Position()), config.lightningDuration,
                                config.lightningWaitDuration);
  }
  engine::Handle<ItemController> self(*this);
  ItemDelay(config.lightningDuration, false, [self] {
    if (self && self->itemOutLine) self->itemOutLine->SetOutline(true);
  });
  ItemDelay(config.lightningDuration + config.lightningWaitDuration, false, [self] {
    if (self) self->OnPointerClick(true);
  });
}

}  // namespace game
