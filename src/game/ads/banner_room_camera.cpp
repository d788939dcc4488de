#include "game/ads/banner_room_camera.h"

#include "engine/scene/scene_object.h"
#include "game/ads/change_size_for_vip.h"
#include "game/ads/vip_state.h"

namespace game {
namespace {

using Handler = orvix::BaseUserData::Handler;

// Another component placed the camera when it stands elsewhere than where this one left it.
bool Moved(glm::vec3 now, glm::vec3 placed) {
  constexpr float kTolerance = 1e-4f;
  glm::vec3 delta = glm::abs(now - placed);
  return delta.x > kTolerance || delta.y > kTolerance || delta.z > kTolerance;
}

}  // namespace

void BannerRoomCamera::Reflect(engine::TypeInfo<BannerRoomCamera>& type) {
  type.Base<engine::Component>().Field("camera", &BannerRoomCamera::camera).Field("canvas", &BannerRoomCamera::canvas);
}

void BannerRoomCamera::OnCreate() {
  if (!camera) camera = engine::Handle<engine::SceneCamera>(GetComponent<engine::SceneCamera>());
}

void BannerRoomCamera::OnEnable() { vip::Follow(Handler::Bind(*this, &BannerRoomCamera::CheckVip)); }

void BannerRoomCamera::OnDisable() {
  vip::Unfollow(Handler::Bind(*this, &BannerRoomCamera::CheckVip));
  engine::SceneCamera* view = camera.Get();
  if (view && moved_ && !Moved(view->Owner().Position(), placed_)) view->Owner().SetPosition(base_);
  moved_ = false;
}

void BannerRoomCamera::CheckVip(orvix::BaseUserData&) {
  room_ = vip::IsVip() ? 0.f : ChangeSizeForVip::BannerAdsSize();
  Place();
}

void BannerRoomCamera::LateUpdate() { Place(); }

void BannerRoomCamera::Place() {
  engine::SceneCamera* view = camera.Get();
  if (!view || !view->orthographic || !canvas) return;
  engine::SceneObject& holder = view->Owner();
  if (!moved_ || Moved(holder.Position(), placed_)) base_ = holder.Position();
  float height = canvas->Size().y;
  // The picture's centre rises with the view's, by half the strip; it spans the canvas's height with twice the
  // camera's size.
  float shift = height > 0 ? room_ * 0.5f * 2 * view->orthographicSize / height : 0.f;
  placed_ = base_ - holder.Up() * shift;
  holder.SetPosition(placed_);
  moved_ = true;
}

}  // namespace game
