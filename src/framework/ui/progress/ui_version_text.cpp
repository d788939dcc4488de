/*
 * Keeps the version in state shared by the process and writes it with a leading "v" when a widget
 * is created, so SetAppVersion has to run before that; a later change does not reach texts already
 * written.
 */
#include "framework/ui/progress/ui_version_text.h"

#include <utility>

#include "engine/core/process_reset.h"

namespace orvix {
namespace {

std::string& Version() {
  static engine::ProcessState<std::string> version;
  return version.Get();
}

}  // namespace

void UIVersionText::Reflect(engine::TypeInfo<UIVersionText>& type) {
  type.Base<engine::Component>().Field("versionTxt", &UIVersionText::versionTxt);
}

const std::string& UIVersionText::AppVersion() { return Version(); }

void UIVersionText::SetAppVersion(std::string version) { Version() = std::move(version); }

void UIVersionText::OnCreate() {
  if (versionTxt) versionTxt->SetText("v" + AppVersion());
}

}  // namespace orvix
