/*
 * Builds a set of closed boxes from a record, draws among the configurations not yet drawn and
 * binds a drawing to a box. The two steps are separate: OpenRandomBox only picks, and SetBoxOpened
 * then puts the id in openedBoxIds, which keeps it out of later draws. The record is not among the
 * reflected fields, so Detail() finds it by id when it is not at hand.
 */
#include "framework/player/gatcha/lucky_boxes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/data/features/gatcha_asset.h"
#include "framework/player/gatcha/user_gatcha.h"

namespace orvix {

void LuckyBoxes::Reflect(engine::TypeInfo<LuckyBoxes>& type) {
  type.Field("id", &LuckyBoxes::id).Field("boxes", &LuckyBoxes::boxes).Field("openedBoxIds", &LuckyBoxes::openedBoxIds);
}

LuckyBoxes::LuckyBoxes(std::shared_ptr<LuckyBoxesDetail> detail) : detail_(std::move(detail)) {
  if (!detail_) {
    engine::LogWarning("LuckyBoxes made without a box set: it has no boxes");
    return;
  }
  id = detail_->id;
  for (const auto& config : detail_->boxes) {
    if (config) {
      boxes.push_back(std::make_shared<LuckyBox>());
    } else {
      engine::LogWarning("LuckyBoxes {}: an empty box configuration is passed over", id);
    }
  }
}

std::shared_ptr<LuckyBoxesDetail> LuckyBoxes::Detail() {
  // A miss is not remembered: while the record cannot be found, each call searches the asset
  // again.
  if (!detail_) {
    if (GatchaAsset* asset = GatchaAsset::Ins()) detail_ = asset->FindNineBoxes(id);
  }
  return detail_;
}

std::shared_ptr<LuckyBoxConfig> LuckyBoxes::OpenRandomBox(const WeightPoint& point) {
  std::shared_ptr<LuckyBoxesDetail> detail = Detail();
  if (!detail) {
    engine::LogWarning("LuckyBoxes {}: the box set is not in the asset, nothing to draw", id);
    return nullptr;
  }
  std::vector<std::shared_ptr<LuckyBoxConfig>> candidates;
  for (const auto& config : detail->boxes) {
    if (config && !IsDrawn(config->id)) candidates.push_back(config);
  }
  if (candidates.empty()) {
    engine::LogWarning("LuckyBoxes {}: every box configuration is drawn already", id);
    return nullptr;
  }
  if (candidates.size() == 1) return candidates.front();
  // With weights 3 and 1 left, the draw sorts them to 1, 3 and totals 4: a point of 0.5 takes the
  // weight-1 entry, a point of 2 the other.
  return DrawByWeight(std::move(candidates), point);
}

void LuckyBoxes::SetBoxOpened(const std::shared_ptr<LuckyBox>& box, const std::shared_ptr<LuckyBoxConfig>& config) {
  if (!config || !box) {
    engine::LogWarning("LuckyBoxes {}: a box is opened with nothing drawn; it stays as it is", id);
    return;
  }
  // Holds and Offers compare pointers, so the box and the configuration must be the very objects
  // of this set, not equal copies.
  if (!Holds(box) || box->Opened() || !Offers(config) || IsDrawn(config->id)) {
    engine::LogWarning(
        "LuckyBoxes {}: box configuration {} refused: the box is not a closed box of this set, or the "
        "configuration is not one of its boxes or is drawn already",
        id, config->id);
    return;
  }
  openedBoxIds.push_back(config->id);
  box->Open(config->id);
  if (std::shared_ptr<UserGatcha> part = UserGatcha::Ins()) part->dirty = true;
  // Raised last, so a listener finds the box open and its configuration counted as drawn.
  onBoxOpened.Raise(*box);
}

bool LuckyBoxes::IsDrawn(std::int32_t configId) const {
  return std::ranges::find(openedBoxIds, configId) != openedBoxIds.end();
}

bool LuckyBoxes::Offers(const std::shared_ptr<LuckyBoxConfig>& config) {
  std::shared_ptr<LuckyBoxesDetail> detail = Detail();
  return detail && std::ranges::find(detail->boxes, config) != detail->boxes.end();
}

bool LuckyBoxes::Holds(const std::shared_ptr<LuckyBox>& box) const {
  return std::ranges::find(boxes, box) != boxes.end();
}

}  // namespace orvix
