#pragma once

namespace game {

// The lucky box's classes.
void RegisterLuckyTypes();

}  // namespace game
