/*
 * Turns timer requests into calls of named server functions, and their JSON text replies into
 * seconds. Pushes in seconds and days wait in a process-wide queue; the first one starts a short
 * delay, after which each period type and key goes out as one call and the reply is dealt back to
 * the waiting tasks by id and turn. Week pushes, month pushes and single reads go out at once
 * through CallForSeconds, and their failures reach the awaiting caller. A listing instead logs its
 * failure and gives nullopt.
 */
#include "framework/online/timers/sync_date.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/process_reset.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tweens.h"
#include "framework/startup/global_config.h"
#include "services/backend/backend.h"

namespace orvix {
namespace {

constexpr float kBatchSeconds = 0.05f;

struct PushQueue {
  std::map<PeriodType, engine::OrderedMap<std::string, std::vector<PushRequest>>> pushRequests;
  // Set while a batch is scheduled: QueuePush starts a delay only when this is empty, and
  // SendRequests empties it again.
  engine::Tween sender;
};

PushQueue& Queue() {
  static engine::ProcessState<PushQueue> queue;
  return queue.Get();
}

// Null marks a period type that is not batched; SendRequests skips such a type.
const char* PushFunction(PeriodType type) {
  switch (type) {
    case PeriodType::Second: return "syncdate-pushseconds";
    case PeriodType::Day: return "syncdate-pushdays";
    default: return nullptr;
  }
}

bool Verbose() {
  GlobalConfig* config = GlobalConfig::Ins();
  // Without a config, logging is on.
  return !config || config->VerboseLog();
}

services::CallableFunctions& CloudFunction() { return *services::Backend().functions; }

// The reply's data is a text holding JSON; anything else reads like a text that is not JSON.
engine::Value ParseReply(const engine::Value& data) {
  if (!data.IsString()) throw engine::ValueError("the reply is not a text");
  return engine::ParseJson(data.AsString());
}

// Seconds may come as a number or as a decimal text.
double ReadSeconds(const engine::Value& value) {
  if (value.IsNumber()) return value.AsFloat();
  if (!value.IsString()) throw engine::ValueError("seconds is not a number");
  const std::string& text = value.AsString();
  double seconds = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // from_chars stops at the first character it cannot use, so the check on `end` is what refuses
  // "12s" instead of reading it as 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw engine::ValueError("seconds \"" + text + "\" is not a number");
  }
  return seconds;
}

std::vector<RequestResponse> ReadResponses(const engine::Value& data) {
  engine::Value reply = ParseReply(data);
  std::vector<RequestResponse> responses;
  for (const engine::Value& item : reply.AsArray()) {
    const engine::Value* id = item.Find("id");
    const engine::Value* seconds = item.Find("seconds");
    // An element that names no timer answers none.
    if (!id || !id->IsNumber()) continue;
    // An element with an id but no seconds counts as 0 and still takes a turn in AnswerOf.
    responses.push_back({static_cast<std::int32_t>(id->AsInt()), seconds ? ReadSeconds(*seconds) : 0.0});
  }
  return responses;
}

// The server answers the pushes of one timer in the order they were made, so each push takes the answer of its
// own turn; a reply with fewer answers than pushes gives the later pushes its last one, and none gives 0.
double AnswerOf(const std::vector<RequestResponse>& responses, std::int32_t id, int turn) {
  const RequestResponse* answer = nullptr;
  // With answers 30 and 60 for id 7, turn 0 stops at 30 and turn 1 at 60; turn 2 runs off the end
  // and keeps 60.
  for (const RequestResponse& response : responses) {
    if (response.id != id) continue;
    answer = &response;
    if (turn-- == 0) break;
  }
  return answer ? answer->seconds : 0.0;
}

// Strict like ReadSeconds, but throws std::invalid_argument, which TryGets catches; one name that
// is not an integer therefore fails the whole listing.
std::int32_t ParseId(const std::string& text) {
  std::int32_t id = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("timer id \"" + text + "\" is not an integer");
  }
  return id;
}

engine::Value Request(std::string key) {
  engine::Value data = engine::Value::MakeObject();
  data["key"] = std::move(key);
  return data;
}

}  // namespace

engine::Task<double> SyncDate::PushSeconds(std::string key, std::int32_t id, std::int32_t seconds) {
  return QueuePush(PeriodType::Second, std::move(key), id, seconds);
}

engine::Task<double> SyncDate::PushDays(std::string key, std::int32_t id, std::int32_t day) {
  return QueuePush(PeriodType::Day, std::move(key), id, day);
}

// The delay runs from the first push and later ones do not extend it: a push 0.04 s after the
// first waits only about 0.01 s more. The returned task completes when the batch is answered, or
// fails with it.
engine::Task<double> SyncDate::QueuePush(PeriodType type, std::string key, std::int32_t id, std::int32_t value) {
  PushQueue& queue = Queue();
  if (!queue.sender) {
    queue.sender = engine::tween::DelayedCall(kBatchSeconds, [] { SendRequests(); });
    queue.sender.InRealTime();
  }
  PushRequest request{id, value, {}};
  // The task must be taken before the request is moved into the queue, since `request` no longer
  // holds its completion after that.
  engine::Task<double> answer = request.completion.GetTask();
  // Appending keeps the pushes of a key in the order they were made, which the matching by turn in
  // AnswerOf relies on.
  queue.pushRequests[type][key].push_back(std::move(request));
  return answer;
}

void SyncDate::SendRequests() {
  PushQueue& queue = Queue();
  // Emptied before sending, as QueuePush would otherwise take a batch to be still scheduled and
  // start no further one.
  queue.sender.Reset();
  for (auto& [type, byKey] : queue.pushRequests) {
    const char* functions = PushFunction(type);
    if (!functions) continue;
    for (auto& [key, requests] : byKey) {
      // The requests move into the call's own parameters, so they outlive the clearing of the
      // queue below while the reply is awaited.
      if (!requests.empty()) SendRequests(functions, key, std::move(requests));
    }
    byKey.Clear();
  }
}

engine::Task<> SyncDate::SendRequests(std::string functions, std::string key, std::vector<PushRequest> requests) {
  if (Verbose()) engine::LogInfo("{}", functions);
  engine::Value data = Request(key);
  engine::Value ids = engine::Value::MakeArray();
  engine::Value values = engine::Value::MakeArray();
  // The two arrays run in parallel, and repeated ids are kept apart: pushes of 30 and then 60 to
  // id 7 give ids [7, 7] and values [30, 60].
  for (const PushRequest& request : requests) {
    ids.Append(request.id);
    values.Append(request.value);
  }
  data["ids"] = std::move(ids);
  data["values"] = std::move(values);

  engine::Value reply;
  try {
    reply = co_await CloudFunction().Call(functions, std::move(data));
  } catch (...) {
    // No answer is not an answer of 0: the deadlines stay as they were.
    std::exception_ptr error = std::current_exception();
    // Each waiting push of the batch fails with the same error.
    for (PushRequest& request : requests) request.completion.SetError(error);
    co_return;
  }
  // Stays empty when reading the reply throws, and AnswerOf then gives every push of the batch 0.
  std::vector<RequestResponse> responses;
  try {
    responses = ReadResponses(reply);
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
  }
  // Counts the pushes of each id already answered in this batch. A new id starts at 0, and the
  // increment after use gives its pushes the turns 0, 1, 2 and so on.
  std::map<std::int32_t, int> earlierPushes;
  for (PushRequest& request : requests) {
    request.completion.SetResult(AnswerOf(responses, request.id, earlierPushes[request.id]++));
  }
}

// A failed call, a reply that is not a JSON object or unreadable seconds throw to whoever awaits
// the task. Only a missing "seconds" gives -1, where a batched element would give 0.
engine::Task<double> SyncDate::CallForSeconds(std::string functions, std::string logLine, engine::Value data) {
  if (Verbose()) engine::LogInfo("{}", logLine);
  engine::Value reply = ParseReply(co_await CloudFunction().Call(std::move(functions), std::move(data)));
  if (!reply.IsObject()) throw engine::ValueError("the reply is not a JSON object");
  const engine::Value* seconds = reply.Find("seconds");
  co_return seconds ? ReadSeconds(*seconds) : -1.0;
}

// Not queued: each week or month push is a call of its own, with a single id and amount in place
// of the arrays.
engine::Task<double> SyncDate::PushWeek(std::string key, std::int32_t id, std::int32_t week) {
  engine::Value data = Request(std::move(key));
  data["id"] = id;
  data["week"] = week;
  return CallForSeconds("syncdate-pushweek", "SyncDate - PushWeek", std::move(data));
}

engine::Task<double> SyncDate::PushMonth(std::string key, std::int32_t id, std::int32_t month) {
  engine::Value data = Request(std::move(key));
  data["id"] = id;
  data["month"] = month;
  return CallForSeconds("syncdate-pushmonth", "SyncDate - PushMonth", std::move(data));
}

engine::Task<double> SyncDate::Get(std::string key, std::int32_t id) {
  engine::Value data = Request(std::move(key));
  data["id"] = id;
  return CallForSeconds("syncdate-get", "SyncDate - Get", std::move(data));
}

// The result is all or nothing: `times` is returned only after every entry has been read, so one
// bad entry drops the others too. The seconds must be numbers here; the decimal texts that
// ReadSeconds takes elsewhere are refused.
engine::Task<std::optional<std::map<std::int32_t, double>>> SyncDate::TryGets(std::string key) {
  if (Verbose()) engine::LogInfo("SyncDate - Gets");
  try {
    engine::Value reply = ParseReply(co_await CloudFunction().Call("syncdate-gets", Request(std::move(key))));
    std::map<std::int32_t, double> times;
    for (const auto& [name, seconds] : reply.AsObject()) {
      if (!seconds.IsNumber()) throw engine::ValueError("the seconds of timer " + name + " are not a number");
      times[ParseId(name)] = seconds.AsFloat();
    }
    co_return times;
  } catch (const services::CallableError& error) {
    // A server out of reach is no fault of the game's.
    engine::LogWarning("{}", error.what());
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
  }
  co_return std::nullopt;
}

engine::Task<std::map<std::int32_t, double>> SyncDate::Gets(std::string key) {
  std::optional<std::map<std::int32_t, double>> times = co_await TryGets(std::move(key));
  co_return times ? std::move(*times) : std::map<std::int32_t, double>{};
}

// Unlike a listing, a failed delete is not caught here and reaches the awaiting caller.
engine::Task<> SyncDate::Delete(std::string key) {
  if (Verbose()) engine::LogInfo("SyncDate - Delete");
  co_await CloudFunction().Call("syncdate-delete", Request(std::move(key)));
}

}  // namespace orvix
