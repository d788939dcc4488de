/*
 * Answers the start-up, token and short-link calls locally, with fixed or preset results, and
 * records what was asked in public members. The recording happens during the call itself, while
 * results come through AnswerLater.
 */
#include "services/backend/in_memory_backend_kit.h"

#include <algorithm>
#include <stdexcept>

#include "services/backend/answer_later.h"

namespace services {

engine::Task<DependencyStatus> InMemoryBackendKit::CheckAndFixDependencies() {
  // Both settings are copied now, so changing them later does not alter a pending check.
  DependencyStatus status = dependencyStatus;
  bool fails = checkFails;
  return AnswerLater<DependencyStatus>([status, fails] {
    if (fails) throw std::runtime_error("the dependency check could not run");
    return status;
  });
}

void InMemoryBackendKit::SetUserProperty(std::string name, std::string value) {
  // Searches by the pair's name, so setting a property again replaces its value and keeps its
  // place in the list.
  auto found = std::ranges::find(userProperties, name, &std::pair<std::string, std::string>::first);
  if (found != userProperties.end()) {
    found->second = std::move(value);
  } else {
    userProperties.emplace_back(std::move(name), std::move(value));
  }
}

std::string InMemoryBackendKit::UserProperty(const std::string& name) const {
  auto found = std::ranges::find(userProperties, name, &std::pair<std::string, std::string>::first);
  return found != userProperties.end() ? found->second : "";
}

engine::Task<std::string> InMemoryBackendKit::GetInstallationToken(bool) {
  ++installationTokenRequests;
  return AnswerLater<std::string>([] { return std::string("local-installation"); });
}

engine::Task<std::string> InMemoryBackendKit::GetIdToken(bool) {
  return AnswerLater<std::string>([] { return std::string("local-user"); });
}

engine::Task<ShortLink> InMemoryBackendKit::CreateShortLink(ShortLinkRequest request) {
  shortLinkRequests.push_back(request);
  // The request is already in the list, so numbering starts at 1: prefix "p" gives "p/1", then
  // "p/2", even for an identical request.
  std::string url = request.uriPrefix + "/" + std::to_string(shortLinkRequests.size());
  return AnswerLater<ShortLink>([url] { return ShortLink{url}; });
}

}  // namespace services
