#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/date_time.h"
#include "engine/core/date_time_field.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/data/save/base_user_data.h"
#include "framework/player/gatcha/lucky_boxes.h"
#include "framework/player/gatcha/spin.h"

namespace orvix {

class GatchaAsset;

// The saved part of the two chance features: the current lucky-box set and, when the asset has a wheel, the
// current spin wheel beside it. Each runs for its own number of days from a midnight and is then replaced by
// the new-day refresh; the wheel also gets its free spin back every new day. endTime is the nearer of the two
// ends, the next time what the gacha widgets show changes, and they count down to it. Kept on the device only.
class UserGatcha : public BaseUserData {
 public:
  static void Reflect(engine::TypeInfo<UserGatcha>& type);

  static std::shared_ptr<UserGatcha> Ins();

  std::shared_ptr<orvix::Spin> GetSpin() const { return spin; }
  std::shared_ptr<orvix::LuckyBoxes> GetLuckyBoxes() const { return luckyBoxes; }
  // Seconds until endTime; negative once it has passed.
  float LastSeconds() const;

  void OnInit() override;
  // Run by the hub once each new login day: starts the periods that have ended, gives the day's free spin and
  // tells the unnamed scope.
  void UpdateNewDayLogin();

  // Flips each time the refresh starts a period.
  std::int32_t type = 0;
  std::shared_ptr<orvix::Spin> spin;
  std::shared_ptr<orvix::LuckyBoxes> luckyBoxes;
  engine::DateTime endTime;
  // End of the box set's period.
  engine::DateTime luckyBoxTime;
  // End of the wheel's period.
  engine::DateTime spinTime;
  engine::Event<orvix::Spin&, std::int32_t> onPointRewardClaimed;

 private:
  bool RefreshLuckyBoxes(const GatchaAsset& asset, engine::DateTime now);
  bool RefreshSpin(const GatchaAsset& asset, engine::DateTime now);
  void GiveFreeSpin();
  engine::DateTime NearestEnd(engine::DateTime now) const;
};

}  // namespace orvix
