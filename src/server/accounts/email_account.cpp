#include "server/accounts/email_account.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "server/accounts/mail.h"

namespace server {
namespace {

constexpr std::int64_t kVerifyLinkSeconds = 3 * 24 * 3600;

bool IsPlainAddressChar(unsigned char c) { return c > 32 && c < 127 && !std::strchr("<>()[]\\,;:\"@", c); }

}  // namespace

std::string NormalizeEmail(const std::string& email) {
  std::size_t at = email.find('@');
  bool valid = email.size() <= 254 && at != std::string::npos && at > 0 && email.find('@', at + 1) == std::string::npos;
  if (valid) {
    std::string domain = email.substr(at + 1);
    valid = std::all_of(email.begin(), email.begin() + static_cast<std::ptrdiff_t>(at), IsPlainAddressChar) &&
            std::all_of(domain.begin(), domain.end(), IsPlainAddressChar) && domain.find('.') != std::string::npos &&
            domain.front() != '.' && domain.back() != '.' && domain.find("..") == std::string::npos;
  }
  if (!valid) throw RequestError(400, error_code::kInvalidEmail, "not an e-mail address");
  std::string lower = email;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

void CheckPassword(const std::string& password) {
  if (password.size() < 6)
    throw RequestError(400, error_code::kWeakPassword, "the password needs at least 6 characters");
}

void SendVerificationMail(ServerContext& context, AccountStore& store, const Account& account) {
  std::string code = store.IssueCode("verify", account.id, context.clock.UnixSeconds() + kVerifyLinkSeconds);
  WriteMail(context, account.email, "Verify your e-mail address for Tile Basket",
            "Open this link to verify your e-mail address:", context.PublicUrl() + "/auth/verify?code=" + code);
}

}  // namespace server
