/*
 * Decides at the new-day login which wheel and box set are current. UpdateNewDayLogin reads the
 * clock once and hands that moment to both refreshes and to NearestEnd, so that new periods count
 * from the same day. The refreshes come first because the free spin and endTime depend on what
 * they leave in spin and luckyBoxes; the notification goes out last, when the state is complete.
 */
#include "framework/player/gatcha/user_gatcha.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/data/features/gatcha_asset.h"
#include "framework/data/save/local_data.h"
#include "framework/foundation/collections/list_ext.h"

namespace orvix {
namespace {

// A period shorter than a day would already be over when it starts.
engine::DateTime PeriodEnd(engine::DateTime now, std::int32_t days) { return now.Date().AddDays(std::max(days, 1)); }

// The only record, else one at random; empty entries of a hand-edited asset are passed over.
template <typename Detail>
std::shared_ptr<Detail> ChooseRecord(const std::vector<std::shared_ptr<Detail>>& records) {
  std::vector<std::shared_ptr<Detail>> present;
  for (const auto& record : records) {
    if (record) {
      present.push_back(record);
    } else {
      engine::LogWarning("GatchaAsset: an empty entry is passed over");
    }
  }
  return ListExt::Random(present);
}

}  // namespace

void UserGatcha::Reflect(engine::TypeInfo<UserGatcha>& type) {
  type.Base<BaseUserData>()
      .Field("type", &UserGatcha::type)
      .Field("spin", &UserGatcha::spin)
      .Field("luckyBoxes", &UserGatcha::luckyBoxes)
      .Field("endTime", &UserGatcha::endTime)
      .Field("luckyBoxTime", &UserGatcha::luckyBoxTime)
      .Field("spinTime", &UserGatcha::spinTime);
}

std::shared_ptr<UserGatcha> UserGatcha::Ins() { return LocalData::Get<UserGatcha>(); }

float UserGatcha::LastSeconds() const { return static_cast<float>(endTime.SecondsSince(engine::time::Now())); }

void UserGatcha::OnInit() {
  BaseUserData::OnInit();
  // Today's midnight has already come, so the countdown stands at zero or below until a refresh
  // sets a real end.
  endTime = engine::time::Now().Date();
  type = 0;
}

void UserGatcha::UpdateNewDayLogin() {
  GatchaAsset* asset = GatchaAsset::Ins();
  if (!asset) {
    engine::LogWarning("UserGatcha: there is no GatchaAsset, so no wheel or lucky boxes today");
    return;
  }
  engine::DateTime now = engine::time::Now();
  bool boxesStarted = RefreshLuckyBoxes(*asset, now);
  bool spinStarted = RefreshSpin(*asset, now);
  // Boxes and wheel share this flag: when both start on one login it flips once, not twice.
  if (boxesStarted || spinStarted) type = type == 0 ? 1 : 0;
  GiveFreeSpin();
  endTime = NearestEnd(now);
  DirtyAndNotify();
}

bool UserGatcha::RefreshLuckyBoxes(const GatchaAsset& asset, engine::DateTime now) {
  // The set is kept only while its record can be found and its end lies ahead; at luckyBoxTime
  // itself the period is over.
  if (luckyBoxes && luckyBoxes->Detail() && now < luckyBoxTime) return false;
  std::shared_ptr<LuckyBoxesDetail> detail = ChooseRecord(asset.luckyBoxes);
  if (!detail) {
    luckyBoxes = nullptr;
    return false;
  }
  luckyBoxes = std::make_shared<orvix::LuckyBoxes>(detail);
  // With a duration of 3, a set started during day 10 ends as day 13 begins, whatever the hour it
  // started.
  luckyBoxTime = PeriodEnd(now, asset.luckyBoxDuration);
  return true;
}

bool UserGatcha::RefreshSpin(const GatchaAsset& asset, engine::DateTime now) {
  if (spin && spin->Detail() && now < spinTime) return false;
  std::shared_ptr<SpinDetail> detail = ChooseRecord(asset.spins);
  if (!detail) {
    // With no record to choose, the old wheel is dropped, and NearestEnd then goes by the boxes
    // alone.
    spin = nullptr;
    return false;
  }
  spin = std::make_shared<orvix::Spin>(detail);
  spinTime = PeriodEnd(now, asset.spinDuration);
  return true;
}

void UserGatcha::GiveFreeSpin() {
  std::shared_ptr<SpinDetail> detail = spin ? spin->Detail() : nullptr;
  // This assigns and does not add up, so a free spin left unused yesterday gives no second one
  // today.
  if (detail) spin->SetFreeSpin(detail->freePerDay);
}

engine::DateTime UserGatcha::NearestEnd(engine::DateTime now) const {
  if (luckyBoxes && spin) return std::min(luckyBoxTime, spinTime);
  if (luckyBoxes) return luckyBoxTime;
  if (spin) return spinTime;
  return PeriodEnd(now, 1);
}

}  // namespace orvix
