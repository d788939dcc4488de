/*
 * Looks up a term's translation and puts it in the Text on the same object. Enabling, a language
 * change, SetTerm and SetParameter all end in Refresh; code that writes the fields directly must
 * call it itself.
 */
#include "engine/canvas/localized_text.h"

#include "engine/canvas/text.h"
#include "engine/locale/localization.h"

namespace engine {

void FieldCodec<TermName>::Read(const Value& value, TermName& out, LoadContext& context) {
  FieldCodec<std::string>::Read(value, out.term, context);
  const Localization& terms = Localization::Get();
  // An empty term is allowed, and with no languages loaded there is nothing to check against, so
  // any name passes.
  if (!out.term.empty() && !terms.Languages().empty() && !terms.HasTerm(out.term)) {
    context.Fail("unknown term \"" + out.term + "\"");
  }
}

void LocalizedText::Reflect(TypeInfo<LocalizedText>& type) {
  type.Base<Component>()
      .Field("term", &LocalizedText::term)
      .Field("parameters", &LocalizedText::parameters)
      .Method("SetTerm", &LocalizedText::SetTerm)
      .Method("SetParameter", &LocalizedText::SetParameter)
      .Method("Refresh", &LocalizedText::Refresh);
}

void LocalizedText::OnEnable() {
  Localization::Get().onLanguageChanged.Add([this](const std::string&) { Refresh(); }, this);
  Refresh();
}

// The listener captures this, so it must be removed under the same owner key that OnEnable gave.
void LocalizedText::OnDisable() { Localization::Get().onLanguageChanged.RemoveOwner(this); }

void LocalizedText::SetTerm(std::string newTerm) {
  term.term = std::move(newTerm);
  Refresh();
}

void LocalizedText::SetParameter(std::string name, std::string value) {
  parameters[std::move(name)] = std::move(value);
  Refresh();
}

void LocalizedText::Refresh() {
  Text* text = GetComponent<Text>();
  // Without a term the Text keeps whatever it already shows.
  if (!text || term.term.empty()) return;
  TermParameters filled(parameters.begin(), parameters.end());
  text->SetText(Localization::Get().Translate(term.term, filled));
}

}  // namespace engine
