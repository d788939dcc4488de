#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace services {

// The app store's price list: the localised price text of each product the store sells. It becomes ready once,
// later than it is asked for, and tells its listeners then. Nothing here takes a payment.
class PriceList {
 public:
  virtual ~PriceList() = default;

  virtual bool IsReady() const = 0;
  // None while the list is not ready, and for a product that has no price.
  virtual std::optional<std::string> Price(std::string_view productId) const = 0;

  // Raised once, on the main thread, when the list becomes ready.
  engine::Event<> onReady;
};

// The list the app uses: the local stand-in until another is installed.
PriceList& Prices();
void SetPriceList(std::unique_ptr<PriceList> list);

}  // namespace services
