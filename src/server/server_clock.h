#pragma once

#include <chrono>
#include <cstdint>

namespace server {

// The server's time: the system's, moved by whatever offset a test set.
class ServerClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  TimePoint Now() const;
  // Seconds since 1970-01-01 UTC.
  std::int64_t UnixSeconds() const;

  void SetNow(TimePoint now);
  void Advance(std::chrono::seconds by);

 private:
  std::chrono::system_clock::duration offset_{};
};

}  // namespace server
