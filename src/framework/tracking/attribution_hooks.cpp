/*
 * Keeps one set of hooks for the process; installing replaces the whole set, so a hook left empty
 * clears the earlier one.
 */
#include "framework/tracking/attribution_hooks.h"

#include <utility>

#include "engine/core/process_reset.h"

namespace orvix::tracking {
namespace {

AttributionHooks& Slot() {
  static engine::ProcessState<AttributionHooks> hooks;
  return hooks.Get();
}

}  // namespace

void SetAttributionHooks(AttributionHooks hooks) { Slot() = std::move(hooks); }

const AttributionHooks& GetAttributionHooks() { return Slot(); }

}  // namespace orvix::tracking
