#pragma once

#include "engine/scene/component.h"

namespace orvix {

// An item widget that a list binder fills: SetData shows one element of the bound list.
template <typename T>
class BaseUIData : public engine::Component {
 public:
  virtual void SetData(T element) = 0;
};

}  // namespace orvix
