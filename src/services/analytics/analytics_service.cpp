/*
 * Keeps the process's one analytics service in a resettable slot. An empty slot is filled on first
 * request with a LocalAnalytics in the data directory; installing a service destroys the previous
 * one, so don't hold references across it.
 */
#include "services/analytics/analytics_service.h"

#include <utility>

#include "engine/core/process_reset.h"
#include "engine/device/data_directory.h"
#include "services/analytics/local_analytics.h"

namespace services {
namespace {

std::unique_ptr<AnalyticsService>& Slot() {
  static engine::ProcessState<std::unique_ptr<AnalyticsService>> slot;
  return slot.Get();
}

}  // namespace

AnalyticsService& AnalyticsBackend() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<LocalAnalytics>(engine::DataDirectory() / LocalAnalytics::kFileName);
  return *slot;
}

void SetAnalyticsBackend(std::unique_ptr<AnalyticsService> service) { Slot() = std::move(service); }

}  // namespace services
