/*
 * Sends log lines to a standard error logger and to an optional listener, counting errors on the
 * way. The state lives in one function-local static, made on first use; its mutex guards the
 * listener and minimum level, while the error count is atomic and needs no lock.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogListener listener;
  LogLevel minimum = LogLevel::Info;
  std::atomic<int> errors = 0;
  // spdlog registers the name and throws if it is taken, so this may run only once per process.
  std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("tilebasket");
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  LogState& state = State();
  if (level == LogLevel::Error) ++state.errors;
  // Copied under the lock but called after its release, so a listener may itself log or replace
  // the listener without deadlocking.
  LogListener listener;
  {
    std::lock_guard lock(state.mutex);
    listener = state.listener;
    if (level >= state.minimum) {
      state.logger->set_level(spdlog::level::trace);
      state.logger->log(ToSpdlog(level), "{}", message);
    }
  }
  if (listener) listener(level, message);
}

void SetLogListener(LogListener listener) {
  std::lock_guard lock(State().mutex);
  State().listener = std::move(listener);
}

void SetMinimumLogLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().minimum = level;
}

int LoggedErrorCount() { return State().errors; }

void ResetLoggedErrorCount() { State().errors = 0; }

}  // namespace engine
