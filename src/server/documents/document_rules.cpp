/*
 * Turns path texts into checked segments and decides who may do what with them. ParseDocumentPath
 * comes first: MayAccess only counts and compares segments, and relies on their shape having been
 * checked.
 */
#include "server/documents/document_rules.h"

#include <algorithm>
#include <cctype>

#include "server/server_context.h"

namespace server {
namespace {

// The parameter is unsigned char because isalnum is undefined for negative values, which bytes
// above 127 can be as plain char.
bool ValidSegment(const std::string& segment) {
  return !segment.empty() && segment.size() <= 128 && std::all_of(segment.begin(), segment.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

}  // namespace

DocumentPath ParseDocumentPath(const std::string& text, bool document) {
  DocumentPath path;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('/', start);
    // Empty pieces are kept, so "a//b", a trailing "/" and an empty text all yield an empty
    // segment, which ValidSegment refuses below.
    path.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // An even count must go with `document` being true and an odd one with false: "Users/42" has 2
  // segments and fits only a document.
  bool shapeFits = path.size() <= 16 && (path.size() % 2 == 0) == document;
  if (!shapeFits || !std::all_of(path.begin(), path.end(), ValidSegment)) {
    throw RequestError(400, error_code::kInvalidArgument, document ? "not a document path" : "not a collection path");
  }
  return path;
}

std::string CollectionOf(const DocumentPath& documentPath) {
  std::string collection;
  // Written as i + 1 < size so that an empty path can't underflow. {"Users", "42"} gives "Users".
  for (std::size_t i = 0; i + 1 < documentPath.size(); ++i) {
    if (i > 0) collection += '/';
    collection += documentPath[i];
  }
  return collection;
}

bool MayAccess(const std::string& callerId, const DocumentPath& path, DocumentAccess access) {
  if (path.size() == 2 && path[0] == "Users") {
    bool own = path[1] == callerId;
    return own &&
           (access == DocumentAccess::Read || access == DocumentAccess::Write || access == DocumentAccess::Delete);
  }
  if (path.size() == 3 && path[0] == "Invite-Rewards" && path[2] == "List") {
    return access == DocumentAccess::Add || (access == DocumentAccess::List && path[1] == callerId);
  }
  // Write is absent, so a document added to the list can't be replaced or updated afterwards, not
  // even by its owner.
  if (path.size() == 4 && path[0] == "Invite-Rewards" && path[2] == "List") {
    return path[1] == callerId && (access == DocumentAccess::Read || access == DocumentAccess::Delete);
  }
  return false;
}

}  // namespace server
