#pragma once
// The phrase-table service: the current language, read and set by name, and translated texts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrun {

class ILocalization {
public:
    using Listener = std::function<void()>;
    using ListenerId = int;

    virtual ~ILocalization() = default;
    // The language names the table knows, in column order ("English", "ChineseSimplified", ...).
    virtual const std::vector<std::string>& Languages() const = 0;
    // The current language's name.
    virtual std::string CurrentLanguage() const = 0;
    // Switches to the language called `name` and keeps the choice across launches; an unknown
    // name changes nothing and returns false. Listeners hear of every actual change.
    virtual bool SetCurrentLanguage(std::string_view name) = 0;
    // The text of `key` in the current language, else in English, else the key itself.
    virtual std::string Translate(std::string_view key) = 0;
    // Called after each language change (fonts and labels refresh); remove before the
    // listener's owner goes away.
    virtual ListenerId AddLanguageListener(Listener listener) = 0;
    virtual void RemoveLanguageListener(ListenerId id) = 0;
};

}  // namespace skyrun
