#include "framework/foundation/platform/clipboard.h"

#include "engine/device/clipboard.h"

namespace orvix::Clipboard {

void Copy(std::string_view content) { engine::SetClipboardText(content); }
std::string Paste() { return engine::ClipboardText(); }

}  // namespace orvix::Clipboard
