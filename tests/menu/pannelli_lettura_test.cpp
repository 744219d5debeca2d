// The rules and privacy panels of the menu: their text in the language of the
// moment and after a change, a row as high as the text so the list scrolls
// to its last line, and the way back to the main menu.
#include <algorithm>
#include <string>
#include <string_view>

#include "menu_fixture.h"
#include "platform/backend.h"
#include "platform/localisation.h"
#include "platform/scroll_list.h"
#include "platform/text.h"

namespace menu_test {
namespace {

using platform::Language;

struct pannello {
    const char* nome;
    const char* pulsante;
    const char* testo;  // the object of the scrolling text
    const char* chiave;
    // A phrase of the text in Italian and in English.
    const char* italiano;
    const char* inglese;
};

const pannello pannelli[] = {
    {"panelrules", "regole_btn", "istruzioni_android_ios", "regole_testo", "Il pozzetto",
     "The pot"},
    {"Privacy_panel", "privacy_btn", "text_privacy_android", "privacy_testo",
     "server di gioco configurato", "configured game server"},
};

class PannelliLettura : public MenuTest {
  protected:
    platform::Text& testo(const pannello& p) {
        return *trova(p.testo).find_child("testo")->get_component<platform::Text>();
    }
    platform::ScrollList& lista(const pannello& p) {
        return *trova(p.nome).find_descendant("lista_testo")->get_component<platform::ScrollList>();
    }

    // The fewest lines the text can take at its row's width: one per line
    // break, and no fewer than its whole width in full lines.
    float altezza_minima(const platform::Text& t) {
        std::string di_fila = t.text();
        int righe = 1;
        for (char& c : di_fila)
            if (c == '\n') {
                ++righe;
                c = ' ';
            }
        const float pieni = engine.backend().text_width(t, di_fila) / t.object().rect().size().x;
        return std::max(static_cast<float>(righe), pieni) * t.font_size;
    }
    void chiudi(const pannello& p) {
        engine.input().tap(trova(p.nome).find_descendant("chiudi")->rect().world_position());
        engine.step();
    }

    // Drags the text up by `quanto` in steps, as a finger does, and lets it
    // glide to rest.
    void trascina_su(platform::ScrollList& l, float quanto) {
        const Vec2 centro = l.object().rect().world_position();
        engine.input().press(centro);
        engine.step();
        for (int i = 1; i <= 10; ++i) {
            engine.input().move({centro.x, centro.y + quanto * static_cast<float>(i) / 10});
            engine.step();
        }
        engine.input().release({centro.x, centro.y + quanto});
        engine.step_seconds(3);
    }
};

TEST_F(PannelliLettura, EachPanelShowsItsTextInTheLanguageAndFollowsAChange) {
    introduzione_vista();
    platform::localisation().set_language(Language::italian);
    carica_menu();
    for (const pannello& p : pannelli) {
        SCOPED_TRACE(p.nome);
        tocca(p.pulsante);
        engine.step_seconds(0.6);
        ASSERT_TRUE(trova(p.nome).active());
        EXPECT_TRUE(trova(p.testo).active());
        EXPECT_EQ(testo(p).text(), platform::localisation().text(p.chiave, Language::italian));
        EXPECT_NE(testo(p).text().find(p.italiano), std::string::npos);
        const float alto_it = trova(p.testo).rect().size().y;
        EXPECT_GE(alto_it, altezza_minima(testo(p)));

        // While the panel is open.
        platform::localisation().set_language(Language::english);
        engine.step();
        EXPECT_NE(testo(p).text().find(p.inglese), std::string::npos);
        EXPECT_EQ(testo(p).text().find(p.italiano), std::string::npos);
        EXPECT_NE(trova(p.testo).rect().size().y, alto_it);
        EXPECT_GE(trova(p.testo).rect().size().y, altezza_minima(testo(p)));
        for (Language l : {Language::spanish, Language::portuguese}) {
            platform::localisation().set_language(l);
            engine.step();
            EXPECT_EQ(testo(p).text(), platform::localisation().text(p.chiave, l));
            EXPECT_GE(trova(p.testo).rect().size().y, altezza_minima(testo(p)));
        }
        platform::localisation().set_language(Language::italian);

        chiudi(p);
        EXPECT_FALSE(trova(p.nome).active_self());
        EXPECT_TRUE(trova("MainMenupanel").active_self());
    }
}

// A drag far past the end stops with the text's last line at the bottom of
// the list, and the panel opens again at the top.
TEST_F(PannelliLettura, TheRulesScrollToTheirLastLineAndOpenAgainAtTheTop) {
    introduzione_vista();
    carica_menu();
    const pannello& regole = pannelli[0];
    tocca(regole.pulsante);
    engine.step_seconds(0.6);
    platform::ScrollList& l = lista(regole);
    SceneObject& riga = trova(regole.testo);
    const float vista = l.object().rect().size().y;
    ASSERT_GT(riga.rect().size().y, vista);  // the rules are longer than the list
    EXPECT_NEAR(l.max_scroll(), l.content()->rect().size().y - vista, 1);

    trascina_su(l, 0.5f * vista);
    EXPECT_GT(l.scroll(), 0.4f * vista);
    for (int i = 0; i < 20 && l.scroll() < l.max_scroll(); ++i) trascina_su(l, 0.9f * vista);
    EXPECT_NEAR(l.scroll(), l.max_scroll(), 0.5f);
    // The row's bottom edge inside the list, just above its lower edge.
    const auto angoli_riga = riga.rect().world_corners();
    const auto angoli_lista = l.object().rect().world_corners();
    EXPECT_GE(angoli_riga[0].y, angoli_lista[0].y - 0.5f);
    EXPECT_LT(angoli_riga[0].y, angoli_lista[0].y + 40);

    chiudi(regole);
    tocca(regole.pulsante);
    EXPECT_NEAR(l.scroll(), 0, 0.5f);
}

// The news strip of the rules panel lies between the title and the list, so
// the list's drags and the link's taps do not fall on each other.
TEST_F(PannelliLettura, TheRulesNewsStripLeavesTheListFree) {
    for (Vec2 schermo : {Vec2{1080, 1920}, Vec2{1920, 1080}}) {
        SCOPED_TRACE(schermo.x);
        engine.set_screen_size(schermo);
        introduzione_vista();
        carica_menu();
        tocca("regole_btn");
        engine.step();
        SceneObject& notizie = trova("notizie");
        ASSERT_TRUE(notizie.active());
        const auto n = notizie.rect().world_corners();
        const auto l = trova("panelrules").find_descendant("lista_testo")->rect().world_corners();
        const auto t = trova("panelrules").find_descendant("titolo")->rect().world_corners();
        EXPECT_GE(n[0].y, l[1].y);
        EXPECT_LE(n[1].y, t[0].y);
    }
}

}  // namespace
}  // namespace menu_test
