#pragma once

namespace engine {

// Registers the canvas components, records and enumerations for content files and calls by name.
void RegisterCanvasTypes();

}  // namespace engine
