/*
 * Checks phrase lookup, the language list, the stored language choice and the notices sent on a
 * change. Each test starts from reset services with one known phrase and works on the object that
 * localisation() returns. Choosing a language also writes its name to the settings store, and
 * after clear() the language is read back from there.
 */
#include "platform/localisation.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/services_for_tests.h"
#include "platform/settings_store.h"

namespace {
using platform::Language;
using platform::localisation;

class LocalisationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::reset_services_for_tests(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Four different texts, so a lookup in the wrong language cannot pass by chance.
        localisation().add_phrase(
            "hai_vinto",
            {.it = "Hai vinto", .en = "You won", .es = "Has ganado", .pt = "Você ganhou"});
    }
};

TEST_F(LocalisationTest, LooksUpAndFallsBackToThePhraseName) {
    auto& loc = localisation();
    EXPECT_EQ(loc.language(), Language::english);
    EXPECT_EQ(loc.text("hai_vinto"), "You won");
    EXPECT_EQ(loc.text("hai_vinto", Language::portuguese), "Você ganhou");
    EXPECT_EQ(loc.text("no_such_phrase"), "no_such_phrase");

    loc.add_phrase(
        "carta_appena_raccolta",
        {.it = "Carta appena raccolta", .en = "Just picked from deck", .es = "", .pt = ""});
    // An empty text counts as missing: Spanish holds "" here, so the phrase name comes back and
    // the English text does not stand in.
    EXPECT_EQ(loc.text("carta_appena_raccolta", Language::spanish), "carta_appena_raccolta");
    EXPECT_EQ(loc.text("carta_appena_raccolta", Language::italian), "Carta appena raccolta");

    // Adding again replaces every text, also with an empty one.
    loc.add_phrase("hai_vinto", {.it = "Vittoria", .en = "", .es = "Victoria", .pt = "Vitória"});
    EXPECT_EQ(loc.text("hai_vinto", Language::italian), "Vittoria");
    EXPECT_EQ(loc.text("hai_vinto"), "hai_vinto");
}

TEST_F(LocalisationTest, LanguageNamesAndCodesInTheirOrder) {
    const char* codes[] = {"it", "en", "es", "pt"};
    const char* names[] = {"Italian", "English", "Spanish", "Portuguese"};
    for (int i = 0; i < 4; ++i) {
        Language l = platform::all_languages[i];
        // Array position, enum value and both tables must agree: i = 2 is Spanish, with code "es".
        EXPECT_EQ(static_cast<int>(l), i);
        EXPECT_EQ(platform::language_code(l), codes[i]);
        EXPECT_EQ(platform::language_name(l), names[i]);
        EXPECT_EQ(platform::language_from_name(names[i]), l);
        EXPECT_EQ(platform::language_from_name(codes[i]), l);
    }
    EXPECT_FALSE(platform::language_from_name("German"));
    // Names are matched with their case, so "Italian" is known and "italian" is not.
    EXPECT_FALSE(platform::language_from_name("italian"));
}

TEST_F(LocalisationTest, LanguageIsKeptInTheStoreAcrossRestarts) {
    auto& loc = localisation();
    EXPECT_FALSE(loc.stored_language_name());
    loc.set_language(Language::spanish);
    EXPECT_EQ(platform::settings().get_string("language"), "Spanish");

    // A restart: store closed, table rebuilt, same data folder.
    platform::close_settings();
    // Without clear() the language still held in memory would answer, and the reopened store would
    // go untested.
    loc.clear();
    EXPECT_EQ(loc.stored_language_name(), "Spanish");
    EXPECT_EQ(loc.language(), Language::spanish);

    EXPECT_FALSE(loc.set_language_by_name("German"));
    EXPECT_EQ(loc.language(), Language::spanish);
    EXPECT_TRUE(loc.set_language_by_name("Portuguese"));
    EXPECT_EQ(platform::settings().get_string("language"), "Portuguese");

    // A stored name the table does not know leaves the default in force.
    platform::settings().set_string("language", "Klingon");
    loc.clear();
    EXPECT_EQ(loc.language(), Language::english);
    EXPECT_EQ(loc.stored_language_name(), "Klingon");
}

TEST_F(LocalisationTest, ListenersHearEachChangeOnce) {
    auto& loc = localisation();
    std::vector<std::string> heard;
    // The callback asks for the text without naming a language, so it hears the right one only if
    // the new language is in force before listeners are told.
    auto label = loc.add_language_listener(
        [&](Language) { heard.push_back("label:" + loc.text("hai_vinto")); });
    platform::Localisation::ListenerId once = 0;
    // The id is captured by reference because it is known only after the call returns. The
    // listener removes itself while it is being called, and the notices must survive that.
    once = loc.add_language_listener([&](Language l) {
        heard.push_back(std::string("once:") + std::string(platform::language_code(l)));
        loc.remove_language_listener(once);
    });

    loc.set_language(Language::italian);
    loc.set_language(Language::italian);  // no change, nobody told
    loc.set_language(Language::spanish);
    loc.remove_language_listener(label);
    loc.set_language(Language::english);

    // Italian reaches both listeners in the order they were added, Spanish the label alone, and
    // English nobody, as both are removed by then.
    EXPECT_EQ(heard, (std::vector<std::string>{"label:Hai vinto", "once:it", "label:Has ganado"}));
}

}  // namespace
