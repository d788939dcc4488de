/*
 * Applies a component's enabled switch and forwards its other requests to the scheduler and the
 * world.
 */
#include "engine/scene/component.h"

#include "engine/core/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

void Component::Reflect(TypeInfo<Component>& type) {
  type.Property("enabled", &Component::Enabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an active owner only the flag changes and no hook runs.
  if (!owner_ || !owner_->ActiveInHierarchy()) return;
  if (enabled) {
    World::Get().Enlist(*this);
  } else if (enableCalled_) {
    // Cleared before the hook, so code that OnDisable calls no longer sees it set.
    enableCalled_ = false;
    World::Guard(*this, "disable", [this] { OnDisable(); });
  }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::StopAllRoutines() { scheduler::StopHost(Id()); }

void Component::Destroy() { World::Get().ScheduleDestroy(*this); }

}  // namespace engine
