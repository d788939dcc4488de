#include "server/accounts/caller.h"

#include <httplib.h>

#include "server/secrets.h"

namespace server {

Caller RequireCaller(ServerContext& context, const httplib::Request& request) {
  static constexpr std::string_view kScheme = "Bearer ";
  std::string header = request.get_header_value("Authorization");
  if (header.size() > kScheme.size() && header.compare(0, kScheme.size(), kScheme) == 0) {
    Caller caller;
    caller.sessionHash = HashSecret(std::string_view(header).substr(kScheme.size()));
    Statement read = context.db.Prepare("SELECT user_id, signed_in_at FROM sessions WHERE token_hash = ?");
    read.BindAll(caller.sessionHash);
    if (read.Step()) {
      caller.userId = read.Text(0);
      caller.signedInAt = read.Int(1);
      return caller;
    }
  }
  throw RequestError(401, error_code::kNotSignedIn, "not signed in");
}

}  // namespace server
