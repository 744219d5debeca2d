// The dealer-choice show of a four-player match: which card flies to which
// seat and in what order, the turn up, the pulse of the highest card, and the
// first mover's highlight, timer and poll before the deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/image.h"
#include "table/selectable_vek.h"
#include "tests/table/messaggi_fixture.h"

namespace table_test {
namespace {

using platform::SceneObject;
using platform::Vec2;

// A whole deck that begins with these four codes.
std::vector<std::string> mazzo_che_inizia(const std::vector<std::string>& primi) {
    std::vector<std::string> d = common::GenerateDeck(false);
    for (auto it = primi.rbegin(); it != primi.rend(); ++it) {
        d.erase(std::find(d.begin(), d.end(), *it));
        d.insert(d.begin(), *it);
    }
    return d;
}

Vec2 centro(const SceneObject& o) {
    const auto a = o.rect().world_corners();
    return (a[0] + a[2]) * 0.5f;
}

const std::map<int, Vec2> verso = {{1, {0, -200}}, {2, {-200, 0}}, {3, {0, 200}}, {4, {200, 0}}};

struct CasoMazziere {
    const char* nome;
    std::vector<std::string> carte;  // the deck's first four, in deck order
    int posizione;                   // the local player's table position
    int mazziere, primo;
    std::vector<int> ordine_voli;  // by deck position, the order the cards fly in
    std::vector<int> seat;         // by deck position, where each card ends
};

TEST_F(MessaggiTest, DealerChoiceFliesTheCardsInOrderToTheirSeats) {
    const CasoMazziere casi[] = {
        // The second digit of the deck (5) moves the first mover one seat on:
        // at table position 4 nord moves first and ovest deals.
        {"two queens, dealer ovest",
         {"05_fiori_rosso", "12_cuori_rosso", "12_picche_blue", "01_quadri_rosso"},
         4,
         2,
         3,
         {1, 2, 0, 3},
         {4, 2, 3, 1}},
        {"a joker is the highest",
         {"15_jolly1_rosso", "13_cuori_blue", "03_fiori_rosso", "02_picche_rosso"},
         4,
         2,
         3,
         {0, 1, 2, 3},
         {2, 3, 4, 1}},
        // A second digit of 1 keeps the first mover: sud moves, est deals.
        {"local player first, dealer est",
         {"01_fiori_rosso", "09_cuori_rosso", "09_quadri_blue", "04_picche_blue"},
         1,
         4,
         1,
         {1, 2, 3, 0},
         {1, 4, 3, 2}},
    };
    for (const CasoMazziere& c : casi) {
        SCOPED_TRACE(c.nome);
        contro_computer(false);
        GameManager::posizione_al_tavolo = c.posizione;
        platform::log::reset();
        GameManager& gm = tavolo(4, mazzo_che_inizia(c.carte));
        SceneObject* quadretto = gm.scena.quadretto_centrale_scelta_mazziere.get();
        ASSERT_NE(quadretto, nullptr);
        engine.step_frames(1);
        ASSERT_EQ(GameManager::giocatore_attivo, c.primo);

        // Laid face down in the centre, one every 0.2 s.
        engine.step_seconds(1.05);
        ASSERT_EQ(quadretto->child_count(), 4u);
        std::vector<platform::ObjectHandle> carte;
        for (std::size_t i = 0; i < 4; ++i) {
            SceneObject* carta = quadretto->child(i);
            EXPECT_EQ(carta->name(), c.carte[i]);
            EXPECT_FALSE(carta->get_component<selectable_vek>()->faceUp);
            EXPECT_LT(platform::distance(carta->rect().world_position(), centro(*quadretto)), 1);
            carte.emplace_back(carta);
        }

        // Each card leaves the centre only once the one before it has arrived.
        std::vector<int> partite;
        for (int frame = 0; frame < 600 && partite.size() < 4; ++frame) {
            engine.step_frames(1);
            for (int i = 0; i < 4; ++i) {
                const float via =
                    platform::distance(carte[i]->rect().world_position(), centro(*quadretto));
                if (via > 1 && std::find(partite.begin(), partite.end(), i) == partite.end()) {
                    for (int prima : partite) {
                        const Vec2 meta = centro(*quadretto) + verso.at(c.seat[prima]);
                        EXPECT_LE(platform::distance(carte[prima]->rect().world_position(), meta),
                                  5);
                    }
                    partite.push_back(i);
                }
            }
        }
        EXPECT_EQ(partite, c.ordine_voli);
        EXPECT_TRUE(platform::log::contains(c.carte[c.ordine_voli[0]] + " valore"));
        EXPECT_TRUE(platform::log::contains("mazziere: " + std::to_string(c.mazziere)));
        engine.step_seconds(1);
        for (int i = 0; i < 4; ++i) {
            const Vec2 meta = centro(*quadretto) + verso.at(c.seat[i]);
            EXPECT_LE(platform::distance(carte[i]->rect().world_position(), meta), 5) << c.carte[i];
            EXPECT_FALSE(carte[i]->get_component<selectable_vek>()->faceUp);
        }

        // Turned up, then the highest pulses up to 1.512 and back to 0.988.
        engine.step_seconds(1.5);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(carte[i]->get_component<selectable_vek>()->faceUp);
        SceneObject* alta = carte[c.ordine_voli[0]].get();
        float massimo = 0;
        for (int frame = 0; frame < 300; ++frame) {
            engine.step_frames(1);
            massimo = std::max(massimo, alta->rect().local_scale.x);
            if (massimo > 1.5f && alta->rect().local_scale.x < 1) break;
        }
        EXPECT_FLOAT_EQ(massimo, 1.512f);
        EXPECT_FLOAT_EQ(alta->rect().local_scale.x, 0.988f);
        for (int i = 0; i < 4; ++i) {
            if (carte[i].get() == alta) continue;
            EXPECT_EQ(carte[i]->rect().local_scale, (Vec2{1, 1}));
        }

        // Then the first mover's turn is shown and the deal begins.
        audio().clear();
        for (int frame = 0;
             frame < 600 && gm.scena.quadretto_centrale_scelta_mazziere.get() != nullptr; ++frame)
            engine.step_frames(1);
        ASSERT_EQ(gm.scena.quadretto_centrale_scelta_mazziere.get(), nullptr);
        engine.step_frames(1);
        EXPECT_EQ(trova("quadretto_centrale_scelta_mazziere"), nullptr);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(carte[i]) << "show card " << i << " left over";
        const bool sud = c.primo == 1;
        EXPECT_EQ(gm.scena.timer.rect().local_scale, sud ? (Vec2{1, 1}) : (Vec2{0, 0}));
        EXPECT_EQ(gm.is_scheduled("controlla_carte_avversario4"), !sud);
        for (int seat = 1; seat <= 4; ++seat)
            EXPECT_EQ(gm.area_di(seat)->get_component<platform::Image>()->enabled(),
                      seat == c.primo)
                << "seat " << seat;
        bool suonato = false;
        for (const auto& p : audio().played()) suonato = suonato || p.clip == "sound2";
        EXPECT_EQ(suonato, sud);
        // The same four codes are dealt again as cards of the stock.
        engine.step_seconds(1);
        EXPECT_NE(gm.scena.deck_tavolo.find_child(c.carte[0]), nullptr);
    }
}

}  // namespace
}  // namespace table_test
