// The driver never hands a link to the system's opener: the links the game opens are kept, and `links` lists them.

#include <string>
#include <vector>

#include "driver.h"
#include "engine/device/link_opener.h"

namespace driver {
namespace {

std::vector<std::string>& OpenedLinks() {
  static std::vector<std::string> opened;
  return opened;
}

}  // namespace

void KeepOpenedLinks() {
  OpenedLinks().clear();
  engine::SetLinkHandler([](std::string_view url) { OpenedLinks().emplace_back(url); });
}

Answer Driver::Links(const Arguments& arguments) {
  if (!arguments.empty()) return Answer::Fail("usage: links");
  Answer answer;
  engine::Value links = engine::Value::MakeArray();
  for (const std::string& link : OpenedLinks()) links.Append(engine::Value(link));
  answer.members["links"] = links;
  return answer;
}

}  // namespace driver
