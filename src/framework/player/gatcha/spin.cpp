/*
 * Keeps the wheel's points and claimed thresholds and reports their changes through the saved
 * gacha part. AddPoint and DoClaim change the wheel first and then reach the part through
 * UserGatcha::Ins(), so listeners read the new state; without a part the change still stands.
 */
#include "framework/player/gatcha/spin.h"

#include <algorithm>
#include <limits>

#include "framework/data/features/gatcha_asset.h"
#include "framework/player/gatcha/user_gatcha.h"

namespace orvix {

void Spin::Reflect(engine::TypeInfo<Spin>& type) {
  type.Field("id", &Spin::id)
      .Field("freeSpin", &Spin::freeSpin)
      .Field("point", &Spin::point)
      .Field("claimedPoints", &Spin::claimedPoints);
}

// Members are initialised in declaration order, so id is read from detail before detail_ takes the
// pointer over.
Spin::Spin(std::shared_ptr<SpinDetail> detail) : id(detail ? detail->id : -1), detail_(std::move(detail)) {}

std::shared_ptr<SpinDetail> Spin::Detail() {
  if (!detail_) {
    if (GatchaAsset* asset = GatchaAsset::Ins()) detail_ = asset->FindSpin(id);
  }
  return detail_;
}

void Spin::AddPoint(std::int32_t value) {
  std::int32_t last = point;
  // Widened, so that a large gain saturates instead of wrapping round to a loss.
  std::int64_t sum = std::int64_t{point} + value;
  // With 5 points, a value of -8 sums to -3 and is stored as 0; onPointUpdated then reports 5 and
  // 0.
  point = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
  if (std::shared_ptr<UserGatcha> part = UserGatcha::Ins()) part->DirtyAndNotify({"Spin"});
  onPointUpdated.Raise(last, point);
}

bool Spin::CanClaim(std::int32_t threshold) const {
  return std::ranges::find(claimedPoints, threshold) == claimedPoints.end();
}

void Spin::DoClaim(std::int32_t threshold) {
  if (!CanClaim(threshold)) return;
  claimedPoints.push_back(threshold);
  std::shared_ptr<UserGatcha> part = UserGatcha::Ins();
  if (!part) return;
  part->dirty = true;
  part->onPointRewardClaimed.Raise(*this, threshold);
}

void Spin::SetPointClaimeds(std::int32_t value, std::vector<std::int32_t> claimeds) {
  point = value;
  claimedPoints = std::move(claimeds);
}

}  // namespace orvix
