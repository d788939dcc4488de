#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orvix {

// Where the spends and gains of currencies go to analytics. The analytics hub installs both reports; until it
// does, nothing is reported.
struct CurrencyTracking {
  // value < 0: the amount spent, fraction dropped.
  std::function<void(std::int64_t value, const std::string& currency, const std::string& itemName)> onSpendCurrency;
  std::function<void(std::int64_t value, const std::string& currency, const std::string& source)> onEarnCurrency;

  static CurrencyTracking& Hooks();
  static void ReportSpend(std::int64_t value, const std::string& currency, const std::string& itemName);
  static void ReportEarn(std::int64_t value, const std::string& currency, const std::string& source);
};

}  // namespace orvix
