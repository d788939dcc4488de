#pragma once

#include <string>

namespace server {

// Passwords are kept only as Argon2id hashes. `light` lowers the cost to the smallest allowed, for tests.
std::string HashPassword(const std::string& password, bool light);
bool PasswordMatches(const std::string& hash, const std::string& password);

}  // namespace server
