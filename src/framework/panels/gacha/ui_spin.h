#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/data/save/base_user_data.h"
#include "framework/foundation/audio/sound_player.h"
#include "framework/foundation/notify/observer.h"
#include "framework/panels/gacha/ui_spin_item.h"
#include "framework/panels/gacha/ui_spin_point_progress.h"
#include "framework/player/gatcha/spin.h"
#include "framework/player/gatcha/weighted_draw.h"
#include "framework/ui/countdown/ui_count_down_time.h"
#include "framework/ui/prices/ui_price.h"

namespace orvix {

// Raised with the slot a spin stopped on, once its reward is granted.
using SpinEvent = engine::WiredEvent<UISpinItem*>;

// The lucky wheel of the gacha part: a paid or free spin, or several in a row at a discount, each drawing a slot
// by weight and turning the wheel until that slot stands under the pointer, then paying it. The slots must be
// children of the rotator, so that where a slot sits on the wheel cancels out of the stop angle.
class UISpin : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UISpin>& type);

  static constexpr const char* kScope = "spin";
  // The scope the wheel's points are told under.
  static constexpr const char* kPointScope = "Spin";

  void Spin();
  void MultiSpin();
  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Shows the prices, the points and which buttons can be used; nothing while the wheel turns.
  void UpdateUI();
  bool Spinning() const { return spining; }
  // The multi-spin's price: cost times the count, then times the discount, each rounded half to even.
  PriceConfig MultiSpinCost() const;
  // The slot a weighted draw picks among the bound slots; null without slots.
  UISpinItem* CalculateSelectedItem();

  engine::Handle<engine::SceneObject> rotator;
  engine::Handle<UISpinPointProgress> progress;
  engine::Handle<UICountDownTime> countDownTime;
  engine::Handle<UIPrice> price;
  engine::Handle<engine::Button> spinButton;
  float delayPerSpin = 3;
  engine::Handle<engine::Text> multiSpinText;
  engine::Handle<UIPrice> multiSpinPrice;
  engine::Handle<engine::Button> multiSpinButton;
  float round = 10;
  float rotateDuration = 5;
  engine::Ease rotationEase = engine::Ease::InOutQuint;
  float anglePadding = 15;
  engine::Handle<SoundPlayer> spinSfx;
  engine::Handle<SoundPlayer> bigWinSfx;
  engine::WiredEvent<> onSpinStart;
  engine::WiredEvent<> onMultiSpinStart;
  engine::WiredEvent<> onMultiSpinStop;
  SpinEvent onSpinStop;

  std::vector<engine::Handle<UISpinItem>> spinItems;
  engine::Handle<UISpinItem> selectedItem;
  std::shared_ptr<orvix::Spin> spin;
  std::shared_ptr<SpinDetail> spinDetail;
  engine::Tween dt;
  bool spining = false;
  bool initialized = false;
  std::int32_t multiSpinCount = 0;
  // Where the weighted draw lands; tests fix it.
  WeightPoint weightPoint = RandomWeightPoint;

 private:
  using Completion = void (UISpin::*)(UISpinItem&);

  void UpdateSpinDetail();
  // False, logged, when nothing could turn: checked before any price is taken.
  bool CanTurn() const;
  void DoSpin(Completion onCompleted);
  void FinishTurn(Completion onCompleted);
  void HandleSpinDone(UISpinItem& item);
  void HandleMultiSpinDone(UISpinItem& item);
  void ShowButtons(bool shown);
  void MarkGatchaDirty();

  std::weak_ptr<BaseUserData> subscribed_;
};

}  // namespace orvix
