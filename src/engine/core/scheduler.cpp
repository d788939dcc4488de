/*
 * Keeps the list of waiting coroutines and resumes those whose wait is over, one pass per
 * ResumeDue call. A coroutine records its wait through SetWait as it suspends; the next pass
 * checks its host, then the wait, and resumes it. Finished entries stay in the list until the end
 * of a pass, so other code must check the finished flag. The list is shared static state without a
 * lock.
 */
#include "engine/core/scheduler.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::scheduler {
namespace {

struct SchedulerState {
  std::vector<std::shared_ptr<ScheduledEntry>> entries;
  std::function<bool(ObjectId)> hostCheck;
};

SchedulerState& State() {
  static SchedulerState state;
  return state;
}

bool WaitIsOver(ScheduledEntry& entry) {
  // A wait set in frame 10 can end in frame 11 at the earliest, even for zero seconds, so a
  // looping routine can't resume twice in one frame.
  if (time::Frame() <= entry.waitFrame) return false;
  switch (entry.wait.kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::ScaledSeconds: return time::Seconds() - entry.waitStartScaled >= entry.wait.seconds;
    case Wait::Kind::RealSeconds: return time::RealSeconds() - entry.waitStartReal >= entry.wait.seconds;
    case Wait::Kind::Until: return entry.wait.condition && entry.wait.condition();
    case Wait::Kind::Done: return true;
  }
  return true;
}

void Finish(ScheduledEntry& entry) {
  // The flag is set and the handle cleared before destroy, since destructors in the frame may call
  // Stop on this same entry.
  entry.finished = true;
  if (entry.ownsFrame && entry.handle) {
    std::coroutine_handle<> handle = entry.handle;
    entry.handle = nullptr;
    handle.destroy();
  }
}

void ResumeOne(ScheduledEntry& entry) {
  bool due = false;
  try {
    due = WaitIsOver(entry);
  } catch (const std::exception& error) {
    LogError("A routine's wait condition failed: {}", error.what());
    Finish(entry);
    return;
  }
  if (!due) return;
  entry.running = true;
  entry.handle.resume();
  entry.running = false;
  // An entry that doesn't own its frame serves for a single resume; the coroutine may have
  // destroyed itself by now, so the handle must not be used again.
  if (!entry.ownsFrame) entry.finished = true;
  if (entry.stopRequested) Finish(entry);
}

}  // namespace

void Add(std::shared_ptr<ScheduledEntry> entry) { State().entries.push_back(std::move(entry)); }

void SetWait(ScheduledEntry& entry, Wait wait) {
  entry.wait = std::move(wait);
  entry.waitStartScaled = time::Seconds();
  entry.waitStartReal = time::RealSeconds();
  entry.waitFrame = time::Frame();
}

void Stop(ScheduledEntry& entry) {
  if (entry.finished) return;
  // A running coroutine can't destroy its own frame mid-call, so the stop is only noted and
  // ResumeOne acts on it once control returns.
  if (entry.running) {
    entry.stopRequested = true;
    return;
  }
  Finish(entry);
}

void StopHost(ObjectId host) {
  // Copy: destroying a routine's frame may run code that starts or stops routines.
  std::vector<std::shared_ptr<ScheduledEntry>> entries = State().entries;
  for (auto& entry : entries) {
    if (entry->host == host && entry->ownsFrame) Stop(*entry);
  }
}

void SetHostCheck(std::function<bool(ObjectId)> check) { State().hostCheck = std::move(check); }

bool HostMayRun(ObjectId host) {
  if (!host) return true;
  const auto& check = State().hostCheck;
  return check ? check(host) : FindObject(host) != nullptr;
}

void ResumeDue() {
  SchedulerState& state = State();
  // Entries added during this pass wait for the next one.
  std::size_t count = state.entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Holds its own reference because the resumed code may add entries and reallocate the vector.
    std::shared_ptr<ScheduledEntry> entry = state.entries[i];
    if (entry->finished) continue;
    if (entry->stopRequested || !HostMayRun(entry->host)) {
      Finish(*entry);
      continue;
    }
    ResumeOne(*entry);
  }
  std::erase_if(state.entries, [](const auto& entry) { return entry->finished; });
}

int Count() {
  int count = 0;
  for (const auto& entry : State().entries) count += entry->finished ? 0 : 1;
  return count;
}

void Clear() {
  std::vector<std::shared_ptr<ScheduledEntry>> entries;
  // Emptying the shared list first means that entries added by destructors during the loop land in
  // the new list and don't disturb the iteration.
  entries.swap(State().entries);
  for (auto& entry : entries) {
    // A waiting task's frame is destroyed too: nothing will ever resume it.
    if (!entry->ownsFrame && entry->handle && !entry->finished) entry->ownsFrame = true;
    Finish(*entry);
  }
}

}  // namespace engine::scheduler
