#pragma once

#include <string>

namespace engine {
class LocalizedText;
class Text;
}  // namespace engine

namespace orvix {

// Writes a text to a label: as a term through the label's localisation
// component when it has one, else as it is.
void SetLocalizedOrPlain(engine::Text* label, engine::LocalizedText* loc, const std::string& text);

}  // namespace orvix
