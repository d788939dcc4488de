#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace services {

// Where a share request is aimed: whatever the player picks on the sheet, or the messenger app directly.
enum class ShareTarget { Any, Messenger };

struct ShareRequest {
  std::string text;
  std::string url;
  ShareTarget target = ShareTarget::Any;
};

// How the sheet reported back: the result as the platform names it ("Completed", "Dismissed"...) and the app the
// player chose ("" when none).
struct ShareOutcome {
  std::string result;
  std::string chosenTarget;
};

// The platform's native share sheet.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  // Shows the sheet; finishes on the main thread in a later frame, when the sheet reports back. A declined share
  // is an outcome, not a failure.
  virtual engine::Task<ShareOutcome> Share(ShareRequest request) = 0;
  // Whether the messenger app can take a share on this device.
  virtual bool HasMessenger() const = 0;
};

// The desktop's share: there is no sheet, so the text and the link go to the clipboard, ready to be pasted into
// a message, and the share reports "Completed" with the target "clipboard". It keeps every request, for those
// who look. No messenger app is installed here.
class DesktopShareSheet : public ShareSheet {
 public:
  engine::Task<ShareOutcome> Share(ShareRequest request) override;
  bool HasMessenger() const override { return false; }

  std::vector<ShareRequest> requests;
};

// The desktop sheet until another is installed.
ShareSheet& Sheet();
void SetShareSheet(std::shared_ptr<ShareSheet> sheet);
// A fresh desktop sheet, installed.
std::shared_ptr<DesktopShareSheet> InstallDesktopShareSheet();

}  // namespace services
