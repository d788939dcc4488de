#pragma once

#include <string>

#include "server/server_context.h"

namespace server {

// Mails are not sent: each is written to the outbox folder as a file of its own, with the "To:" and
// "Subject:" lines, a blank line and the text, its link on a line by itself.
void WriteMail(const ServerContext& context, const std::string& to, const std::string& subject, const std::string& text,
               const std::string& link);

// A small HTML page for the links the mails hold; `body` is HTML already, titles are escaped here.
std::string HtmlPage(const std::string& title, const std::string& body);
std::string EscapeHtml(const std::string& text);

}  // namespace server
