#pragma once

namespace orvix {

// Whether the selected build profile asks for requests, responses and built forms to be logged.
bool RestLogEnabled();

}  // namespace orvix
