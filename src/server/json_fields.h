#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace server {

// Typed members of a request's JSON object. A member of the wrong type, or a required one that is missing, is
// a RequestError (400, invalid argument), so a malformed request never gets past its reading.
std::string RequiredText(const nlohmann::ordered_json& body, const char* name, std::size_t maxLength = 4096);
// Empty when the member is missing or null.
std::string OptionalText(const nlohmann::ordered_json& body, const char* name, std::size_t maxLength = 4096);
// An integer within [min, max].
std::int64_t RequiredInteger(const nlohmann::ordered_json& body, const char* name, std::int64_t min, std::int64_t max);
const nlohmann::ordered_json& RequiredObject(const nlohmann::ordered_json& body, const char* name);
const nlohmann::ordered_json& RequiredArray(const nlohmann::ordered_json& body, const char* name);
bool OptionalBool(const nlohmann::ordered_json& body, const char* name);

}  // namespace server
