#pragma once
// The phrase-table service: translations in the current language, which it keeps itself.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/ILocalization.h"
#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/PhraseTable.h"

namespace skyrun {

class Localization final : public ILocalization {
public:
    // Where the chosen language is kept in `record`.
    static constexpr const char* kLanguageKey = "localization.language";

    // `record` is the service's own store (not the game's progress) and must outlive it; the
    // language starts as recorded there, else as `systemLanguage`, else English.
    Localization(PhraseTable table, IPreferenceStore& record, std::string_view systemLanguage);

    const std::vector<std::string>& Languages() const override;
    std::string CurrentLanguage() const override;
    bool SetCurrentLanguage(std::string_view name) override;
    std::string Translate(std::string_view key) override;
    ListenerId AddLanguageListener(Listener listener) override;
    void RemoveLanguageListener(ListenerId id) override;

    const PhraseTable& Table() const { return table_; }

private:
    void WarnOnce(std::string_view key, std::string_view problem);

    PhraseTable table_;
    IPreferenceStore& record_;
    int language_ = PhraseTable::kEnglish;
    std::set<std::string, std::less<>> warned_;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextListener_ = 1;
};

}  // namespace skyrun
