#include "engine/core/task.h"

#include "engine/core/log.h"

namespace engine {

void ReportUnobservedTaskError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const TaskAbandoned&) {
    // Its service went away; there is nobody to tell.
  } catch (const std::exception& exception) {
    LogError("A task failed and nobody awaited it: {}", exception.what());
  } catch (...) {
    LogError("A task failed with an unknown error and nobody awaited it");
  }
}

}  // namespace engine
