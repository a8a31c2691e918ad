/*
 * Fills placeholders in one pass when the component is enabled, by one of two routes. A label
 * without a phrase key gets its text rewritten once; a label with one gets a filter that runs
 * Apply on each phrase it resolves.
 */
#include "game/texts/ModifyLocalizedText.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace skyrun {

std::string ModifyLocalizedText::Apply(std::string text,
                                       const std::vector<std::string>& placeHolders,
                                       const std::vector<std::string>& values) {
    const std::size_t count = std::min(placeHolders.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& holder = placeHolders[i];
        if (holder.empty()) continue;
        // The search resumes behind the inserted value, so a value that contains its own
        // placeholder ("N" replaced with "NN") cannot loop forever. Later pairs do search inside
        // values inserted earlier.
        for (std::size_t at = text.find(holder); at != std::string::npos;
             at = text.find(holder, at + values[i].size()))
            text.replace(at, holder.size(), values[i]);
    }
    return text;
}

// The label refetches its phrase after each language change; the filter rewrites it each time,
// so a value never falls back to its placeholder.
void ModifyLocalizedText::OnEnable() {
    Text* label = gameObject().GetComponent<Text>();
    if (!label) {
        Log::Warning("ModifyLocalizedText on \"" + gameObject().name() + "\" finds no text label");
        return;
    }
    if (placeHolders.size() != values.size())
        Log::Warning("ModifyLocalizedText on \"" + gameObject().name() +
                     "\": placeholders and values differ in number; the extra ones are ignored");
    if (label->phraseKey().empty()) {
        label->SetText(Apply(label->text(), placeHolders, values));
        return;
    }
    // The filter holds a Ref and not a bare pointer, as the label may call it after this component
    // is gone; the phrase then passes unchanged.
    label->SetPhraseFilter([self = Ref<ModifyLocalizedText>(this)](std::string resolved) {
        const ModifyLocalizedText* modify = self.Get();
        return modify ? Apply(std::move(resolved), modify->placeHolders, modify->values) : resolved;
    });
}

}  // namespace skyrun
