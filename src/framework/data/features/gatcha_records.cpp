/*
 * Lists the fields of the wheel and lucky-box records for reflection, fills new box sets and finds
 * records by id. The three finders share one helper, so they treat null entries, duplicates and
 * missing ids alike. No drawing happens here; the weights and draw methods are only described as
 * fields.
 */
#include "framework/data/features/gatcha_records.h"

#include "framework/data/features/gatcha_asset.h"

namespace orvix {
namespace {

// Works for any record with an id member. Null entries are skipped, the first of several equal ids
// wins, and no match gives null.
template <typename T>
std::shared_ptr<T> FirstWithId(const std::vector<std::shared_ptr<T>>& records, int id) {
  for (const auto& record : records) {
    if (record && record->id == id) return record;
  }
  return nullptr;
}

}  // namespace

void BaseGatchaItemDetail::Reflect(engine::TypeInfo<BaseGatchaItemDetail>& type) {
  type.Base<BaseData>()
      .Field("icon", &BaseGatchaItemDetail::icon)
      .Field("weight", &BaseGatchaItemDetail::weight)
      .Field("probability", &BaseGatchaItemDetail::probability)
      .Field("reward", &BaseGatchaItemDetail::reward)
      .Field("isBigReward", &BaseGatchaItemDetail::isBigReward);
}

// Adds no fields of its own; all its data comes from the base, as with SpinItemConfig below.
void LuckyBoxConfig::Reflect(engine::TypeInfo<LuckyBoxConfig>& type) { type.Base<BaseGatchaItemDetail>(); }

void SpinItemConfig::Reflect(engine::TypeInfo<SpinItemConfig>& type) { type.Base<BaseGatchaItemDetail>(); }

void LuckyBoxesDetail::Reflect(engine::TypeInfo<LuckyBoxesDetail>& type) {
  type.Base<BaseData>()
      .Field("cost", &LuckyBoxesDetail::cost)
      .Field("boxes", &LuckyBoxesDetail::boxes)
      .Field("drawMethod", &LuckyBoxesDetail::drawMethod);
}

// Delegates with an empty name, so a default-made set also starts with its nine boxes.
LuckyBoxesDetail::LuckyBoxesDetail() : LuckyBoxesDetail(std::string()) {}

LuckyBoxesDetail::LuckyBoxesDetail(std::string name) : BaseData(std::move(name)) {
  boxes.reserve(kBoxCount);
  // Counts from 1 up to and including kBoxCount because i is also the number in the name: boxes[0]
  // is "Box 1" and boxes[8] is "Box 9".
  for (std::size_t i = 1; i <= kBoxCount; ++i)
    boxes.push_back(std::make_shared<LuckyBoxConfig>("Box " + std::to_string(i)));
}

void SpinDetail::Reflect(engine::TypeInfo<SpinDetail>& type) {
  type.Base<BaseData>()
      .Field("freePerDay", &SpinDetail::freePerDay)
      .Field("multiSpin", &SpinDetail::multiSpin)
      .Field("multiSpinDiscount", &SpinDetail::multiSpinDiscount)
      .Field("cost", &SpinDetail::cost)
      .Field("spinItems", &SpinDetail::spinItems)
      .Field("pointEnabled", &SpinDetail::pointEnabled)
      .Field("pointIcon", &SpinDetail::pointIcon)
      .Field("pointRewards", &SpinDetail::pointRewards)
      .Field("drawMethod", &SpinDetail::drawMethod);
}

// Takes the slice's id, not its place on the wheel.
std::shared_ptr<SpinItemConfig> SpinDetail::FindSpinItem(int id) const { return FirstWithId(spinItems, id); }

void GatchaAsset::Reflect(engine::TypeInfo<GatchaAsset>& type) {
  type.Field("spinDuration", &GatchaAsset::spinDuration)
      .Field("spins", &GatchaAsset::spins)
      .Field("luckyBoxDuration", &GatchaAsset::luckyBoxDuration)
      .Field("luckyBoxes", &GatchaAsset::luckyBoxes);
}

std::shared_ptr<SpinDetail> GatchaAsset::FindSpin(int spinId) const { return FirstWithId(spins, spinId); }

// boxesId names a whole set, not one box in it, and the number of boxes in the set found is not
// checked.
std::shared_ptr<LuckyBoxesDetail> GatchaAsset::FindNineBoxes(int boxesId) const {
  return FirstWithId(luckyBoxes, boxesId);
}

}  // namespace orvix
