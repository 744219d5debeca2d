#include "platform/localisation.h"

#include <vector>

#include "platform/settings_store.h"

namespace platform {

namespace {
constexpr Language default_language = Language::english;
}

std::string_view language_code(Language language) {
    switch (language) {
        case Language::italian:
            return "it";
        case Language::english:
            return "en";
        case Language::spanish:
            return "es";
        case Language::portuguese:
            return "pt";
    }
    return "en";
}

std::string_view language_name(Language language) {
    switch (language) {
        case Language::italian:
            return "Italian";
        case Language::english:
            return "English";
        case Language::spanish:
            return "Spanish";
        case Language::portuguese:
            return "Portuguese";
    }
    return "English";
}

std::optional<Language> language_from_name(std::string_view name) {
    for (Language l : all_languages)
        if (name == language_name(l) || name == language_code(l)) return l;
    return std::nullopt;
}

const std::string& PhraseTexts::in(Language language) const {
    switch (language) {
        case Language::italian:
            return it;
        case Language::english:
            return en;
        case Language::spanish:
            return es;
        case Language::portuguese:
            return pt;
    }
    return en;
}

void Localisation::add_phrase(std::string name, PhraseTexts texts) {
    phrases_.insert_or_assign(std::move(name), std::move(texts));
}

bool Localisation::has_phrase(std::string_view name) const {
    return phrases_.find(std::string(name)) != phrases_.end();
}

std::string Localisation::text(std::string_view name) const {
    return text(name, language());
}

std::string Localisation::text(std::string_view name, Language language) const {
    auto found = phrases_.find(std::string(name));
    if (found == phrases_.end() || found->second.in(language).empty()) return std::string(name);
    return found->second.in(language);
}

Language Localisation::language() const {
    if (!language_) {
        auto stored = stored_language_name();
        auto parsed = stored ? language_from_name(*stored) : std::nullopt;
        language_ = parsed.value_or(default_language);
    }
    return *language_;
}

void Localisation::set_language(Language language) {
    Language before = this->language();
    language_ = language;
    settings().set_string(language_key, language_name(language));
    if (before == language) return;
    // Walk a snapshot of the ids: a listener may unsubscribe itself or others.
    std::vector<ListenerId> ids;
    for (const auto& [id, fn] : listeners_) ids.push_back(id);
    for (ListenerId id : ids) {
        auto found = listeners_.find(id);
        if (found == listeners_.end()) continue;
        auto listener = found->second;
        listener(language);
    }
}

bool Localisation::set_language_by_name(std::string_view name) {
    auto language = language_from_name(name);
    if (!language) return false;
    set_language(*language);
    return true;
}

std::optional<std::string> Localisation::stored_language_name() const {
    SettingsStore& store = settings();
    if (!store.has_key(language_key)) return std::nullopt;
    return store.get_string(language_key);
}

Localisation::ListenerId Localisation::add_language_listener(
    std::function<void(Language)> listener) {
    ListenerId id = next_id_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void Localisation::remove_language_listener(ListenerId id) {
    listeners_.erase(id);
}

void Localisation::clear() {
    phrases_.clear();
    listeners_.clear();
    language_.reset();
}

Localisation& localisation() {
    static Localisation table;
    return table;
}

}  // namespace platform
