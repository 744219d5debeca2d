// The dealer-choice show of a four-player match: the deck's first four cards
// in the centre, the highest to the dealer, the others to the other seats,
// all turned up, the highest pulsing, then the deal. The dealer and the first
// mover are already known; the show only presents them, so every device of
// the match shows the same cards.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "table/game_manager.h"
#include "table/selectable_vek.h"

namespace {

using platform::Vec2;

// Where each of the four sorted cards goes, by dealer (1 sud, 2 ovest,
// 3 nord, 4 est): the highest to the dealer.
constexpr std::array<std::array<int, 4>, 4> seat_per_mazziere = {{
    {1, 3, 4, 2},
    {2, 3, 4, 1},
    {3, 1, 4, 2},
    {4, 3, 2, 1},
}};

// The offset of a seat from the centre, with y growing upwards: 1 is below, 2 left, 3 above, and
// 4, like any other number, right.
Vec2 verso_seat(int seat) {
    switch (seat) {
        case 1:
            return {0, -200};
        case 2:
            return {-200, 0};
        case 3:
            return {0, 200};
        default:
            return {200, 0};
    }
}

// Takes up to four comma-separated codes and ignores the rest of the deck. "a,b" gives two codes;
// an empty string gives one empty code, because the loop also runs with inizio equal to the size.
std::vector<std::string> prime_quattro(const std::string& deck) {
    std::vector<std::string> codici;
    std::size_t inizio = 0;
    while (codici.size() < 4 && inizio <= deck.size()) {
        std::size_t fine = deck.find(',', inizio);
        if (fine == std::string::npos) fine = deck.size();
        codici.push_back(deck.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return codici;
}

Vec2 centro_mondo(const platform::SceneObject& o) {
    const auto angoli = o.rect().world_corners();
    return (angoli[0] + angoli[2]) * 0.5f;
}

// A card whose name is not parsed yet gives 0, so callers must leave it a frame after making it.
int valore_di(const platform::SceneObject& carta) {
    const auto* s = carta.get_component<selectable_vek>();
    return s != nullptr ? s->value : 0;
}

}  // namespace

platform::Routine GameManager::scelta_del_mazziere_cour(int mazziere) {
    const std::vector<std::string> codici = prime_quattro(deck_string);
    co_await platform::wait_seconds(0.2);

    std::vector<platform::ObjectHandle> carte;
    for (const std::string& codice : codici) {
        co_await platform::wait_seconds(0.2);
        // Asked again after each wait, since the square may have gone meanwhile; the show then
        // goes on with the cards made so far.
        SceneObject* quadretto = scena.quadretto_centrale_scelta_mazziere.get();
        if (quadretto == nullptr) break;
        SceneObject& c = platform::instantiate(scena.cardPrefab, *quadretto);
        // The name must be set before the card's first frame, when selectable_vek parses it into
        // the value sorted on below.
        c.set_name(codice);
        c.rect().set_local_position({0, 0});
        gira_carta(c, false);
        if (auto* img = c.get_component<Image>()) img->keep_aspect = true;
        carte.emplace_back(&c);
    }
    // This wait lets the last card parse its name too; sorted earlier, it would count as 0.
    co_await platform::wait_seconds(1);

    // carte keeps the dealt order for turning and destroying; only this copy is sorted.
    std::vector<platform::ObjectHandle> ordinate = carte;
    // Highest first, with ties left in deck order, so the same deck gives the same result
    // everywhere: 5, 12, 12, 3 becomes the second, third, first and fourth card. A card that has
    // gone counts as 0.
    std::stable_sort(ordinate.begin(), ordinate.end(),
                     [](const platform::ObjectHandle& a, const platform::ObjectHandle& b) {
                         const int va = a ? valore_di(*a.get()) : 0;
                         const int vb = b ? valore_di(*b.get()) : 0;
                         return va > vb;
                     });
    auto descrivi = [&](const char* quale, std::size_t i) {
        if (i >= ordinate.size() || !ordinate[i]) return;
        platform::log::write(std::string(quale) + ordinate[i]->name() + " valore " +
                             std::to_string(valore_di(*ordinate[i].get())) +
                             " mazziere: " + std::to_string(mazziere));
    };
    descrivi("scelta mazziere carta piu alta: ", 0);
    // With no cards the index wraps to the largest size_t, and descrivi's range check drops it.
    descrivi("scelta mazziere carta piu bassa: ", ordinate.size() - 1);
    descrivi("scelta mazziere seconda carta: ", 1);
    descrivi("scelta mazziere terza carta: ", 2);
    co_await platform::wait_seconds(0.5);

    // Dealer 3 uses row 2, {3, 1, 4, 2}: highest to nord, next to sud, then est, lowest to ovest.
    // A number outside 1 to 4 takes the nearest row.
    const int riga = std::clamp(mazziere, 1, 4) - 1;
    // One speed for the whole show: each card starts as fast as the one
    // before it arrived.
    float velocita = step_value;
    for (std::size_t i = 0; i < ordinate.size() && i < 4; ++i) {
        SceneObject* quadretto = scena.quadretto_centrale_scelta_mazziere.get();
        if (quadretto == nullptr) break;
        const Vec2 bersaglio = centro_mondo(*quadretto) +
                               verso_seat(seat_per_mazziere[static_cast<std::size_t>(riga)][i]);
        co_await vola_carta(
            ordinate[i], [bersaglio] { return bersaglio; }, 5, 0.0001, &velocita);
    }

    co_await platform::wait_seconds(2);
    for (const platform::ObjectHandle& h : carte)
        if (SceneObject* c = h.get()) gira_carta(*c, true);
    co_await platform::wait_seconds(2);

    if (!ordinate.empty()) {
        const platform::ObjectHandle alta = ordinate.front();
        float s = 0.001f;
        // s doubles from 0.001, so the scale creeps and then jumps: 1.001, 1.002, 1.004, up to
        // 1.512 after ten steps. The handle is tested at each step because the card may go during
        // a wait.
        while (alta && (alta->rect().local_scale.x < 1.5f || alta->rect().local_scale.y < 1.5f)) {
            alta->rect().local_scale = {1 + s, 1 + s};
            s *= 2;
            co_await platform::wait_seconds(0.0001);
        }
        s = 0.001f;
        // The way back starts at 1.499 and ends at 0.988, the first value not above 1.
        while (alta && (alta->rect().local_scale.x > 1 || alta->rect().local_scale.y > 1)) {
            alta->rect().local_scale = {1.5f - s, 1.5f - s};
            s *= 2;
            co_await platform::wait_seconds(0.0001);
        }
    }
    co_await platform::wait_seconds(3);

    mostra_timer(giocatore_attivo == 1);
    for (int seat = 1; seat <= 4; ++seat) evidenzia_mano(*area_di(seat), seat == giocatore_attivo);
    if (giocatore_attivo == 1) {
        scena.sound2.play();
    } else {
        schedule("controlla_carte_avversario4", 5, 5, [this] { controlla_carte_avversario4(); });
    }

    for (const platform::ObjectHandle& h : carte)
        if (SceneObject* c = h.get()) platform::destroy(*c);
    if (SceneObject* quadretto = scena.quadretto_centrale_scelta_mazziere.get())
        platform::destroy(*quadretto);
    PlayCards();
}
