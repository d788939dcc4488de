#pragma once

namespace orvix::remotedata {

// Told once whether the remote record it waits for already existed or was just made.
class BaseRemoteDataUpdater {
 public:
  virtual ~BaseRemoteDataUpdater() = default;

  // The record existed and was read.
  virtual void OnSync() = 0;
  // The record was created new.
  virtual void OnCreated() = 0;
};

}  // namespace orvix::remotedata
