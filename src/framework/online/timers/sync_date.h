#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/value.h"
#include "framework/data/definitions/period_config.h"

namespace orvix {

// One push waiting for the batched call: the timer, the amount pushed (seconds or days) and who waits for the
// seconds the server answers.
struct PushRequest {
  std::int32_t id = 0;
  std::int32_t value = 0;
  engine::TaskSource<double> completion;
};

// One element of a batched reply.
struct RequestResponse {
  std::int32_t id = 0;
  double seconds = 0;
};

// The client of the timers the server keeps per key and id. Every answer is the seconds from the server's now
// to the timer's deadline. Pushes in seconds and in days made within 0.05 s go out as one call per period type
// and key.
class SyncDate {
 public:
  static engine::Task<double> PushSeconds(std::string key, std::int32_t id, std::int32_t seconds);
  static engine::Task<double> PushDays(std::string key, std::int32_t id, std::int32_t day);
  // -1 when the reply has no seconds.
  static engine::Task<double> PushWeek(std::string key, std::int32_t id, std::int32_t week);
  static engine::Task<double> PushMonth(std::string key, std::int32_t id, std::int32_t month);
  static engine::Task<double> Get(std::string key, std::int32_t id);
  // Every timer of the key; empty on any failure, which is logged.
  static engine::Task<std::map<std::int32_t, double>> Gets(std::string key);
  // As Gets, but none when the listing failed, so that a caller can tell "no timers" from "no answer".
  static engine::Task<std::optional<std::map<std::int32_t, double>>> TryGets(std::string key);
  static engine::Task<> Delete(std::string key);

 private:
  static engine::Task<double> QueuePush(PeriodType type, std::string key, std::int32_t id, std::int32_t value);
  static void SendRequests();
  static engine::Task<> SendRequests(std::string functions, std::string key, std::vector<PushRequest> requests);
  static engine::Task<double> CallForSeconds(std::string functions, std::string logLine, engine::Value data);
};

}  // namespace orvix
