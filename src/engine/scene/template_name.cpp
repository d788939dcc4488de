/*
 * Looks a template name up among the content files as templates/NAME.json.
 */
#include "engine/scene/template_name.h"

#include "engine/assets/content_files.h"

namespace engine {

bool TemplateExists(std::string_view name) {
  return content::Find("templates/" + std::string(name) + ".json").has_value();
}

}  // namespace engine
