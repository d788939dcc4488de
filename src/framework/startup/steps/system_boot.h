#pragma once

#include <locale>
#include <string>
#include <string_view>

#include "framework/startup/boot/boot_step.h"

namespace orvix {

// The first step of the first boot: the localisation, two fixes of the current culture, analytics, and the
// player's consent. With the consent in, it starts the backend and completes without waiting for it; the backend's
// readiness then starts remote configuration and the ad layer.
//
// The current culture is the program's global C++ locale. The game itself reads and writes numbers without any
// locale; the fixes keep "." for whatever reads numbers through the locale.
class SystemBoot : public BootStep {
 public:
  static void Reflect(engine::TypeInfo<SystemBoot>& type);

  // "th-TH" for a locale named "th_TH.UTF-8": language and territory, joined by '-'.
  static std::string CultureName(std::string_view localeName);
  // Thai dates count from another era: such a culture becomes "en-US".
  static void FixThaiCalendar();
  // The current culture, with "." for the decimal point of numbers and of money.
  static void FixDecimalPoint();

  // The step is for the first boot only unless a scene says otherwise.
  SystemBoot() { SetCalledOnlyOnce(true); }

  std::string ToString() const override { return "System Boot"; }

 protected:
  void OnStep() override;
  // True when a derived step requests the consent itself and completes by itself.
  virtual bool CustomRequestConsentInfo() { return false; }

 private:
  static void OnBackendReady();
  static void InitLocalization();
  void OnConsentUpdated();
};

}  // namespace orvix
