/*
 * Stores web links under random codes in the links table and redirects from a code to its link.
 * CreateLink checks the link with IsWebLink, draws a free code and answers with the public address
 * that leads to the second route, where FollowLink looks the code up. The table is made before the
 * routes are added, so both handlers can count on it.
 */
#include "server/links/link_routes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "server/json_fields.h"
#include "server/secrets.h"

namespace server {
namespace {

constexpr std::size_t kShortCodeLength = 6;
constexpr std::size_t kUnguessableCodeLength = 17;

// The prefix must be given in lower case, because only the text's characters are lowered. The size
// test comes first so that equal does not read past a short text.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

void CreateLink(ServerContext& context, const httplib::Request& request, httplib::Response& response) {
  nlohmann::ordered_json body = ParseJsonBody(request);
  std::string link = RequiredText(body, "link", 2048);
  // The other members are the game's own description of the link; they are checked but not needed here.
  for (const char* name : {"uriPrefix", "androidPackageName", "iosBundleId"}) OptionalText(body, name);
  bool unguessable = OptionalBool(body, "unguessablePath");
  if (!IsWebLink(link)) throw RequestError(400, error_code::kInvalidArgument, "only http and https links are kept");
  std::string code;
  // A code already in the table is dropped and another drawn, at most 8 times; if all are taken
  // the request ends as a 500.
  for (int attempt = 0; attempt < 8 && code.empty(); ++attempt) {
    std::string candidate = RandomAlphanumeric(unguessable ? kUnguessableCodeLength : kShortCodeLength);
    Statement taken = context.db.Prepare("SELECT 1 FROM links WHERE code = ?");
    taken.BindAll(candidate);
    // No row means that the code is free. It stays free until the insert below because handlers
    // run one at a time under the context's lock.
    if (!taken.Step()) code = candidate;
  }
  if (code.empty()) throw std::runtime_error("no free link code");
  context.db.Prepare("INSERT INTO links (code, link) VALUES (?, ?)").BindAll(code, link).Run();
  ReplyJson(response, {{"url", context.PublicUrl() + "/l/" + code}});
}

void FollowLink(ServerContext& context, const httplib::Request& request, httplib::Response& response) {
  Statement read = context.db.Prepare("SELECT link FROM links WHERE code = ?");
  read.BindAll(std::string(request.matches[1]));
  if (!read.Step()) throw RequestError(404, error_code::kNotFound, "no such link");
  // A 302 is temporary, so clients go on asking this server for the code.
  response.set_redirect(read.Text(0), 302);
}

}  // namespace

bool IsWebLink(const std::string& link) {
  // The value is the length of the scheme part, so it is also where the host starts; 0 stands for
  // neither scheme.
  std::size_t hostStart = StartsWithNoCase(link, "https://") ? 8 : StartsWithNoCase(link, "http://") ? 7 : 0;
  if (hostStart == 0 || link.size() > 2048) return false;
  std::size_t hostEnd = link.find_first_of("/?#", hostStart);
  if ((hostEnd == std::string::npos ? link.size() : hostEnd) == hostStart) return false;
  // Refusing control characters also keeps line breaks out of the redirect header that FollowLink
  // writes.
  return std::none_of(link.begin(), link.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

void RegisterLinkRoutes(ServerContext& context) {
  context.db.Execute("CREATE TABLE IF NOT EXISTS links (code TEXT PRIMARY KEY, link TEXT NOT NULL)");
  context.Post("/links", [&context](const httplib::Request& request, httplib::Response& response) {
    CreateLink(context, request, response);
  });
  context.Get("/l/([A-Za-z0-9]+)", [&context](const httplib::Request& request, httplib::Response& response) {
    FollowLink(context, request, response);
  });
}

}  // namespace server
