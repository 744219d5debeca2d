// The table as a player reads it: texts from outside shown as they are in
// every label, the scene's own texts in the current language, the local
// player's name (or its default), and a score panel that hides the table and
// whose names stand out on it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/mazzo.h"
#include "platform/button.h"
#include "platform/localisation.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "table/testo_localizzato.h"
#include "tests/table/mazzo_del_seme.h"
#include "tests/table/table_fixture.h"

namespace table_test {
namespace {

using platform::Language;
using platform::SceneObject;
using platform::Text;

void ogni_testo(const SceneObject& o, const std::function<void(const Text&)>& fai) {
    for (const Text* t : o.get_components<Text>()) fai(*t);
    for (const auto& c : o.children()) ogni_testo(*c, fai);
}

std::string testo_mostrato(const Text& t) {
    if (!t.rich_text) return t.text();
    std::string s;
    for (const platform::TextRun& r : platform::parse_rich_text(t.text())) s += r.text;
    return s;
}

// The contrast ratio of two colours as the web's accessibility rules reckon
// it: 4.5 or more reads as ordinary text.
double luminanza(platform::Color c) {
    auto lineare = [](float v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(c.r) + 0.7152 * lineare(c.g) + 0.0722 * lineare(c.b);
}
double contrasto(platform::Color a, platform::Color b) {
    const double la = luminanza(a), lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class AspettoTavolo : public TableTest {
  protected:
    GameManager& tavolo() {
        GameManager::contro_computer = true;
        GameManager::giocatore_attivo = 1;
        GameManager::password_game = "sfida_bot";
        GameManager::deck_string = common::unisci_deck_string(mazzo_del_seme(9));
        if (GameManager::enemyname.empty()) GameManager::enemyname = "Nemo";
        GameManager& gm = carica();
        engine.step_seconds(4);
        return gm;
    }
    std::string etichetta(const char* oggetto) {
        SceneObject* o = trova(oggetto);
        EXPECT_NE(o, nullptr) << oggetto;
        if (o == nullptr) return "";
        if (const Text* t = o->get_component<Text>()) return t->text();
        const SceneObject* l = o->find_child("Text");
        return l != nullptr ? l->get_component<Text>()->text() : "";
    }
};

// Names, ranking points and other players' texts look like markup when a
// player makes them so: every label shows them exactly as they are, the
// score sheet (markup of the table's own) included.
TEST_F(AspettoTavolo, TextsFromOutsideShowAsTheyAreInEveryLabel) {
    const std::string nemico = "<b>Nemo</b><color=#ff0000ff>!";
    const std::string io = "<sprite=1>Mario</color>";
    const std::string punti = "<b>300</b>";
    GameManager::enemyname = nemico;
    GameManager::player2_punti_classifica = punti;
    platform::settings().set_string("PlayerName", io);
    GameManager& gm = tavolo();
    gm.riempi_pannello_info(gm.scena.panel_info_player_est, "<color=#00ff00ff>Est", punti);
    gm.calcolo_punteggi(3);  // the sheet, its title and the score lines

    int trovati = 0;
    ogni_testo(engine.scene().root(), [&](const Text& t) {
        for (const std::string& fuori : {nemico, io, punti, std::string("<color=#00ff00ff>Est")}) {
            if (t.text().find(fuori) == std::string::npos &&
                testo_mostrato(t).find(fuori) == std::string::npos)
                continue;
            ++trovati;
            EXPECT_NE(testo_mostrato(t).find(fuori), std::string::npos)
                << t.object().name() << " shows \"" << testo_mostrato(t) << "\" for " << fuori;
        }
    });
    // The name labels, the info panels, the sheet, its title, the score
    // lines and the meld grounds: none of them escaped the check.
    EXPECT_GE(trovati, 8);
    EXPECT_NE(testo_mostrato(gm.scena.punteggi_parziali_giocatore).find(nemico), std::string::npos);
    EXPECT_NE(testo_mostrato(gm.scena.punteggi_parziali_giocatore).find(io), std::string::npos);
}

// The scene's buttons and labels speak the current language, and follow a
// change of it.
TEST_F(AspettoTavolo, TheTablesOwnTextsAreInTheCurrentLanguage) {
    struct Caso {
        Language lingua;
        const char *abbandona, *esci, *invia, *obiettivo, *mazzo;
    };
    const Caso casi[] = {
        {Language::italian, "Abbandona", "Esci", "Invia", "Obiettivo", "Mazzo"},
        {Language::english, "Leave", "Exit", "Send", "Target", "Stock"},
        {Language::spanish, "Abandonar", "Salir", "Enviar", "Meta", "Mazo"},
        {Language::portuguese, "Sair", "Sair", "Enviar", "Meta", "Monte"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(platform::language_name(c.lingua)));
        SetUp();
        platform::localisation().set_language(c.lingua);
        tavolo();
        EXPECT_EQ(etichetta("abbandona_btn"), c.abbandona);
        EXPECT_EQ(etichetta("esci_punteggio_btn"), c.esci);
        EXPECT_EQ(etichetta("btn_invia_messaggio"), c.invia);
        EXPECT_EQ(etichetta("etichetta_obiettivo"), c.obiettivo);
        EXPECT_EQ(etichetta("etichetta_mazzo"), c.mazzo);
    }
    platform::localisation().set_language(Language::italian);
    EXPECT_EQ(etichetta("esci_punteggio_btn"), "Esci");
    EXPECT_EQ(etichetta("abbandona_btn"), "Abbandona");
}

// Every button's label fits its box, in each language and in both
// orientations (the landscape bar's buttons are narrow): a label too long at
// its size is drawn smaller.
TEST_F(AspettoTavolo, EveryButtonsLabelFitsItsBoxInEachLanguageAndOrientation) {
    for (const platform::Vec2 schermo : {platform::Vec2{1080, 1920}, platform::Vec2{1920, 1080}})
        for (const Language lingua :
             {Language::italian, Language::english, Language::spanish, Language::portuguese}) {
            SCOPED_TRACE(std::string(platform::language_name(lingua)) +
                         (schermo.x > schermo.y ? " landscape" : " portrait"));
            SetUp();
            platform::localisation().set_language(lingua);
            engine.set_screen_size({1080, 1920});
            tavolo();
            // Turned as a window is resized, after the scene is built.
            engine.set_screen_size(schermo);
            engine.step_seconds(1);
            int etichette = 0;
            ogni_testo(engine.scene().root(), [&](const Text& t) {
                const SceneObject* pulsante = t.object().parent();
                if (pulsante == nullptr || pulsante->get_component<platform::Button>() == nullptr ||
                    t.object().get_component<testo_localizzato>() == nullptr ||
                    !t.object().active())
                    return;
                ++etichette;
                EXPECT_LE(engine.backend().text_width(t, t.text()), t.object().rect().size().x)
                    << pulsante->name() << ": \"" << t.text() << "\" at " << t.font_size;
            });
            EXPECT_GE(etichette, 3);
            platform::localisation().set_language(Language::italian);
        }
}

// The local player's name heads the own side (its meld ground, the score
// line, its block of the sheet); with no profile it is "Tu", in the current
// language.
TEST_F(AspettoTavolo, TheLocalPlayersNameOrItsDefaultHeadsTheOwnSide) {
    struct Caso {
        std::string profilo;
        Language lingua;
        std::string nome;
    };
    for (const Caso& c : {Caso{"", Language::italian, "Tu"}, Caso{"", Language::english, "You"},
                          Caso{"Mario", Language::english, "Mario"}}) {
        SCOPED_TRACE(c.nome);
        SetUp();
        platform::localisation().set_language(c.lingua);
        if (!c.profilo.empty()) platform::settings().set_string("PlayerName", c.profilo);
        GameManager& gm = tavolo();
        EXPECT_EQ(gm.scena.nome_giocate_sud_nord.text(), c.nome);
        EXPECT_EQ(gm.scena.nome_giocate_est_ovest.text(), "Nemo");
        gm.calcolo_punteggi(1);
        const auto righe = platform::parse_rich_text(gm.scena.punteggi_parziali_giocatore.text());
        ASSERT_FALSE(righe.empty());
        EXPECT_EQ(righe.front().text, c.nome);
        EXPECT_EQ(gm.scena.punti_giocatore.text().rfind(c.nome + ": ", 0), 0u)
            << gm.scena.punti_giocatore.text();
        // What the high-score post names is the profile's name, not the default.
        EXPECT_EQ(GameManager::playername, c.profilo);
    }
    platform::localisation().set_language(Language::italian);
}

// The score panel is a sheet that hides the table under it; its title, its
// lines and the sides' names (blue, as the sheet writes them) stand out on it.
TEST_F(AspettoTavolo, TheScorePanelHidesTheTableAndItsTextsStandOutOnIt) {
    GameManager& gm = tavolo();
    gm.calcolo_punteggi(1);
    ASSERT_TRUE(gm.scena.panel_punteggio.active_self());
    const platform::Color fondo = gm.scena.panel_punteggio.get_component<platform::Image>()->color;
    EXPECT_EQ(fondo.a, 1);
    const Text& titolo = *gm.scena.panel_punteggio.child(0)->get_component<Text>();
    EXPECT_GE(contrasto(titolo.color, fondo), 4.5);
    const Text& foglio = gm.scena.punteggi_parziali_giocatore;
    EXPECT_GE(contrasto(foglio.color, fondo), 4.5);
    int nomi = 0;
    for (const platform::TextRun& r : platform::parse_rich_text(foglio.text())) {
        if (!r.has_color) continue;
        ++nomi;
        EXPECT_GE(contrasto(r.color, fondo), 4.5) << r.text;
    }
    EXPECT_EQ(nomi, 2);
}

}  // namespace
}  // namespace table_test
