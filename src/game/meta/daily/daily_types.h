#pragma once

namespace game {

// The daily-puzzle calendar's classes.
void RegisterDailyTypes();

}  // namespace game
