/*
 * Reads the logging switch from the global config; without one, logging is off.
 */
#include "framework/online/rest/rest_log.h"

#include "framework/startup/global_config.h"

namespace orvix {

bool RestLogEnabled() {
  const GlobalConfig* config = GlobalConfig::Ins();
  return config && config->LogRestApi();
}

}  // namespace orvix
