/*
 * Holds the process's one metrics object in a function-local static, built on first use. The
 * getter's raw pointer is null until one is set and owns nothing, so fetch it anew rather than
 * keep it across a replacement.
 */
#include "engine/canvas/text_metrics.h"

namespace engine {
namespace {

std::shared_ptr<const TextMetrics>& Installed() {
  static std::shared_ptr<const TextMetrics> metrics;
  return metrics;
}

}  // namespace

void SetTextMetrics(std::shared_ptr<const TextMetrics> metrics) { Installed() = std::move(metrics); }

const TextMetrics* GetTextMetrics() { return Installed().get(); }

}  // namespace engine
