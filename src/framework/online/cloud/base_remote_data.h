#pragma once

#include <string>

namespace orvix::remotedata {

// A record mirrored in the backend: `key` is its collection and `id` its document, both "" until it is loaded.
class BaseRemoteData {
 public:
  virtual ~BaseRemoteData() = default;

  // Sends the changes queued since the last call.
  virtual void UploadData() = 0;

  std::string key;
  std::string id;
};

// A base offered for records kept inside a remote record.
class BaseRemoteEntity {};

}  // namespace orvix::remotedata
