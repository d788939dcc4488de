#pragma once

namespace game {

void RegisterSettingsTypes();

}  // namespace game
