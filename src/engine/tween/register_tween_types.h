#pragma once

namespace engine {

// Registers the tween module's content types: ease and loop names, tween steps and the tween animation component.
void RegisterTweenTypes();

}  // namespace engine
