#include "framework/data/items/ui_item_detail.h"

namespace orvix {

void UIItemDetail::Reflect(engine::TypeInfo<UIItemDetail>& type) { type.Base<engine::Component>(); }

}  // namespace orvix
