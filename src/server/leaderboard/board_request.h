#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/leaderboard/board_periods.h"

namespace httplib {
struct Request;
}  // namespace httplib

namespace server {

// The fields of one leaderboard request, checked as they are read: a field that is missing or out of shape is a
// RequestError (400), before anything is changed.
class BoardRequest {
 public:
  // A read: its query pairs.
  static BoardRequest FromQuery(const httplib::Request& request);
  // A write: the form's "data", Base64 of the XXTEA-enciphered JSON object of text members, with "enc" = "1".
  static BoardRequest FromForm(const httplib::Request& request, const std::string& formKey);

  // A board's server id ("game:board").
  std::string BoardId(const std::string& name) const;
  // A JSON array of board ids, as a text.
  std::vector<std::string> BoardIds(const std::string& name) const;
  std::string UserId() const;
  // A text of at most `maxBytes`; empty when absent.
  std::string OptionalText(const std::string& name, std::size_t maxBytes) const;
  std::string Text(const std::string& name, std::size_t maxBytes) const;
  std::uint64_t Unsigned(const std::string& name) const;
  int Int(const std::string& name, int min, int max) const;
  // "true" or "false".
  bool Flag(const std::string& name) const;
  BoardSpan Span() const;
  BoardForm Form() const;

 private:
  const std::string& Required(const std::string& name) const;

  std::map<std::string, std::string> fields_;
};

}  // namespace server
