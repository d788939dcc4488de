/*
 * Holds the share sheet of the process and implements the desktop one, which records a request at
 * once and copies its message to the clipboard in a later frame.
 */
#include "services/share/share_sheet.h"

#include <utility>

#include "engine/core/process_reset.h"
#include "engine/device/clipboard.h"
#include "services/backend/answer_later.h"

namespace services {
namespace {

std::shared_ptr<ShareSheet>& Installed() {
  static engine::ProcessState<std::shared_ptr<ShareSheet>> sheet;
  return sheet.Get();
}

// The text and the link as one message: "text link", or either alone.
std::string MessageOf(const ShareRequest& request) {
  if (request.text.empty()) return request.url;
  if (request.url.empty()) return request.text;
  return request.text + " " + request.url;
}

}  // namespace

engine::Task<ShareOutcome> DesktopShareSheet::Share(ShareRequest request) {
  // Built before the request is moved into the list, since its texts cannot be relied on after
  // that.
  std::string message = MessageOf(request);
  requests.push_back(std::move(request));
  return AnswerLater<ShareOutcome>([message] {
    engine::SetClipboardText(message);
    return ShareOutcome{"Completed", "clipboard"};
  });
}

ShareSheet& Sheet() {
  if (!Installed()) InstallDesktopShareSheet();
  return *Installed();
}

void SetShareSheet(std::shared_ptr<ShareSheet> sheet) { Installed() = std::move(sheet); }

std::shared_ptr<DesktopShareSheet> InstallDesktopShareSheet() {
  auto sheet = std::make_shared<DesktopShareSheet>();
  // The slot and the caller share the sheet, so the caller can still read its requests after
  // another sheet is installed.
  Installed() = sheet;
  return sheet;
}

}  // namespace services
