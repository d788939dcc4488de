/*
 * Keeps one process-wide source function and reads stats through it, giving Int 0 while it is
 * empty; installing another replaces it.
 */
#include "framework/data/unlock/user_stat_source.h"

#include "engine/core/process_reset.h"

namespace orvix {
namespace {

UserStatSource& Source() {
  static engine::ProcessState<UserStatSource> source;
  return source.Get();
}

}  // namespace

void SetUserStatSource(UserStatSource source) { Source() = std::move(source); }

StatValue UserStat(int statId) { return Source() ? Source()(statId) : StatValue(0); }

}  // namespace orvix
