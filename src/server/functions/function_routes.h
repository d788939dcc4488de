#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>

#include "server/server_context.h"

namespace server {

// A server function: the signed-in caller's id and the request's "data" (an empty object when none was sent)
// give the reply's "result".
using ServerFunction =
    std::function<nlohmann::ordered_json(const std::string& callerId, const nlohmann::ordered_json& data)>;
using ServerFunctions = std::map<std::string, ServerFunction>;

// POST /functions/{name}: the timers, the arena season and the Apple token exchange.
void RegisterFunctionRoutes(ServerContext& context);

// Each kind of function makes its tables and adds itself by name.
void AddTimerFunctions(ServerContext& context, ServerFunctions& functions);
void AddArenaFunctions(ServerContext& context, ServerFunctions& functions);
void AddAppleFunctions(ServerContext& context, ServerFunctions& functions);

}  // namespace server
