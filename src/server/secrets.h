#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// Random texts from the system's secure source, and the one-way hash under which the server keeps the secret
// ones (tokens, codes): the server never stores a secret it hands out, only this hash of it.
std::string RandomHex(std::size_t bytes);
// Letters and digits only, so that it fits any path segment or link.
std::string RandomAlphanumeric(std::size_t length);
std::string HashSecret(std::string_view secret);

}  // namespace server
