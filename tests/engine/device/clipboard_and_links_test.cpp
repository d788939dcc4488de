/*
 * Checks that clipboard text reads back the same before and after a window opens, and that
 * OpenLink passes addresses, even malformed or empty ones, to the installed handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/clipboard.h"
#include "engine/device/link_opener.h"
#include "engine/device/window.h"

namespace engine {
namespace {

TEST(Clipboard, KeepsTextWithAndWithoutAWindow) {
  SetClipboardText("before the window: \xE2\x9C\x93");
  EXPECT_EQ(ClipboardText(), "before the window: \xE2\x9C\x93");
  const auto window = Window::Open({.offscreen = true, .vsync = false});
  SetClipboardText("code 4711");
  EXPECT_EQ(ClipboardText(), "code 4711");
}

TEST(LinkOpener, HandsTheAddressOnUnchanged) {
  std::vector<std::string> opened;
  SetLinkHandler([&](std::string_view url) { opened.emplace_back(url); });
  OpenLink("https://example.com/a?b=c d");
  OpenLink("");
  // The handler refers to a local vector, so it is removed before that goes away.
  SetLinkHandler({});
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a?b=c d", ""}));
}

}  // namespace
}  // namespace engine
