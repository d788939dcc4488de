#include "game/ui/widgets/progressbar_invite.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/screens/results/chest_popup.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

constexpr glm::vec3 kShakePunch{0, 0, 20};
constexpr float kShakeSeconds = 1;
constexpr int kShakeVibrato = 5;
constexpr float kShakeElasticity = 1;

int StarChestThreshold() {
  GameConfig* config = GameConfig::Ins();
  return orvix::RemoteConfig::GetInt(RemoteDefine::kStarChestThreshold, config ? config->starChestAmount : 0);
}

}  // namespace

void ProgressbarInvite::Reflect(engine::TypeInfo<ProgressbarInvite>& type) {
  type.Base<engine::Component>()
      .Field("button", &ProgressbarInvite::button)
      .Field("barMask", &ProgressbarInvite::barMask)
      .Field("progressText", &ProgressbarInvite::progressText)
      .Field("claimNote", &ProgressbarInvite::claimNote)
      .Field("chest", &ProgressbarInvite::chest)
      .Method("UpdateUI", &ProgressbarInvite::UpdateUI)
      .Method("OpenChest", &ProgressbarInvite::OpenChest);
}

void ProgressbarInvite::Start() {
  if (button) button->onClick.Add([this] { OpenChest(); }, this);
}

void ProgressbarInvite::OnEnable() { UpdateUI(); }

void ProgressbarInvite::OnDisable() { chestTween.Pause(); }

void ProgressbarInvite::UpdateUI() {
  const int threshold = StarChestThreshold();
  UserSaveData* save = UserSaveData::Ins();
  const int stars = save ? save->star : 0;
  if (progressText) progressText->SetText(std::to_string(stars) + "/" + std::to_string(threshold));
  if (barMask) {
    const float filled = threshold > 0 ? std::min(static_cast<float>(stars) / threshold, 1.f) : 1.f;
    glm::vec2 position = barMask->AnchoredPosition();
    position.x = -(1 - filled) * barMask->Rect().size.x;
    barMask->SetAnchoredPosition(position);
  }
  const bool full = stars >= threshold;
  if (button) button->interactable = full;
  if (claimNote) claimNote->SetActive(full);
  if (full) {
    ShakeChest();
  } else {
    StopChest();
  }
}

void ProgressbarInvite::OpenChest() {
  ChestPopup::Show(ChestRewardType::STAR, engine::Sequence(), 0);
  if (UserSaveData* save = UserSaveData::Ins()) save->UpdateNextStarChest();
  UpdateUI();
}

void ProgressbarInvite::ShakeChest() {
  // A tween that died with its target or was killed tests false, and a new one starts.
  if (chestTween) {
    chestTween.Play();
    return;
  }
  if (!chest) return;
  chestTween = engine::tween::PunchRotation(chest, kShakePunch, kShakeSeconds, kShakeVibrato, kShakeElasticity)
                   .SetLoops(engine::kEndlessLoops);
}

void ProgressbarInvite::StopChest() {
  chestTween.Kill();
  chestTween.Reset();
  if (!chest) return;
  glm::vec3 rotation = chest->LocalEulerAngles();
  chest->SetLocalEulerAngles({0, rotation.y, 0});
}

}  // namespace game
