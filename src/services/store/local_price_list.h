#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/store/price_list.h"

namespace services {

// The local stand-in for the store's price list: the prices of a content file ({"product id": "price text"}),
// ready two frames after it is made, as a store answers. A missing or broken file is a warning and leaves every
// product without a price.
class LocalPriceList : public PriceList {
 public:
  static constexpr const char* kDefaultContentPath = "settings/prices.json";

  explicit LocalPriceList(std::string contentPath);
  ~LocalPriceList() override { *alive_ = false; }

  bool IsReady() const override { return ready_; }
  std::optional<std::string> Price(std::string_view productId) const override;

 private:
  void Load();

  std::string contentPath_;
  std::map<std::string, std::string, std::less<>> prices_;
  bool ready_ = false;
  // Tells the answer still on its way that this list has gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
