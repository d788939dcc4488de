/*
 * Collects the server functions in one map by name and serves them all through a single route. The
 * map is filled before the route is added and isn't changed afterwards; the handler's shared_ptr
 * keeps it alive.
 */
#include "server/functions/function_routes.h"

#include <httplib.h>

#include <memory>

#include "server/accounts/caller.h"

namespace server {

void RegisterFunctionRoutes(ServerContext& context) {
  auto functions = std::make_shared<ServerFunctions>();
  AddTimerFunctions(context, *functions);
  AddArenaFunctions(context, *functions);
  AddAppleFunctions(context, *functions);
  context.Post("/functions/([A-Za-z0-9_-]+)",
               [&context, functions](const httplib::Request& request, httplib::Response& response) {
                 std::string callerId = RequireCaller(context, request).userId;
                 auto function = functions->find(request.matches[1]);
                 // Looked up after the caller check, so only an accepted caller can learn which
                 // names exist.
                 if (function == functions->end()) throw RequestError(404, error_code::kNotFound, "no such function");
                 nlohmann::ordered_json body = ParseJsonBody(request);
                 // Missing and null "data" both become an empty object, so functions can look up
                 // members without checking the type first.
                 nlohmann::ordered_json data = body.value("data", nlohmann::ordered_json());
                 if (data.is_null()) data = nlohmann::ordered_json::object();
                 if (!data.is_object()) throw RequestError(400, error_code::kInvalidArgument, "\"data\" is an object");
                 // Whatever the function returns is nested under "result"; a function that returns
                 // dumped JSON therefore appears there as a string, not as an object.
                 ReplyJson(response, {{"result", function->second(callerId, data)}});
               });
}

}  // namespace server
