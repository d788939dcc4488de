/*
 * Turns each event into one JSON line and appends it to a file of bounded size. The LogEvent
 * overloads differ only in how they build the parameter object and meet in Append, which adds the
 * time and hands the line to Write. Write trims the file first when the line would not fit, and a
 * std::exception thrown inside Append ends in ReportFailure.
 */
#include "services/analytics/local_analytics.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/safe_file.h"
#include "engine/core/time.h"

namespace services {
namespace {

engine::Value ValueOf(const AnalyticsParameter& parameter) {
  return std::visit([](const auto& value) { return engine::Value(value); }, parameter.value);
}

std::uintmax_t SizeOf(const std::filesystem::path& file) {
  // The error_code overload does not throw for a file that is not there yet, so the first event
  // sees size 0 and is simply appended.
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return text;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path file, std::uintmax_t bound)
    : file_(std::move(file)), bound_(bound) {}

void LocalAnalytics::LogEvent(const std::string& name) { Append(name, engine::Value::MakeObject()); }

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) {
  engine::Value parameters = engine::Value::MakeObject();
  parameters[parameterName] = value;
  Append(name, std::move(parameters));
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  engine::Value object = engine::Value::MakeObject();
  for (const AnalyticsParameter& parameter : parameters) object[parameter.name] = ValueOf(parameter);
  Append(name, std::move(object));
}

void LocalAnalytics::Append(const std::string& name, engine::Value parameters) {
  try {
    engine::Value record = engine::Value::MakeObject();
    record["name"] = name;
    record["parameters"] = std::move(parameters);
    record["time"] = engine::time::Now().ToIso();
    Write(engine::ToJson(record) + "\n");
  } catch (const std::exception& error) {
    ReportFailure(error.what());
  }
}

void LocalAnalytics::Write(const std::string& line) {
  // Refused before the file is touched; this also keeps bound_ - incoming in DropOlderLines from
  // wrapping below zero.
  if (line.size() > bound_) throw std::length_error("an event is larger than the whole log may be");
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path());
  std::uintmax_t size = SizeOf(file_);
  if (size + line.size() > bound_) DropOlderLines(size, line.size());
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  out << line;
  // Flushed before the check, since a full disk may show only when the buffered bytes are written
  // out.
  out.flush();
  if (!out) throw std::runtime_error("cannot append to " + file_.string());
}

// Keeps the newest whole lines, at most half the file and leaving room for the incoming line. The file is replaced
// safely, so a crash leaves the old lines or the kept ones.
void LocalAnalytics::DropOlderLines(std::uintmax_t size, std::uintmax_t incoming) {
  std::string text = ReadAll(file_);
  // With a bound of 100, a file of 90 and a line of 20, keep is min(45, 80, 90) = 45 and the cut
  // starts at byte 45.
  std::size_t keep = static_cast<std::size_t>(std::min({size / 2, bound_ - incoming, std::uintmax_t{text.size()}}));
  std::size_t start = text.size() - keep;
  // A cut inside a line moves on past that line's end, so no partial JSON record stays; if no line
  // end follows, nothing is kept.
  if (start > 0 && text[start - 1] != '\n') {
    std::size_t lineEnd = text.find('\n', start);
    start = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
  }
  engine::ReplaceFileSafely(file_, std::string_view(text).substr(start));
}

void LocalAnalytics::ReportFailure(const char* reason) {
  // The flag is never cleared, so a later success does not bring the warning back for this object.
  if (failureReported_) return;
  failureReported_ = true;
  engine::LogWarning("Analytics events are not kept in {}: {}; later failures are not logged", file_.string(), reason);
}

}  // namespace services
