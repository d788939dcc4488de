#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "services/analytics/analytics_service.h"

namespace services {

// The backend's analytics with no server behind it: one JSON line per event, {"name", "parameters", "time"}, appended
// to a file. The file never grows past its bound: when the next line would pass it, the older half of the lines is
// dropped first. A failed write is logged once, as a warning, and the event is lost.
class LocalAnalytics : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr std::uintmax_t kDefaultBound = 1u << 20;

  explicit LocalAnalytics(std::filesystem::path file, std::uintmax_t bound = kDefaultBound);

  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

  const std::filesystem::path& File() const { return file_; }

 private:
  void Append(const std::string& name, engine::Value parameters);
  void Write(const std::string& line);
  void DropOlderLines(std::uintmax_t size, std::uintmax_t incoming);
  void ReportFailure(const char* reason);

  std::filesystem::path file_;
  std::uintmax_t bound_;
  bool failureReported_ = false;
};

}  // namespace services
