/*
 * Logs an effect's content problem as an error, with the object's path before the message.
 */
#include "game/level/effects/effect_pool.h"

#include "engine/core/log.h"

namespace game {

void ReportEffectContent(const engine::SceneObject& object, const char* problem) {
  engine::LogError("{}: {}", object.Path(), problem);
}

}  // namespace game
