#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace services {

// One typed parameter of an analytics event.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

// The backend's analytics: events by name, alone, with one whole-number parameter, or with a list of typed
// parameters. Logging never throws into the game and answers nothing.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// The service the app uses: the local stand-in until another is installed.
AnalyticsService& AnalyticsBackend();
void SetAnalyticsBackend(std::unique_ptr<AnalyticsService> service);

}  // namespace services
