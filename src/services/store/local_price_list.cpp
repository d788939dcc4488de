/*
 * Loads the prices of a JSON content file some frames after construction and answers lookups from
 * memory. A failed load still makes the list ready, so listeners are not left waiting.
 */
#include "services/store/local_price_list.h"

#include <exception>
#include <utility>

#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "services/backend/answer_later.h"

namespace services {

LocalPriceList::LocalPriceList(std::string contentPath) : contentPath_(std::move(contentPath)) {
  std::shared_ptr<bool> alive = alive_;
  // The delay gives the owner time to subscribe to onReady, and the captured flag keeps the
  // callback off a destroyed list.
  AnswerLater(std::function<void()>([this, alive] {
    if (*alive) Load();
  }));
}

void LocalPriceList::Load() {
  std::optional<std::string> text = engine::content::ReadText(contentPath_);
  if (!text) {
    engine::LogWarning("No price list at {}: no product has a price", contentPath_);
  } else {
    try {
      engine::Value values = engine::ParseJson(*text);
      for (const auto& [productId, price] : values.AsObject()) {
        // A price that is not a text is skipped alone; the others stay.
        if (price.IsString()) prices_[productId] = price.AsString();
      }
    } catch (const std::exception& error) {
      prices_.clear();
      engine::LogWarning("Ignoring the price list {}: {}", contentPath_, error.what());
    }
  }
  // Set before the event is raised, so that a listener calling Price gets its answer.
  ready_ = true;
  onReady.Raise();
}

std::optional<std::string> LocalPriceList::Price(std::string_view productId) const {
  if (!ready_) return std::nullopt;
  if (auto found = prices_.find(productId); found != prices_.end()) return found->second;
  return std::nullopt;
}

}  // namespace services
