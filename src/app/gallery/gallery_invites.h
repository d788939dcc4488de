#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "framework/panels/rewards/ui_reward_detail.h"

namespace app {

// The gallery's invites page over the gallery player's own invite state: the invite link, made on the first tap,
// its share, the count of friends who came through it, a check of the invite list, and the claim of the tier the
// last check offered. With no other players on the gallery's own backend, a tap stands in for a friend who
// starts the game through the link.
class GalleryInvites : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryInvites>& type);

  void OnEnable() override;
  void OnDisable() override;

  void MakeLink();
  void ShareLink();
  // Adds a friend to the player's invite list, as a newcomer who started through the link does on its device.
  void FriendJoins();
  void CheckInvites();
  void Claim();
  void Refresh();

  engine::Handle<engine::Text> linkText;
  engine::Handle<engine::LocalizedText> countText;
  engine::Handle<engine::LocalizedText> statusText;
  engine::Handle<orvix::UIRewardDetail> tierReward;
  engine::Handle<engine::Button> claimButton;
  engine::Handle<engine::SceneObject> claimedNode;
  engine::Handle<engine::SceneObject> noRewardNode;

 private:
  engine::Task<> MakeThenShare(bool share);
  void ShowStatus(const char* term);

  int friendsJoined_ = 0;
};

void RegisterGalleryInvitesTypes();

}  // namespace app
