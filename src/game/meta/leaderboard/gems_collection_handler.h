#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/template_name.h"
#include "framework/data/values/stat_value.h"
#include "game/level/config/meta_records.h"
#include "game/ui/widgets/ui_custom_progressbar.h"

namespace orvix {
class BaseUserData;
}

namespace game {

class UIGemsCollecionElement;

// The gems track: one widget a tier, and the tier lookups. Each list of tiers takes its fourth element as the tier
// past the end of the track.
class GemsCollectionHandler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GemsCollectionHandler>& type);

  void Start() override;

  // The player's current tier.
  static std::shared_ptr<GemsCollectionElement> GetGemsColletion();
  // The tier with that id; the fall-backs still look at the player's own position.
  static std::shared_ptr<GemsCollectionElement> GetGemsColletion(int collectionId);

  std::vector<engine::Handle<UIGemsCollecionElement>> avatarElements;
  engine::TemplateName avatarElementTemplate;
};

// One gems tier: its icon, name and range, and, while the player is inside it, the bar and the coin reward.
class UIGemsCollecionElement : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIGemsCollecionElement>& type);

  void OnEnable() override;
  void OnDisable() override;

  void SetData(const GemsCollectionElement& element, GemsCollectionHandler* handler);
  int GemsCollectionId() const { return gemsCollectionId; }

  engine::Handle<GemsCollectionHandler> parent;
  engine::Handle<engine::Image> frame;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> descriptionText;
  engine::Handle<engine::Text> coinRewardText;
  engine::Handle<UICustomProgressbar> uIProgressBar;

 private:
  void CheckLevel();
  void OnLevelChanged(orvix::BaseUserData& data);

  int gemsCollectionId = 0;
  int startLevel = 0;
  int endLevel = 0;
};

// The coins of a leaderboard chest: the remote value, by default the tuning's.
int LeaderboardCoinReward();

}  // namespace game
