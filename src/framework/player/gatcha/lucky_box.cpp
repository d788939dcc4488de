/*
 * A box stores only the id it was opened with and finds the configuration again through
 * UserGatcha's current set, caching what it finds.
 */
#include "framework/player/gatcha/lucky_box.h"

#include "framework/player/gatcha/lucky_boxes.h"
#include "framework/player/gatcha/user_gatcha.h"

namespace orvix {

void LuckyBox::Reflect(engine::TypeInfo<LuckyBox>& type) { type.Field("id", &LuckyBox::id); }

std::shared_ptr<LuckyBoxConfig> LuckyBox::Config() {
  // The cache counts only while its id matches, so a box whose id has changed is looked up afresh.
  if (config_ && config_->id == id) return config_;
  config_ = nullptr;
  if (!Opened()) return nullptr;
  std::shared_ptr<UserGatcha> part = UserGatcha::Ins();
  std::shared_ptr<LuckyBoxes> set = part ? part->GetLuckyBoxes() : nullptr;
  std::shared_ptr<LuckyBoxesDetail> detail = set ? set->Detail() : nullptr;
  if (!detail) return nullptr;
  for (const auto& config : detail->boxes) {
    if (config && config->id == id) return config_ = config;
  }
  return nullptr;
}

void LuckyBox::Open(std::int32_t configId) { id = configId; }

}  // namespace orvix
