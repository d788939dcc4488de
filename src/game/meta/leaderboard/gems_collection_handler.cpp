/*
 * Finds the gems tier that fits the player's level and builds a widget for each configured tier.
 * On Start the handler walks the tier lists in the game config, instantiates the template under
 * its own object and hands the tier to the new widget through SetData. A widget copies the tier's
 * id and level range, then compares that range with the current level, at once and again whenever
 * the player data reports a level change. The coin reward is one amount shared by the tiers.
 */
#include "game/meta/leaderboard/gems_collection_handler.h"

#include <string>

#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/state/user_property.h"

namespace game {
namespace {

using Handler = orvix::BaseUserData::Handler;

// The same value goes to SetProgress for each tier; it is not worked out from startLevel and
// endLevel.
constexpr float kTierWidth = 100;
constexpr const char* kRangeTerm = "TXT_GEMS_LEVEL_RANGE";

// Subscribe and Unsubscribe both take their scope from here, so the two always name the same one.
std::string LevelScope() { return std::to_string(UserProperty::kLevel); }

// Returns the first tier that matches, going through the lists in config order. The fallbacks come
// after each list's own tiers, so a later list is searched only if the earlier ones gave neither a
// match nor a fallback. They go by the player's level even in a search by id: an id no tier has
// gives null at level 150, but the first tier of a filled list at level 0.
template <typename Match>
std::shared_ptr<GemsCollectionElement> FindTier(Match match) {
  const GameConfig* config = GameConfig::Ins();
  if (!config) return nullptr;
  const int level = UserProperty::CurGemsLevel().AsInt();
  for (const std::shared_ptr<GemsCollectionConfig>& list : config->gemsCollectionConfigs) {
    if (!list) continue;
    const auto& tiers = list->gemsCollections;
    for (const std::shared_ptr<GemsCollectionElement>& tier : tiers) {
      if (tier && match(*tier)) return tier;
    }
    if (level == 0 && !tiers.empty()) return tiers[0];
    // The size check guards index 3: at level 320 without a match, a list of four tiers gives its
    // fourth, while a list of three is passed over.
    if (level >= 300 && tiers.size() > 3) return tiers[3];
  }
  return nullptr;
}

}  // namespace

int LeaderboardCoinReward() {
  const GameConfig* config = GameConfig::Ins();
  // The config's amount is handed over as the default for the remote key, and 0 takes its place
  // when there is no config.
  return orvix::RemoteConfig::GetInt(RemoteDefine::kLeaderboardReward, config ? config->leaderboardCoinReward : 0);
}

void GemsCollectionHandler::Reflect(engine::TypeInfo<GemsCollectionHandler>& type) {
  type.Base<engine::Component>()
      .Field("avatarElements", &GemsCollectionHandler::avatarElements)
      .Field("avatarElementTemplate", &GemsCollectionHandler::avatarElementTemplate);
}

std::shared_ptr<GemsCollectionElement> GemsCollectionHandler::GetGemsColletion() {
  const int level = UserProperty::CurGemsLevel().AsInt();
  // Both ends belong to the tier: with a range of 101 to 200, levels 101 and 200 match and 201
  // does not.
  return FindTier(
      [level](const GemsCollectionElement& tier) { return tier.startLevel <= level && level <= tier.endLevel; });
}

std::shared_ptr<GemsCollectionElement> GemsCollectionHandler::GetGemsColletion(int collectionId) {
  return FindTier([collectionId](const GemsCollectionElement& tier) { return tier.id == collectionId; });
}

void GemsCollectionHandler::Start() {
  const GameConfig* config = GameConfig::Ins();
  if (!config) return;
  for (const std::shared_ptr<GemsCollectionConfig>& list : config->gemsCollectionConfigs) {
    if (!list) continue;
    for (const std::shared_ptr<GemsCollectionElement>& tier : list->gemsCollections) {
      if (!tier) continue;
      engine::SceneObject& made = engine::scene::Instantiate(avatarElementTemplate.name, &Owner());
      made.SetLocalPosition({0, 0, 0});
      made.SetLocalScale({1, 1, 1});
      UIGemsCollecionElement* widget = made.GetComponent<UIGemsCollecionElement>();
      if (!widget) {
        engine::LogError("The gems tier template {} holds no tier widget", avatarElementTemplate.name);
        // Each tier is made from the same template, so the rest would lack the widget too;
        // stopping here logs the error once.
        return;
      }
      widget->SetData(*tier, this);
      avatarElements.emplace_back(widget);
    }
  }
}

void UIGemsCollecionElement::Reflect(engine::TypeInfo<UIGemsCollecionElement>& type) {
  type.Base<engine::Component>()
      .Field("parent", &UIGemsCollecionElement::parent)
      .Field("frame", &UIGemsCollecionElement::frame)
      .Field("icon", &UIGemsCollecionElement::icon)
      .Field("nameText", &UIGemsCollecionElement::nameText)
      .Field("descriptionText", &UIGemsCollecionElement::descriptionText)
      .Field("coinRewardText", &UIGemsCollecionElement::coinRewardText)
      .Field("uIProgressBar", &UIGemsCollecionElement::uIProgressBar);
}

void UIGemsCollecionElement::OnEnable() {
  if (auto profile = orvix::UserData::Ins()) {
    profile->Subscribe(LevelScope(), Handler::Bind(*this, &UIGemsCollecionElement::OnLevelChanged), true);
  }
}

void UIGemsCollecionElement::OnDisable() {
  if (auto profile = orvix::UserData::Ins()) {
    // Bound to the same object and method as in OnEnable, so that it names the handler which was
    // subscribed there.
    profile->Unsubscribe(LevelScope(), Handler::Bind(*this, &UIGemsCollecionElement::OnLevelChanged));
  }
}

void UIGemsCollecionElement::SetData(const GemsCollectionElement& element, GemsCollectionHandler* handler) {
  parent = handler;
  if (icon) {
    icon->Owner().SetActive(true);
    icon->SetSprite(element.icon.name);
  }
  if (frame) {
    frame->Owner().SetActive(true);
    frame->SetSprite(element.frame.name);
  }
  engine::Localization& locale = engine::Localization::Get();
  // The config's name may be a translation term or plain text; text that is no known term is shown
  // as it stands.
  if (nameText) nameText->SetText(locale.HasTerm(element.name) ? locale.Translate(element.name) : element.name);
  if (descriptionText) {
    descriptionText->SetText(locale.Translate(
        kRangeTerm, {{"START", std::to_string(element.startLevel)}, {"END", std::to_string(element.endLevel)}}));
  }
  gemsCollectionId = element.id;
  startLevel = element.startLevel;
  endLevel = element.endLevel;
  // Comes last because it reads startLevel and endLevel, which would otherwise still hold their
  // earlier values.
  CheckLevel();
}

void UIGemsCollecionElement::OnLevelChanged(orvix::BaseUserData&) { CheckLevel(); }

// The bar shows just on a tier whose range holds the level: for 101 to 200, level 150 shows it
// with 150 against 200, and level 201 hides it. The coin text is written only in the first case,
// so a tier outside the level keeps its old text, and a widget without a bar never gets one from
// here.
void UIGemsCollecionElement::CheckLevel() {
  const int reward = LeaderboardCoinReward();
  const int level = UserProperty::CurGemsLevel().AsInt();
  const bool inside = startLevel <= level && level <= endLevel;
  if (!uIProgressBar) return;
  uIProgressBar->Owner().SetActive(inside);
  if (!inside) return;
  uIProgressBar->SetProgress(kTierWidth, static_cast<float>(level), static_cast<float>(endLevel), 0, 0, {});
  if (coinRewardText) coinRewardText->SetText(std::to_string(reward));
}

}  // namespace game
