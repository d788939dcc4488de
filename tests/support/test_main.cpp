/*
 * Collects what the engine logs during each test and turns surprises into failures. The log
 * listener set in main sorts messages into one shared state behind a mutex, and the functions from
 * logged_errors.h add expectations to that state or copy logged lines out of it. A gtest event
 * listener empties the state when a test starts and reports what is left when it ends, so an error
 * logged between two tests is dropped.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "logged_errors.h"

namespace testing_support {
namespace {

struct Expectations {
  std::mutex mutex;
  std::vector<std::string> expected;
  std::vector<std::string> unexpected;
  std::vector<std::string> warnings;
  std::vector<std::string> infos;
};

Expectations& State() {
  static Expectations state;
  return state;
}

void OnLog(engine::LogLevel level, std::string_view message) {
  Expectations& state = State();
  std::lock_guard lock(state.mutex);
  if (level == engine::LogLevel::Warning) state.warnings.emplace_back(message);
  if (level == engine::LogLevel::Info) state.infos.emplace_back(message);
  if (level != engine::LogLevel::Error) return;
  for (auto it = state.expected.begin(); it != state.expected.end(); ++it) {
    // One error uses up one expectation, the earliest announced that fits: with "disk" and "disk
    // full" pending, the message "disk full" removes "disk" and leaves the other to fail the test.
    if (message.find(*it) != std::string_view::npos) {
      state.expected.erase(it);
      return;
    }
  }
  state.unexpected.emplace_back(message);
}

// Fails a test that logged an error it did not announce, or announced one that never came.
class LoggedErrorCheck : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    std::lock_guard lock(State().mutex);
    State().expected.clear();
    State().unexpected.clear();
    State().warnings.clear();
    State().infos.clear();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    std::lock_guard lock(State().mutex);
    for (const std::string& message : State().unexpected) ADD_FAILURE() << "Unexpected logged error: " << message;
    for (const std::string& text : State().expected) ADD_FAILURE() << "Expected an error containing: " << text;
  }
};

}  // namespace

void ExpectLoggedError(std::string text) {
  std::lock_guard lock(State().mutex);
  State().expected.push_back(std::move(text));
}

int PendingExpectedErrors() {
  std::lock_guard lock(State().mutex);
  return static_cast<int>(State().expected.size());
}

std::vector<std::string> LoggedWarnings() {
  std::lock_guard lock(State().mutex);
  return State().warnings;
}

std::vector<std::string> LoggedInfos() {
  std::lock_guard lock(State().mutex);
  return State().infos;
}

}  // namespace testing_support

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::SetLogListener(testing_support::OnLog);
  engine::SetMinimumLogLevel(engine::LogLevel::Warning);
  // The list takes ownership of the listener. gtest calls listeners in reverse order when a test
  // ends, so this one adds its failures before the default printer reports the result.
  testing::UnitTest::GetInstance()->listeners().Append(new testing_support::LoggedErrorCheck);
  return RUN_ALL_TESTS();
}
