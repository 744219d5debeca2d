// The profile panel's form: its lists, the name filter and the default name,
// the first-show country of each system language, the stored profile, the
// statistics, and the composer's confirm making the photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "menu/avatar_creator_script.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/localisation.h"
#include "platform/png.h"
#include "tests/menu/profilo_fixture.h"

namespace menu_test {
namespace {

TEST(ListeProfilo, HoldTheOptionsThatStoredAndPostedValuesDependOn) {
    const auto& eta = nameplayerpanel_script::opzioni_eta();
    // The dash and the 85 ages from 13 to 97, so from index 1 on the age is the index plus 12.
    ASSERT_EQ(eta.size(), 86u);
    EXPECT_EQ(eta[0], "-");
    EXPECT_EQ(eta[1], "13");
    EXPECT_EQ(eta[85], "97");

    const auto& pr = nameplayerpanel_script::opzioni_province();
    ASSERT_EQ(pr.size(), 111u);
    // The first province has no leading blank, while the ones after it have exactly one. The blank
    // is part of the option's text, so a lookup without it finds nothing.
    EXPECT_EQ(pr[1], "Agrigento");
    for (std::size_t i = 2; i < pr.size(); ++i) {
        EXPECT_EQ(pr[i][0], ' ') << pr[i];
        EXPECT_NE(pr[i][1], ' ') << pr[i];
    }
    // True when b comes directly after a. The check against end() comes first, so ia + 1 is formed
    // only from a found entry.
    auto dopo = [&](const char* a, const char* b) {
        const auto ia = std::find(pr.begin(), pr.end(), a), ib = std::find(pr.begin(), pr.end(), b);
        return ia != pr.end() && ib == ia + 1;
    };
    EXPECT_TRUE(dopo(" La Spezia", " L'Aquila"));
    EXPECT_TRUE(dopo(" Salerno", " Medio Campidano"));
    EXPECT_TRUE(dopo(" Torino", " Ogliastra"));
    EXPECT_EQ(pr.back(), " Viterbo");
    // Alphabetical apart from those three.
    std::vector<std::string> resto(pr.begin() + 1, pr.end());
    // Takes out the three provinces checked above, which stand outside the alphabetical order, so
    // the remainder can be tested as sorted.
    std::erase_if(resto, [](const std::string& p) {
        return p == " L'Aquila" || p == " Medio Campidano" || p == " Ogliastra";
    });
    // A blank sorts before letters, so "Agrigento", which has none, would count as greater than
    // the entries after it unless theirs are removed.
    for (std::string& p : resto)
        if (p[0] == ' ') p.erase(0, 1);
    EXPECT_TRUE(std::is_sorted(resto.begin(), resto.end()));

    const auto& pa = nameplayerpanel_script::opzioni_paesi();
    ASSERT_EQ(pa.size(), 242u);
    // Italy, Brazil and Spain are the countries that the first show picks from the system
    // language; their places in the list are pinned here.
    EXPECT_EQ(pa[30], "Brazil");
    EXPECT_EQ(pa[106], "Italy");
    EXPECT_EQ(pa[202], "Spain");
    EXPECT_EQ(pa[1], "Afghanistan");
    EXPECT_EQ(pa[241], "Zimbabwe");
    // Another pair outside the alphabetical order, kept as it stands: Montserrat comes directly
    // before Montenegro.
    const auto montserrat = std::find(pa.begin(), pa.end(), "Montserrat");
    ASSERT_NE(montserrat, pa.end());
    EXPECT_EQ(*(montserrat + 1), "Montenegro");
}

TEST(FiltroNome, KeepsLettersDigitsBlanksAndHyphensWithoutLeadingBlanks) {
    struct Caso {
        const char* scritto;
        const char* atteso;
    };
    // Blanks are dropped at the start but kept at the end. The accented letter is two bytes in
    // UTF-8 and both go, leaving "Jos"; dots and underscores go too, so "a.b_c" becomes "abc".
    const Caso casi[] = {
        {"Mario@Rossi!", "MarioRossi"},
        {"  Anna-Maria 2", "Anna-Maria 2"},
        {"Anna ", "Anna "},
        {"Jos\xc3\xa9", "Jos"},
        {"@!#", ""},
        {"a.b_c", "abc"},
        {"User123.45", "User12345"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(nameplayerpanel_script::nome_filtrato(c.scritto), c.atteso) << c.scritto;
}

TEST_F(ProfiloTest, TheNameInputIsFilteredAsTypedAndAnEmptyNameCannotBeConfirmed) {
    nameplayerpanel_script& np = apri_profilo();
    np.inputField->set_text("Mario@Rossi!");
    EXPECT_EQ(np.inputField->text(), "MarioRossi");
    EXPECT_TRUE(np.continue_btn->interactable);
    np.inputField->set_text("@!");
    EXPECT_EQ(np.inputField->text(), "");
    EXPECT_FALSE(np.continue_btn->interactable);
    // A valid name first, so that the control is enabled again and the blanks have to disable it.
    np.inputField->set_text("Lia");
    np.inputField->set_text("   ");
    EXPECT_FALSE(np.continue_btn->interactable);
    // A press on the disabled control sends nothing.
    conferma();
    // No player id may be stored by the press on the disabled control.
    EXPECT_FALSE(platform::settings().has_key("playerid_salvato"));

    // Typed key by key, the blank between the words stays.
    np.inputField->set_text("");
    np.inputField->focus();
    // The filter runs after each key, when the blank after "Mario" is still the last character.
    // Were trailing blanks cut, it would be gone before the "R" came and the result would be
    // "MarioRossi". The "!" is dropped and the final blank stays.
    for (const char* c : {"M", "a", "r", "i", "o", " ", "R", "o", "s", "s", "i", "!", " "})
        np.inputField->type(c);
    EXPECT_EQ(np.inputField->text(), "Mario Rossi ");
    EXPECT_TRUE(np.continue_btn->interactable);
}

TEST_F(ProfiloTest, WithNoStoredNameTheFormOffersUserAndDigits) {
    nameplayerpanel_script& np = apri_profilo();
    // The digits vary, so the offered name is matched by its form.
    EXPECT_TRUE(std::regex_match(np.inputField->text(), std::regex("User[0-9]+")))
        << np.inputField->text();
    EXPECT_TRUE(np.continue_btn->interactable);
    // The offered name is only in the input: defaultName stays empty until there is a stored name.
    EXPECT_EQ(nameplayerpanel_script::defaultName, "");
    EXPECT_EQ(np.m_dropdownAges_np->value_text(), "-");
    EXPECT_EQ(np.new_age, "-");
}

TEST_F(ProfiloTest, TheFirstShowPicksTheCountryOfTheSystemLanguageAndStoresIt) {
    struct Caso {
        const char* lang;
        const char* paese;
        bool provincia_visibile;
    };
    // The third field tells whether the province list shows: it does for Italy and also for the
    // dash, when no country has been picked.
    const Caso casi[] = {{"it_IT.UTF-8", "Italy", true},
                         {"pt_BR.UTF-8", "Brazil", false},
                         {"es_ES.UTF-8", "Spain", false},
                         {"de_DE.UTF-8", "-", true},
                         {"en_GB.UTF-8", "-", true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lang);
        setenv("LANG", c.lang, 1);
        // Makes each pass a first show. The country stored by the previous pass would otherwise
        // win over the new language.
        platform::settings().delete_key("PlayerPaese");
        nameplayerpanel_script& np = apri_profilo();
        EXPECT_EQ(np.m_dropdownPaese_np->value_text(), c.paese);
        // Only a country that was picked is stored; the dash leaves the key absent, so a later
        // show can still choose by language.
        EXPECT_EQ(salvato("PlayerPaese"), std::string(c.paese) == "-" ? "<absent>" : c.paese);
        EXPECT_EQ(np.m_dropdownProvince_np->object().active(), c.provincia_visibile);
    }
    // The environment belongs to the whole process, so the variable is taken out again once the
    // passes are done.
    unsetenv("LANG");
}

TEST_F(ProfiloTest, TheStoredProfileFillsTheFormAndATextNoOptionHasLeavesTheDash) {
    // Stored before the panel opens, because the form is filled from the settings when it shows.
    platform::settings().set_string("PlayerName", "Lucia");
    platform::settings().set_string("PlayerAge", "30");
    platform::settings().set_string("PlayerProvincia", "Ancona");  // without its leading blank
    platform::settings().set_string("PlayerPaese", "France");
    // An Italian system would pick Italy at a first show, which makes the stored France a real
    // test of which one wins.
    setenv("LANG", "it_IT.UTF-8", 1);
    nameplayerpanel_script& np = apri_profilo();
    unsetenv("LANG");
    EXPECT_EQ(np.inputField->text(), "Lucia");
    EXPECT_EQ(nameplayerpanel_script::defaultName, "Lucia");
    EXPECT_EQ(np.m_dropdownAges_np->value_text(), "30");
    EXPECT_EQ(np.new_age, "30");
    EXPECT_EQ(np.m_dropdownProvince_np->value_text(), "-");
    // The list falls back to the dash, yet the field keeps the stored text as it was read.
    EXPECT_EQ(np.provincia, "Ancona");
    // A stored country wins over the language, and it is not Italy.
    EXPECT_EQ(np.m_dropdownPaese_np->value_text(), "France");
    EXPECT_FALSE(np.m_dropdownProvince_np->object().active());

    // Choosing Italy shows the provinces, another country hides them and
    // keeps the province chosen.
    np.m_dropdownPaese_np->set_value(posizione(*np.m_dropdownPaese_np, "Italy"));
    EXPECT_TRUE(np.m_dropdownProvince_np->object().active());
    np.m_dropdownProvince_np->set_value(posizione(*np.m_dropdownProvince_np, " Roma"));
    np.m_dropdownPaese_np->set_value(posizione(*np.m_dropdownPaese_np, "Spain"));
    EXPECT_FALSE(np.m_dropdownProvince_np->object().active());
    // Hiding the list does not clear the choice: " Roma", with its blank, is still held after the
    // change to Spain.
    EXPECT_EQ(np.new_provincia, " Roma");
}

TEST_F(ProfiloTest, TheStatisticsAreShownEachTimeThePanelShows) {
    // Set before the panel opens, so the labels compared below are the English ones.
    platform::localisation().set_language(platform::Language::english);
    nameplayerpanel_script& np = apri_profilo();
    EXPECT_EQ(np.punti_text->text(), "Points: 0");
    EXPECT_EQ(np.partite_vinteTMP->text(), "Won:\n 0");
    EXPECT_EQ(np.partite_perseTMP->text(), "Lost:\n0");
    // With no coins stored the text is empty, whereas points and matches show a 0.
    EXPECT_EQ(np.monete_text->text(), "");

    platform::settings().set_int("punti_classifica", -20);
    platform::settings().set_int("partite_vinte", 3);
    platform::settings().set_int("partite_perse", 5);
    platform::settings().set_int("monete", 7);
    // The texts are filled when the panel shows, so new settings need it hidden and shown again.
    np.object().set_active(false);
    np.object().set_active(true);
    EXPECT_EQ(np.punti_text->text(), "Points: -20");
    EXPECT_EQ(np.partite_vinteTMP->text(), "Won:\n 3");
    EXPECT_EQ(np.partite_perseTMP->text(), "Lost:\n5");
    EXPECT_EQ(np.monete_text->text(), "Coins: 7");
}

// The arrows are tapped as a player taps them. They and the part pictures are
// direct children of "avatar_creator" under the names the entrance
// animations look for (btn_left..., btn_right..., Image...).
TEST_F(ProfiloTest, TheComposersArrowsStepTheirOwnPartAndThePicturesFollow) {
    // No notification question over the composer.
    platform::settings().set_string("ToggleValueNotification", "1");
    apri_profilo();
    tocca("crea_avatar_btn");
    SceneObject& schermo = trova("avatar_creator");
    auto* c = schermo.get_component<avatar_creator_script>();
    ASSERT_NE(c, nullptr);
    struct Riga {
        const char* nome;
        const char* figura;
        // A pointer to the member that holds this part's index, so one loop can check the four
        // parts through c->*r.indice.
        int avatar_creator_script::*indice;
        const std::vector<platform::PictureRef>* lista;
    };
    const Riga righe[] = {
        {"capelli", "Image_capelli", &avatar_creator_script::hairs_index,
         &avatar_creator_script::imageArray_hairs},
        {"viso", "Image_volto", &avatar_creator_script::faces_index,
         &avatar_creator_script::imageArray_faces},
        {"corpo", "Image_corpo", &avatar_creator_script::body_index,
         &avatar_creator_script::imageArray_bodies},
        {"abiti", "Image_abiti", &avatar_creator_script::kit_index,
         &avatar_creator_script::imageArray_kit},
    };
    // Each part starts at index 0. The right arrow leads to 1, the left one back to 0, and a
    // second left wraps round to the last picture.
    for (const Riga& r : righe) {
        SCOPED_TRACE(r.nome);
        SceneObject* figura = schermo.find_child(r.figura);
        ASSERT_NE(figura, nullptr);
        const auto* immagine = figura->get_component<platform::Image>();
        ASSERT_NE(schermo.find_child(std::string("btn_left_") + r.nome), nullptr);
        ASSERT_NE(schermo.find_child(std::string("btn_right_") + r.nome), nullptr);

        tocca(std::string("btn_right_") + r.nome);
        EXPECT_EQ(c->*r.indice, 1);
        EXPECT_EQ(immagine->picture, (*r.lista)[1]);
        tocca(std::string("btn_left_") + r.nome);
        tocca(std::string("btn_left_") + r.nome);
        EXPECT_EQ(c->*r.indice, static_cast<int>(r.lista->size()) - 1);
        EXPECT_EQ(immagine->picture, r.lista->back());
    }
    // Each arrow moved its own part only.
    for (const Riga& r : righe) EXPECT_EQ(c->*r.indice, static_cast<int>(r.lista->size()) - 1);
}

// Reads the photo back from the data folder, so the tests compare what was written and not what
// the panel holds in memory. Gives null when the file does not decode.
platform::PictureRef foto_salvata() {
    const auto path = platform::files::resolve(platform::files::Folder::data,
                                               nameplayerpanel_script::percorso_foto);
    platform::png::Decoded d = platform::png::load_file(*path);
    return d.ok() ? d.picture : nullptr;
}

TEST_F(ProfiloTest, ConfirmingTheComposerAtItsFirstShowSavesTheFirstPartsNotTheRandomAvatar) {
    nameplayerpanel_script& np = apri_profilo();
    // The first show without a photo composed a random avatar.
    ASSERT_NE(np.avatar->picture, nullptr);
    // The log line is the sign that a random avatar was composed; its absence is checked after the
    // reload below.
    EXPECT_TRUE(platform::log::contains("confeziona_avatar_a_caso"));
    EXPECT_FALSE(nameplayerpanel_script::esiste_foto());

    trova("crea_avatar_btn").get_component<platform::Button>()->click();
    engine.step();
    ASSERT_TRUE(np.avatar_creator_gmobj->active());
    trova("ok_avatar").get_component<platform::Button>()->click();
    engine.step();
    EXPECT_FALSE(np.avatar_creator_gmobj->active());

    // Composed from the first picture of each list, passed as body, hair, clothes and face. The
    // composer opens on these, so confirming without touching an arrow must give the same picture.
    const platform::PictureRef attesa =
        avatar_creator_script::componi(avatar_creator_script::imageArray_bodies.front(),
                                       avatar_creator_script::imageArray_hairs.front(),
                                       avatar_creator_script::imageArray_kit.front(),
                                       avatar_creator_script::imageArray_faces.front());
    const platform::PictureRef foto = foto_salvata();
    ASSERT_NE(foto, nullptr);
    // Pixels are compared, not pointers: the decoded photo is a picture object of its own.
    EXPECT_EQ(foto->rgba, attesa->rgba);
    EXPECT_EQ(np.avatar->picture->rgba, attesa->rgba);
    // No player id yet: written, not uploaded.
    EXPECT_EQ(platform::http::in_flight(), 0u);

    // From now on the panel shows the photo and composes nothing.
    platform::log::reset();
    carica_menu();
    engine.step();
    // Shown directly, without the button; the panel's reaction to being shown is the same one that
    // opening it uses.
    trova("NamePlayerPanel").set_active(true);
    engine.step_frames(3);
    EXPECT_FALSE(platform::log::contains("confeziona_avatar_a_caso"));
    // The panel is looked up anew, because np refers to the one in the scene that has been
    // replaced.
    EXPECT_EQ(pannello().avatar->picture->rgba, attesa->rgba);
}

}  // namespace
}  // namespace menu_test
