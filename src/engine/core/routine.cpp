/*
 * Logs any exception that escapes a routine's body and swallows it, so the routine ends without
 * disturbing its resumer.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    LogError("A routine failed: {}", error.what());
  } catch (...) {
    LogError("A routine failed with an unknown error");
  }
}

}  // namespace engine
