/*
 * Serves phrases in one current language and remembers the choice in a preference store. The
 * constructor settles the starting language, SetCurrentLanguage saves and switches it before
 * calling the listeners, and Translate falls back from the current language to English and then to
 * the key itself. The index language_ selects both the table column searched and the name
 * reported.
 */
#include "engine/platform/Localization.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace skyrun {

Localization::Localization(PhraseTable table, IPreferenceStore& record,
                           std::string_view systemLanguage)
    : table_(std::move(table)), record_(record) {
    std::string recorded = record_.GetString(kLanguageKey);
    int language = PhraseTable::LanguageIndex(recorded);
    if (language < 0 && !recorded.empty())
        Log::Warning("unknown saved language '" + recorded + "'; using the system's");
    // A negative index means the name is unknown, so the saved name, the system's name and English
    // are tried in that order. The fallback is not written back to the store.
    if (language < 0) language = PhraseTable::LanguageIndex(systemLanguage);
    language_ = language < 0 ? PhraseTable::kEnglish : language;
}

const std::vector<std::string>& Localization::Languages() const {
    return PhraseTable::LanguageNames();
}

std::string Localization::CurrentLanguage() const {
    return PhraseTable::LanguageNames()[language_];
}

bool Localization::SetCurrentLanguage(std::string_view name) {
    int language = PhraseTable::LanguageIndex(name);
    if (language < 0) {
        Log::Warning("unknown language '" + std::string(name) + "'; language unchanged");
        return false;
    }
    // Saved even when the language is already current, since that one may have come from the
    // system or the English fallback and not be recorded yet.
    record_.SetString(kLanguageKey, name);
    if (language == language_) return true;
    language_ = language;
    // A copy, so a listener may add or remove listeners while being told.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) listener();
    return true;
}

std::string Localization::Translate(std::string_view key) {
    if (const std::string* text = table_.Find(key, language_)) return *text;
    if (const std::string* english = table_.Find(key, PhraseTable::kEnglish)) {
        WarnOnce(key, "has no " + CurrentLanguage() + " text; showing English");
        return *english;
    }
    WarnOnce(key, "is not in the phrase table; showing the key");
    return std::string(key);
}

void Localization::WarnOnce(std::string_view key, std::string_view problem) {
    // One warning per key and language: the same phrase warns again only after a switch to another
    // language. The set keeps repeated lookups from flooding the log.
    std::string entry = std::string(key) + '\n' + CurrentLanguage();
    if (!warned_.insert(entry).second) return;
    Log::Warning("phrase '" + std::string(key) + "' " + std::string(problem));
}

ILocalization::ListenerId Localization::AddLanguageListener(Listener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    // Ids only count up, so removing a listener does not free its id for a later one.
    return nextListener_++;
}

void Localization::RemoveLanguageListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace skyrun
