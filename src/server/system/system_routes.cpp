/*
 * Answers a liveness ping and, when the test clock option is on, lets a caller read, set or move
 * the context's clock, the same one that stamps the tracking rows. Both clock routes reply with
 * the time as it stands after the request, so a test sees the effect of its own change.
 */
#include "server/system/system_routes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace server {
namespace {

nlohmann::ordered_json ClockReply(const ServerContext& context) { return {{"now", context.clock.UnixSeconds()}}; }

// {"now": unix seconds} sets the clock, {"advance": seconds} moves it.
void SetClock(ServerContext& context, const httplib::Request& request, httplib::Response& response) {
  nlohmann::ordered_json body = ParseJsonBody(request);
  // "now" wins when both are given. A fraction such as 1.5 or a quoted number is not an integer
  // and ends in the 400 below.
  if (body.contains("now") && body["now"].is_number_integer()) {
    context.clock.SetNow(std::chrono::system_clock::time_point(std::chrono::seconds(body["now"].get<std::int64_t>())));
  } else if (body.contains("advance") && body["advance"].is_number_integer()) {
    context.clock.Advance(std::chrono::seconds(body["advance"].get<std::int64_t>()));
  } else {
    throw RequestError(400, error_code::kInvalidArgument, "give \"now\" or \"advance\" in whole seconds");
  }
  ReplyJson(response, ClockReply(context));
}

}  // namespace

void RegisterSystemRoutes(ServerContext& context) {
  context.Get("/ping",
              [](const httplib::Request&, httplib::Response& response) { ReplyJson(response, {{"ok", true}}); });
  if (!context.options.testClock) return;
  context.Get("/test/clock", [&context](const httplib::Request&, httplib::Response& response) {
    ReplyJson(response, ClockReply(context));
  });
  context.Post("/test/clock", [&context](const httplib::Request& request, httplib::Response& response) {
    SetClock(context, request, response);
  });
}

}  // namespace server
