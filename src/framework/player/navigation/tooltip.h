#pragma once

#include <functional>
#include <memory>

namespace engine {
class SceneObject;
}

namespace orvix {

class ChestDetail;
class CurrencyDefinition;
class ItemDetail;
class RandomDetail;
class RewardObject;
class StatDetail;

// Presenters of a reward's tooltip, one per kind of reward. Each takes the screen element the tooltip points at
// (the reward cell's info button) and the record to describe.
using RequestChestTooltip = std::function<void(engine::SceneObject* anchor, std::shared_ptr<ChestDetail> chest)>;
using RequestItemTooltip = std::function<void(engine::SceneObject* anchor, std::shared_ptr<ItemDetail> item)>;
using RequestRandomItemTooltip = std::function<void(engine::SceneObject* anchor, std::shared_ptr<RandomDetail> random)>;
using RequestCurrencyTooltip =
    std::function<void(engine::SceneObject* anchor, std::shared_ptr<CurrencyDefinition> currency)>;
using RequestStatTooltip = std::function<void(engine::SceneObject* anchor, std::shared_ptr<StatDetail> stat)>;

// Routes a reward cell's info click to whichever presenter the UI registered for that kind of reward. It only
// dispatches: with no presenter set for a kind, nothing shows, and reward cells keep their info button off.
class Tooltip {
 public:
  // The presenters, process-wide, each empty until the UI assigns it.
  static RequestChestTooltip& requestChestTooltip();
  static RequestItemTooltip& requestItemTooltip();
  static RequestRandomItemTooltip& requestRandomItemTooltip();
  static RequestCurrencyTooltip& requestCurrencyTooltip();
  static RequestStatTooltip& requestStatTooltip();

  // A reward cell's info click: `reward` is the cell's reward and `anchor` its info button. A reward whose record
  // cannot be found is logged and shows nothing; stat rewards show nothing.
  static void ShowReward(const RewardObject& reward, engine::SceneObject* anchor);
  // A null record throws NullReferenceError.
  static void ShowChestTooltip(engine::SceneObject* anchor, std::shared_ptr<ChestDetail> chest);
  static void ShowItemTooltip(engine::SceneObject* anchor, std::shared_ptr<ItemDetail> item);
  static void ShowRandomItemTooltip(engine::SceneObject* anchor, std::shared_ptr<RandomDetail> random);
  static void ShowCurrencyTooltip(engine::SceneObject* anchor, std::shared_ptr<CurrencyDefinition> currency);
};

}  // namespace orvix
