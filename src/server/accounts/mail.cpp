#include "server/accounts/mail.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "server/secrets.h"

namespace server {

void WriteMail(const ServerContext& context, const std::string& to, const std::string& subject, const std::string& text,
               const std::string& link) {
  std::filesystem::create_directories(context.options.outbox);
  // Named by the real time in nanoseconds first (not the server's clock, which tests move), so that a listing
  // sorts the mails in the order written.
  auto written =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
  std::filesystem::path file = context.options.outbox / fmt::format("{:020}-{}.txt", written.count(), RandomHex(4));
  // Written beside its place and then moved there, so that a reader of the outbox never sees half a mail.
  std::filesystem::path partial = file;
  partial += ".part";
  {
    std::ofstream out(partial);
    out << "To: " << to << "\nSubject: " << subject << "\n\n" << text << "\n\n" << link << "\n";
    if (!out.flush()) throw std::runtime_error("cannot write the mail to the outbox");
  }
  std::filesystem::rename(partial, file);
}

std::string EscapeHtml(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string HtmlPage(const std::string& title, const std::string& body) {
  return fmt::format(
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>{0}</title></head>\n"
      "<body style=\"font-family: sans-serif; max-width: 30em; margin: 3em "
      "auto\">\n<h1>{0}</h1>\n{1}\n</body></html>\n",
      EscapeHtml(title), body);
}

}  // namespace server
