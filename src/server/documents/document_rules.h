#pragma once

#include <string>
#include <vector>

namespace server {

// A path of the document database split at its "/": a document's path has an even number of segments
// (collection, id, collection, id, ...), a collection's an odd one.
using DocumentPath = std::vector<std::string>;

// Splits and checks a path: segments of letters, digits, "_" and "-", 1 to 128 of them each; `document` tells
// which kind is wanted. A RequestError (400) otherwise.
DocumentPath ParseDocumentPath(const std::string& text, bool document);
// The collection part of a document's path and its id, as the table keys them.
std::string CollectionOf(const DocumentPath& documentPath);

enum class DocumentAccess { Read, Write, Delete, Add, List };

// The access rules: "Users/{id}" is its owner's alone; anyone signed in may add to "Invite-Rewards/{id}/List",
// whose documents only its owner lists, reads or deletes. Everything else is refused.
bool MayAccess(const std::string& callerId, const DocumentPath& path, DocumentAccess access);

}  // namespace server
