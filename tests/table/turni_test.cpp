// Turns of a hand from a fixed deck: the local player's draws and discard
// driven by taps, the refusals, the computer's stand-in turn, and the draws
// and discards of the other seats as the online replay starts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/codice_carta.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "table/dropzone_lista.h"
#include "table/timer_game_script.h"
#include "tests/table/turni_fixture.h"

namespace table_test {
namespace {

using platform::SceneObject;

class TurniLocali : public TurniTest {
  protected:
    GameManager& contro_il_computer(std::uint64_t seed = 21) {
        GameManager& gm = avvia({2, 1, 1, true}, mazzo_del_seme(seed));
        fine_distribuzione();
        return gm;
    }
    SceneObject& mano(std::size_t i) const {
        return *gm_->scena.carte_mano_giocatore_tavolo.child(i);
    }
    std::size_t in_mano() const { return gm_->scena.carte_mano_giocatore_tavolo.child_count(); }
    std::size_t in_pila() const { return gm_->scena.carte_in_terra_tavolo.child_count(); }
    bool modello_contiene(const std::string& codice) const {
        for (const carta& c : gm_->in_corso.ottobre22_carte_mano_giocatore)
            if (common::codice_carta(c) == codice) return true;
        return false;
    }
    bool dragable_mano(bool attivo) const {
        for (const auto& c : gm_->scena.carte_mano_giocatore_tavolo.children())
            if (c->get_component<dragable>()->enabled() != attivo) return false;
        return true;
    }
    void scarta(std::size_t i) {
        tocca(mano(i));
        ASSERT_TRUE(alzata(mano(i)));
        tocca_pila();
    }
};

TEST_F(TurniLocali, StockDrawAndDiscardPassTheTurnToTheComputerAndBack) {
    GameManager& gm = contro_il_computer();
    const std::string cima = gm.scena.deck_tavolo.child(61)->name();

    tocca_alto(gm.scena.btn_deck_tavolo);
    EXPECT_TRUE(GameManager::giocatore_ha_pescato_o_raccolto);
    // The counter shows the stock as it was at the tap, the drawn card in it.
    EXPECT_EQ(gm.scena.numero_di_carte_mazzo.text(), "62");
    EXPECT_FALSE(gm.scena.btn_deck_tavolo.get_component<platform::Button>()->interactable);
    EXPECT_FALSE(gm.scena.btn_presa_scarti_terra.active_self());
    // The model leads the flight.
    EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), 12u);
    EXPECT_TRUE(modello_contiene(cima));
    EXPECT_EQ(gm.scena.deck_tavolo.child(61)->name(), cima);

    engine.step_seconds(1);
    ASSERT_EQ(in_mano(), 12u);
    EXPECT_EQ(mano(11).name(), cima);
    EXPECT_TRUE(faccia_su(mano(11)));
    EXPECT_EQ(mano(11).rect().size(), gm.dimensione_carta_mano_giocatore);
    EXPECT_EQ(gm.scena.deck_tavolo.child_count(), 61u);
    EXPECT_EQ(gm.scena.numero_di_carte_mazzo.text(), "62");

    // Nothing raised: the pile's tap does nothing. Two raised: both go down.
    tocca_pila();
    EXPECT_EQ(in_mano(), 12u);
    EXPECT_EQ(in_pila(), 1u);
    const float giu = mano(2).rect().local_position().y;
    tocca(mano(2));
    tocca(mano(5));
    EXPECT_TRUE(alzata(mano(2)));
    EXPECT_FLOAT_EQ(mano(2).rect().local_position().y, giu + 40);
    tocca_pila();
    EXPECT_FALSE(alzata(mano(2)));
    EXPECT_FALSE(alzata(mano(5)));
    EXPECT_FLOAT_EQ(mano(2).rect().local_position().y, giu);
    EXPECT_EQ(in_pila(), 1u);
    EXPECT_EQ(GameManager::giocatore_attivo, 1);

    const std::string scartata = mano(3).name();
    scarta(3);
    // The handler has finished before the card flies: model, pile listeners
    // and, against the computer, the turn.
    EXPECT_FALSE(modello_contiene(scartata));
    EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), 11u);
    EXPECT_EQ(ascoltatori(&gm.scena.carte_in_terra_tavolo), 0u);
    EXPECT_EQ(GameManager::giocatore_attivo, 3);
    EXPECT_FALSE(GameManager::giocatore_ha_pescato_o_raccolto);
    EXPECT_TRUE(dragable_mano(false));
    EXPECT_FALSE(gm.scena.btn_presa_scarti_terra.active_self());
    EXPECT_TRUE(gm.scena.carte_mano_nord_tavolo.get_component<platform::Image>()->enabled());
    EXPECT_FALSE(gm.scena.carte_mano_giocatore_tavolo.get_component<platform::Image>()->enabled());
    EXPECT_EQ(gm.scena.timer.rect().local_scale.x, 0);

    engine.step_seconds(0.5);
    ASSERT_EQ(in_pila(), 2u);
    const SceneObject& sul_mucchio = *gm.scena.carte_in_terra_tavolo.child(1);
    EXPECT_EQ(sul_mucchio.name(), scartata);
    EXPECT_TRUE(faccia_su(sul_mucchio));
    EXPECT_EQ(ascoltatori(&sul_mucchio), 1u);
    EXPECT_FALSE(alzata(sul_mucchio));
    EXPECT_EQ(in_mano(), 11u);

    // The computer's turn ends with its discard; the turn comes back to sud.
    for (int i = 0; i < 60 && GameManager::giocatore_attivo != 1; ++i) engine.step_seconds(0.5);
    ASSERT_EQ(GameManager::giocatore_attivo, 1);
    EXPECT_TRUE(tutte(&gm.scena.carte_mano_nord_tavolo, false));
    EXPECT_EQ(gm.scena.nr_carte_avversario.text(),
              std::to_string(gm.scena.carte_mano_nord_tavolo.child_count()));
    ASSERT_GE(in_pila(), 1u);
    EXPECT_TRUE(tutte(&gm.scena.carte_in_terra_tavolo, true));
    EXPECT_EQ(ascoltatori(gm.scena.carte_in_terra_tavolo.child(in_pila() - 1)), 1u);
    EXPECT_FALSE(gm.in_corso.carta_pescata_da_nord);
    EXPECT_EQ(ascoltatori(&gm.scena.carte_in_terra_tavolo), 1u);
    EXPECT_TRUE(gm.scena.btn_presa_scarti_terra.active_self());
    EXPECT_TRUE(gm.scena.btn_deck_tavolo.get_component<platform::Button>()->interactable);
    EXPECT_EQ(gm.scena.timer.rect().local_scale.x, 1);
    EXPECT_FALSE(dragable_mano(true));  // half a second after the turn began
    engine.step_seconds(0.5);
    EXPECT_TRUE(dragable_mano(true));
}

TEST_F(TurniLocali, SingleCardPileGoesToItsSuitPlaceAndCannotBeDiscardedAtOnce) {
    GameManager& gm = contro_il_computer(22);
    const carta presa = GameManager::carta_di(*gm.scena.carte_in_terra_tavolo.child(0));
    // Its place: after every hand card of a lower suit, or of its suit and a
    // lower value.
    std::size_t prima = 0;
    for (const auto& c : gm.scena.carte_mano_giocatore_tavolo.children()) {
        const carta h = GameManager::carta_di(*c);
        if (h.seme < presa.seme || (h.seme == presa.seme && h.valore < presa.valore)) ++prima;
    }

    tocca_alto(gm.scena.btn_presa_scarti_terra);
    EXPECT_TRUE(GameManager::giocatore_ha_pescato_o_raccolto);
    EXPECT_FALSE(gm.scena.btn_deck_tavolo.get_component<platform::Button>()->interactable);
    engine.step_seconds(1);
    ASSERT_EQ(in_mano(), 12u);
    EXPECT_EQ(in_pila(), 0u);
    EXPECT_EQ(GameManager::carta_di(mano(prima)), presa);
    EXPECT_TRUE(faccia_su(mano(prima)));
    EXPECT_EQ(ascoltatori(&mano(prima)), 0u);
    EXPECT_EQ(mano(prima).rect().size(), gm.dimensione_carta_mano_giocatore);
    ASSERT_TRUE(gm.carta_appena_raccolta_da_scarti.has_value());
    EXPECT_EQ(*gm.carta_appena_raccolta_da_scarti, presa);
    EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), 12u);

    // The card just taken bounces back with the warning; the turn goes on.
    audio().clear();
    scarta(prima);
    EXPECT_EQ(GameManager::giocatore_attivo, 1);
    EXPECT_TRUE(alzata(mano(prima)));
    EXPECT_EQ(in_mano(), 12u);
    EXPECT_EQ(gm.scena.warning_info.text(), gm.carta_appena_raccolta);
    EXPECT_EQ(gm.scena.warning_info.text(), "Just picked from deck");
    const auto& suonati = audio().played();
    EXPECT_TRUE(std::any_of(suonati.begin(), suonati.end(), [](const auto& p) {
        return p.clip.find("rimbalzo") != std::string::npos;
    }));

    tocca(mano(prima));
    const std::size_t altra = prima == 0 ? 1 : 0;
    const std::string scartata = mano(altra).name();
    scarta(altra);
    EXPECT_EQ(GameManager::giocatore_attivo, 3);
    engine.step_seconds(0.5);
    EXPECT_EQ(nomi(&gm.scena.carte_in_terra_tavolo), std::vector<std::string>{scartata});
}

// The drawn card lands light cyan and fades to white in about five seconds,
// while the rest of the hand keeps its colour; a sort meanwhile keeps the fade
// on the card.
TEST_F(TurniLocali, DrawnCardFadesFromCyanToWhite) {
    GameManager& gm = contro_il_computer();
    GameManager::autoreorder = true;
    const std::string pescata =
        gm.scena.deck_tavolo.child(gm.scena.deck_tavolo.child_count() - 1)->name();
    tocca_alto(gm.scena.btn_deck_tavolo);
    SceneObject* carta = nullptr;
    for (int i = 0; i < 120 && carta == nullptr; ++i) {
        engine.step();
        carta = gm.scena.carte_mano_giocatore_tavolo.find_child(pescata);
    }
    ASSERT_NE(carta, nullptr);
    auto rosso = [&] { return carta->get_component<platform::Image>()->color.r; };
    EXPECT_NEAR(rosso(), 0.2f, 1e-4);
    EXPECT_EQ(carta->get_component<platform::Image>()->color.g, 1);
    float prima = rosso();
    // A tint every 0.12 s (eight frames): forty steps in under six seconds.
    for (int passo = 0; passo < 14; ++passo) {
        engine.step_seconds(0.5);
        EXPECT_GT(rosso(), prima) << passo;
        prima = rosso();
        for (const auto& c : gm.scena.carte_mano_giocatore_tavolo.children()) {
            if (c.get() == carta) continue;
            EXPECT_EQ(c->get_component<platform::Image>()->color.r, 1);
        }
        if (rosso() > 0.99f) break;
    }
    EXPECT_GT(rosso(), 0.99f);
    engine.step_seconds(1);
    EXPECT_LE(rosso(), 1.0f);
    const float finale = rosso();
    engine.step_seconds(1);
    EXPECT_EQ(rosso(), finale);
}

// The card taken alone is held back for that turn only: at the next local
// turn it may be discarded, and a new hand forgets it.
TEST_F(TurniLocali, CardTakenAloneFromThePileMayBeDiscardedInALaterTurn) {
    GameManager& gm = contro_il_computer(22);
    const std::string presa = gm.scena.carte_in_terra_tavolo.child(0)->name();
    tocca_alto(gm.scena.btn_presa_scarti_terra);
    engine.step_seconds(1);
    auto indice = [&](const std::string& nome) {
        for (std::size_t i = 0; i < in_mano(); ++i)
            if (mano(i).name() == nome) return i;
        return in_mano();
    };
    ASSERT_LT(indice(presa), in_mano());
    scarta(indice(presa) == 0 ? 1 : 0);
    ASSERT_EQ(GameManager::giocatore_attivo, 3);

    for (int i = 0; i < 60 && GameManager::giocatore_attivo != 1; ++i) engine.step_seconds(0.5);
    ASSERT_EQ(GameManager::giocatore_attivo, 1);
    engine.step_seconds(0.5);
    tocca_alto(gm.scena.btn_deck_tavolo);
    engine.step_seconds(1);
    ASSERT_LT(indice(presa), in_mano());
    scarta(indice(presa));
    EXPECT_EQ(GameManager::giocatore_attivo, 3);
    EXPECT_NE(gm.scena.warning_info.text(), gm.carta_appena_raccolta);
    engine.step_seconds(0.5);
    EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child(in_pila() - 1)->name(), presa);
}

TEST_F(TurniLocali, ANewHandForgetsTheCardTakenAloneFromThePile) {
    GameManager& gm = contro_il_computer(22);
    tocca_alto(gm.scena.btn_presa_scarti_terra);
    engine.step_seconds(1);
    ASSERT_TRUE(gm.carta_appena_raccolta_da_scarti.has_value());
    // The hand ends on this turn: the stock is left with two cards.
    while (gm.scena.deck_tavolo.child_count() > 2)
        platform::destroy(*gm.scena.deck_tavolo.child(0));
    engine.step();
    const std::size_t altra = GameManager::carta_di(mano(0)) == *gm.carta_appena_raccolta_da_scarti;
    scarta(altra);
    ASSERT_TRUE(gm.in_corso.smazzata_terminata);
    engine.step_seconds(11);
    ASSERT_FALSE(gm.in_corso.smazzata_terminata);
    EXPECT_EQ(gm.smazzata, 2);
    EXPECT_FALSE(gm.carta_appena_raccolta_da_scarti.has_value());
}

// A discard that leaves two cards in the stock ends the hand there: no pot
// check, and the computer gets no turn on the ended hand.
TEST_F(TurniLocali, DiscardThatLeavesTwoCardsInTheStockEndsTheHand) {
    GameManager& gm = contro_il_computer();
    while (gm.scena.deck_tavolo.child_count() > 3)
        platform::destroy(*gm.scena.deck_tavolo.child(0));
    engine.step();
    tocca_alto(gm.scena.btn_deck_tavolo);
    engine.step_seconds(1);
    ASSERT_EQ(gm.scena.deck_tavolo.child_count(), 2u);
    const std::size_t nord = gm.scena.carte_mano_nord_tavolo.child_count();
    scarta(0);
    EXPECT_TRUE(gm.in_corso.smazzata_terminata);
    EXPECT_TRUE(gm.in_corso.controlla_carte_avversario4_bloccato);
    // No turn change: it would light nord's seat or give the pile its
    // listener back.
    EXPECT_FALSE(gm.scena.carte_mano_nord_tavolo.get_component<platform::Image>()->enabled());
    EXPECT_EQ(ascoltatori(&gm.scena.carte_in_terra_tavolo), 0u);
    engine.step_seconds(3);
    EXPECT_EQ(gm.scena.carte_mano_nord_tavolo.child_count(), nord);
    EXPECT_EQ(gm.scena.deck_tavolo.child_count(), 2u);
    EXPECT_EQ(in_pila(), 2u);
}

// Online the discard does not pass the turn by itself: the server's
// acceptance of its notice does, and the opponent's moves are then polled.
TEST_F(TurniLocali, OnlineTheAcceptedDiscardNoticePassesTheTurn) {
    GameManager& gm = avvia({2, 1, 1, false}, mazzo_del_seme(24));
    fine_distribuzione();
    tocca_alto(gm.scena.btn_deck_tavolo);
    engine.step_seconds(1);
    scarta(0);
    EXPECT_EQ(GameManager::giocatore_attivo, 1);
    EXPECT_TRUE(gm.in_corso.scarto_in_attesa_del_server);
    EXPECT_FALSE(gm.is_scheduled("controlla_carte_avversario"));
    attendi_server();
    EXPECT_EQ(GameManager::giocatore_attivo, 3);
    EXPECT_FALSE(gm.in_corso.scarto_in_attesa_del_server);
    EXPECT_TRUE(gm.is_scheduled("controlla_carte_avversario"));
    EXPECT_FALSE(gm.in_corso.controlla_carte_avversario4_bloccato);
    EXPECT_EQ(server_->post("notifica_mossa_al_server.php"), 2);  // the draw, the discard
}

// A drop on a meld panel is a play like the tap on the meld: only the local
// player, after the draw, with a hand card, on an own meld.
TEST_F(TurniLocali, DropOnAMeldPanelPassesTheChecksOfATap) {
    GameManager& gm = contro_il_computer();
    SceneObject& nostra = platform::instantiate(gm.scena.Panel_lista, gm.scena.giocate_sud_nord);
    SceneObject& loro = platform::instantiate(gm.scena.Panel_lista, gm.scena.giocate_est_ovest);
    engine.step();
    struct Caso {
        const char* nome;
        int giocatore_attivo;
        bool pescato;
        SceneObject* carta;
        SceneObject* lista;
        bool posata;
    };
    const Caso casi[] = {
        {"before the draw", 1, false, &mano(0), &nostra, false},
        {"nord to move", 3, true, &mano(0), &nostra, false},
        {"ovest to move", 2, true, &mano(0), &nostra, false},
        {"the other side's meld", 1, true, &mano(0), &loro, false},
        {"a card of the pile", 1, true, gm.scena.carte_in_terra_tavolo.child(0), &nostra, false},
        {"a card of the stock", 1, true, gm.scena.deck_tavolo.child(0), &nostra, false},
        {"a hand card on an own meld after the draw", 1, true, &mano(0), &nostra, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GameManager::giocatore_attivo = c.giocatore_attivo;
        GameManager::giocatore_ha_pescato_o_raccolto = c.pescato;
        platform::log::reset();
        c.lista->get_component<dropzone_lista>()->on_drop(*c.carta, {});
        EXPECT_EQ(platform::log::contains("ottobre22_muoviamo_carte_da_sud_a_giocate_sud_nord"),
                  c.posata);
    }
}

TEST_F(TurniLocali, NewMeldButtonWantsTheDrawAndThreeRaisedCards) {
    GameManager& gm = contro_il_computer();
    tocca(mano(0));
    tocca(mano(1));
    tocca(mano(2));
    platform::log::reset();
    gm.scena.giocate_sud_nord.get_component<platform::Button>()->click();
    EXPECT_EQ(gm.scena.warning_info.text(), gm.devi_prima_pescare_raccogliere_str);
    EXPECT_TRUE(alzata(mano(0)) && alzata(mano(1)) && alzata(mano(2)));
    EXPECT_FALSE(platform::log::contains("ottobre22_muoviamo_carte_da_sud_a_giocate_sud_nord"));

    // The draw clears the raised flags: two raised are too few, three go on.
    tocca_alto(gm.scena.btn_deck_tavolo);
    engine.step_seconds(1);
    tocca(mano(2));
    tocca(mano(4));
    platform::log::reset();
    gm.scena.giocate_sud_nord.get_component<platform::Button>()->click();
    EXPECT_TRUE(platform::log::contains("numero carte insuffficenti <3"));
    tocca(mano(6));
    gm.scena.giocate_sud_nord.get_component<platform::Button>()->click();
    EXPECT_TRUE(platform::log::contains("ottobre22_muoviamo_carte_da_sud_a_giocate_sud_nord"));
}

TEST_F(TurniLocali, CardFlightSpeedsUpByStepValueAndLandsWithoutOvershooting) {
    GameManager& gm = contro_il_computer();
    SceneObject& carta = *gm.scena.deck_tavolo.child(0);
    const platform::Vec2 da = carta.rect().world_position();
    const platform::Vec2 a = da + platform::Vec2{900, 0};
    gm.start_routine(gm.vola_carta(
        &carta, [a] { return a; }, 5, 0.0001));
    std::vector<float> x{carta.rect().world_position().x};
    for (int i = 0; i < 40; ++i) {
        engine.step();
        x.push_back(carta.rect().world_position().x);
    }
    const float dt = 1.0f / 60;
    // The first step runs at the start: 500, then 1000, 1500 units/s.
    EXPECT_NEAR(x[0] - da.x, 500 * dt, 1e-2);
    EXPECT_NEAR(x[1] - x[0], 1000 * dt, 1e-2);
    EXPECT_NEAR(x[2] - x[1], 1500 * dt, 1e-2);
    for (float v : x) EXPECT_LE(v, a.x + 1e-3);
    EXPECT_LE(a.x - x.back(), 5);
}

TEST_F(TurniLocali, EmptyHandKeepsItsSpacing) {
    GameManager& gm = contro_il_computer();
    struct Caso {
        SceneObject* area;
        void (GameManager::*rimodula)();
    };
    const Caso casi[] = {
        {&gm.scena.carte_mano_est_tavolo, &GameManager::rimoduliamo_spazio_carte_est},
        {&gm.scena.carte_mano_ovest_tavolo, &GameManager::rimoduliamo_spazio_carte_ovest},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.area->name());
        ASSERT_EQ(c.area->child_count(), 0u);
        auto* colonna = c.area->get_component<platform::ColumnLayout>();
        colonna->spacing = -12;
        (gm.*c.rimodula)();
        EXPECT_FLOAT_EQ(colonna->spacing, -12);
    }
    // Nord and sud emptied, as a pot or a meld can leave them.
    while (gm.scena.carte_mano_nord_tavolo.child_count() > 0)
        gm.scena.carte_mano_nord_tavolo.child(0)->set_parent(gm.scena.deck_tavolo, true);
    auto* riga = gm.scena.carte_mano_nord_tavolo.get_component<platform::RowLayout>();
    riga->spacing = -30;
    gm.rimoduliamo_spazio_carte_nord();
    EXPECT_FLOAT_EQ(riga->spacing, -30);
}

}  // namespace
}  // namespace table_test
