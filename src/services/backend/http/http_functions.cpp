/*
 * Calls a named server function by posting {"data": ...} and returns the "result" of the reply, or
 * a null value when there is none.
 */
#include "services/backend/http/http_functions.h"

#include "engine/net/url_encoding.h"

namespace services::http {
namespace {

// Takes the connection by value, so a call under way does not depend on the HttpFunctions object.
// The name is percent-encoded to fit the URL, and a ServerError becomes a CallableError that
// starts with the function's name.
engine::Task<engine::Value> CallOn(std::shared_ptr<ServerConnection> connection, std::string name, engine::Value data) {
  engine::Value body = engine::Value::MakeObject();
  body["data"] = std::move(data);
  engine::Value reply;
  try {
    reply = co_await connection->Send(engine::HttpMethod::Post, "/functions/" + engine::PercentEncode(name),
                                      std::move(body));
  } catch (const ServerError& error) {
    throw CallableError(name + ": " + error.what());
  }
  const engine::Value* result = reply.Find("result");
  co_return result ? *result : engine::Value();
}

}  // namespace

engine::Task<engine::Value> HttpFunctions::Call(std::string name, engine::Value data) {
  return CallOn(connection_, std::move(name), std::move(data));
}

}  // namespace services::http
