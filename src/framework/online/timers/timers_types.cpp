/*
 * Registers the period config first, then SynchronizableTime under the name "SynchronizableTime".
 */
#include "framework/online/timers/timers_types.h"

#include "framework/data/definitions/period_config.h"
#include "framework/online/timers/synchronizable_time.h"

namespace orvix {

void RegisterTimersTypes() {
  RegisterPeriodConfig();
  engine::types::Register<SynchronizableTime>("SynchronizableTime");
}

}  // namespace orvix
