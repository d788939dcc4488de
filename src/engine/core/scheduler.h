#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/wait.h"

namespace engine {

// One suspended coroutine the scheduler resumes when its wait is over. A routine keeps one entry for its whole
// life and its frame belongs to the entry; a task's entry serves one wait and owns nothing.
struct ScheduledEntry {
  std::coroutine_handle<> handle;
  ObjectId host;
  bool ownsFrame = false;
  Wait wait;
  double waitStartScaled = 0;
  double waitStartReal = 0;
  std::int64_t waitFrame = 0;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
};

// Resumes routines and waiting tasks once a frame, on the main thread.
namespace scheduler {

void Add(std::shared_ptr<ScheduledEntry> entry);
void SetWait(ScheduledEntry& entry, Wait wait);
// Ends a routine without running the rest of it; a routine that stops itself ends at its next wait.
void Stop(ScheduledEntry& entry);
void StopHost(ObjectId host);
// The scene tells whether a host may still run routines (alive and active).
void SetHostCheck(std::function<bool(ObjectId)> check);
bool HostMayRun(ObjectId host);

void ResumeDue();
int Count();
void Clear();

}  // namespace scheduler
}  // namespace engine
