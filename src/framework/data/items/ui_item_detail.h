#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace orvix {

class ItemDetail;

// The root widget of an item kind's UI template: shows one item record.
class UIItemDetail : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIItemDetail>& type);

  virtual void SetItemDetail(std::shared_ptr<ItemDetail> detail) = 0;
};

}  // namespace orvix
