#pragma once
// The localisation table: each phrase name has a text in the four languages
// of the app. Game code registers its phrases at start-up and looks texts up
// by name in the current language. The current language is kept in the
// settings store under "language", as its English name ("Italian",
// "English", "Spanish", "Portuguese"), which is also how the settings panel
// reads it back. Until one is chosen the table speaks English.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

enum class Language { italian, english, spanish, portuguese };

inline constexpr std::array<Language, 4> all_languages{Language::italian, Language::english,
                                                       Language::spanish, Language::portuguese};

// "it", "en", "es", "pt"
std::string_view language_code(Language language);
// "Italian", "English", "Spanish", "Portuguese"
std::string_view language_name(Language language);
// Accepts a language's English name or its code; nothing for any other text.
std::optional<Language> language_from_name(std::string_view name);

// Written with designators in this order, so a text cannot land under the
// wrong language: {.it = "Ciao", .en = "Hello", .es = "Hola", .pt = "Olá"}.
struct PhraseTexts {
    std::string it;
    std::string en;
    std::string es;
    std::string pt;

    const std::string& in(Language language) const;
};

class Localisation {
  public:
    static constexpr std::string_view language_key = "language";
    using ListenerId = int;

    // Adding a phrase that exists replaces its texts.
    void add_phrase(std::string name, PhraseTexts texts);
    bool has_phrase(std::string_view name) const;

    // The text in the current (or given) language; the phrase name itself
    // when the phrase is unknown or has no text in that language.
    std::string text(std::string_view name) const;
    std::string text(std::string_view name, Language language) const;

    Language language() const;
    // Stores the choice and tells the listeners when it changed.
    void set_language(Language language);
    // The settings panel offers languages by name; false for an unknown one.
    bool set_language_by_name(std::string_view name);
    // The name stored in the settings store, if one is.
    std::optional<std::string> stored_language_name() const;

    // Listeners hear every change of language (texts on screen follow it).
    // A listener may add or remove listeners while it is being told.
    ListenerId add_language_listener(std::function<void(Language)> listener);
    void remove_language_listener(ListenerId id);

    // Forgets phrases, listeners and the cached language (tests).
    void clear();

  private:
    std::unordered_map<std::string, PhraseTexts> phrases_;
    std::map<ListenerId, std::function<void(Language)>> listeners_;
    ListenerId next_id_ = 1;
    mutable std::optional<Language> language_;
};

// The process-wide table.
Localisation& localisation();

}  // namespace platform
