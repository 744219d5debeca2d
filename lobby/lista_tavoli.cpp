// The table list of the room in use: polled every 4 s, drawn only when the
// reply changed, each record made into a table object whose seats carry the
// seated players' names, points and pictures; a drawn table that is full
// with the player at it launches the match.
#include <memory>

#include "lobby/multiplayerPanel_script.h"
#include "lobby/tavolo_script.h"
#include "lobby/testo_server.h"
#include "online/server_gioco.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/text.h"

namespace {

using platform::SceneObject;

// Gives null both for a missing child and for a child without a Text, so scrivi leaves such a
// template alone without an error.
platform::Text* testo_figlio(SceneObject& o, std::size_t i) {
    return o.child_count() > i ? o.child(i)->get_component<platform::Text>() : nullptr;
}

void scrivi(SceneObject& o, std::size_t i, const std::string& testo) {
    if (platform::Text* t = testo_figlio(o, i)) t->set_text(testo);
}

// The plate by the record's variant: "1" white without texts, "2" cyan with
// the reale texts, anything else as the template has it.
void targa_per_variante(SceneObject& tavolo, const std::string& variante) {
    if (tavolo.child_count() <= 5) return;
    SceneObject& targa = *tavolo.child(5);
    auto* img = targa.get_component<platform::Image>();
    if (variante == "1") {
        if (img != nullptr) img->color = {1, 1, 1, 1};
        scrivi(targa, 1, "");
        scrivi(targa, 2, "");
    } else if (variante == "2") {
        if (img != nullptr) img->color = {0, 1, 1, 1};
        scrivi(targa, 1, "Real");
        scrivi(targa, 2, "Aberto");
    }
}

// Naming the seat object after the player's id is what lets the launch code find out who sits
// where. Seat k is child k - 1; null means the template has no such seat, and callers then skip
// the picture.
SceneObject* sedia(SceneObject& tavolo, int k, const std::string& id, const std::string& nome,
                   const std::string& punti) {
    if (tavolo.child_count() < static_cast<std::size_t>(k)) return nullptr;
    SceneObject& s = *tavolo.child(static_cast<std::size_t>(k - 1));
    s.set_name(id);
    scrivi(s, 0, punti);
    scrivi(s, 1, nome);
    return &s;
}

}  // namespace

void multiplayerPanel_script::aggiorna_tavoli() {
    start_routine(aggiorna_tavoli_cour(stanza_in_uso));
}

void multiplayerPanel_script::aggiorna_tavoli_stanza(int stanza) {
    start_routine(aggiorna_tavoli_cour(stanza));
}

// The room is a parameter, fixed when the routine starts, because stanza_in_uso may change while
// the reply is awaited; disegna_lista compares the two.
platform::Routine multiplayerPanel_script::aggiorna_tavoli_cour(int stanza) {
    platform::log::write("aggiorna_tavoli_cour stanza:" + std::to_string(stanza));
    const std::string script =
        stanza_da_4(stanza) ? "getallnotifications4players.php" : "getallnotifications4.php";
    const platform::Form campi{{"author", my_playerid.value_or("")},
                               {"stanza", std::to_string(stanza)}};
    platform::log::write("stanza richiesta:" + std::to_string(stanza));
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo(script, campi);
    const platform::HttpReply risposta = co_await richiesta;
    if (!risposta.ok()) {
        platform::log::write(risposta.message);
        platform::log::write("acceptedURL:" + server_gioco::indirizzo(script));
        co_return;
    }
    disegna_lista(stanza, risposta.text());
}

// Rebuilds the whole list from one reply. Records are separated by '#' and their fields by ','.
// The reply is remembered only once the last record is drawn, so one that was cut short is not
// taken for "same value" when it comes again.
void multiplayerPanel_script::disegna_lista(int stanza, const std::string& risposta) {
    // A reply of a room the player has left since would show that room's
    // tables in this one.
    if (stanza != stanza_in_uso) {
        platform::log::write("lista della stanza " + std::to_string(stanza) +
                             " lasciata: non disegnata");
        return;
    }
    if (previous && risposta == *previous) {
        platform::log::write("same value");
        return;
    }
    if (panel_tavoli_da_gioco_content == nullptr) return;
    const bool quattro = stanza_da_4(stanza);
    const std::shared_ptr<const SceneObject>& modello =
        quattro ? tavolo_prefab_4player : tavolo_prefab;
    if (modello == nullptr) return;

    // The children are gathered first because destroying them while walking the live list could
    // invalidate the iteration.
    std::vector<SceneObject*> vecchi;
    for (const auto& figlio : panel_tavoli_da_gioco_content->children())
        vecchi.push_back(figlio.get());
    for (SceneObject* o : vecchi) platform::destroy(*o);

    spazia_lista(*modello);
    for (const std::string& record : lobby::dividi(risposta, '#', false)) {
        const std::vector<std::string> f = lobby::dividi(record, ',', true);
        // The minimum covers the highest index read further on: f[17] for four players, f[11] for
        // two. Tables already drawn from earlier records stay.
        if (f.size() < (quattro ? 18u : 12u)) {
            platform::log::write("record di tavolo corto: lista interrotta");
            return;
        }
        int obiettivo = 0;
        // Checked before the table is created, so a bad target leaves no half-filled object. For
        // four players the target is parsed in prova_lancio_4, and only when a launch is due.
        if (!quattro && !lobby::intero(f[10], obiettivo)) {
            platform::log::write("obiettivo non intero: lista interrotta");
            return;
        }
        SceneObject& t = platform::instantiate(*modello, *panel_tavoli_da_gioco_content);
        // This name is also the match password: the launch passes it to the server and to
        // GameManager::password_game.
        t.set_name(f[1]);
        if (!quattro) {
            setta_prefab_size(t);
            auto* ts = t.get_component<tavolo_script>();
            if (ts != nullptr) {
                ts->giocatore1 = f[2];
                ts->giocatore2 = f[3];
                ts->punteggio_finale_qs_tavolo = obiettivo;
            }
            if (t.child_count() > 5) scrivi(*t.child(5), 0, f[10]);
            // The player counts as seated only while field 8 is "0"; a match on f[2] means seat 1,
            // otherwise seat 2.
            if (my_playerid && (f[2] == *my_playerid || f[3] == *my_playerid) && f[8] == "0") {
                tavolo_scelto_passw = f[1];
                posizione_scelta_al_tavolo = f[2] == *my_playerid ? 1 : 2;
                if (ts != nullptr) ts->sono_seduto_a_qs_tavolo = true;
                platform::log::write("sono presente al tavolo: ");
            }
            if (f[2] != "sedia1" && f[3] != "sedia2" && ts != nullptr)
                ts->giocatori_presenti_a_qs_tavolo = 2;
            if (SceneObject* s = sedia(t, 1, f[2], f[4], f[6])) foto_gia_nota(*s, 1);
            if (SceneObject* s = sedia(t, 2, f[3], f[5], f[7])) foto_gia_nota(*s, 2);
            start_routine(ReadPNG_couroutine(f[2]));
            start_routine(ReadPNG_couroutine(f[3]));
            targa_per_variante(t, f[11]);
            prova_lancio_2(t, f);
        } else {
            if (t.child_count() > 5) scrivi(*t.child(5), 0, f[16]);
            setta_prefab_size(t);
            auto* ts = t.get_component<tavolo4players_script>();
            int presi = 0;
            // Each seat's data is spread over three runs of fields: ids in 2 to 5, names in 6 to
            // 9, points in 10 to 13. Seat 3, for example, reads f[4], f[8] and f[12].
            for (int k = 1; k <= 4; ++k) {
                const std::string& id = f[static_cast<std::size_t>(k + 1)];
                start_routine(ReadPNG_couroutine(id));
                if (my_playerid && id == *my_playerid && f[14] == "0") {
                    tavolo_scelto_passw = f[1];
                    posizione_scelta_al_tavolo = k;
                    if (ts != nullptr) ts->sono_seduto_a_qs_tavolo = true;
                    platform::log::write("presente già al tavolo");
                }
                // Any of the four placeholders marks a free seat, whichever seat it appears in.
                // The total decides the launch, which needs 4.
                if (id != "sedia1" && id != "sedia2" && id != "sedia3" && id != "sedia4") ++presi;
                if (SceneObject* s = sedia(t, k, id, f[static_cast<std::size_t>(k + 5)],
                                           f[static_cast<std::size_t>(k + 9)]))
                    foto_gia_nota(*s, k);
            }
            targa_per_variante(t, f[17]);
            // Must follow the loop, since the launch reads the seats filled there. Leaving here
            // skips the assignment to previous, so the same reply is drawn again at the next poll.
            if (!prova_lancio_4(t, f, presi)) return;
        }
    }
    previous = risposta;
}

void multiplayerPanel_script::spazia_lista(const SceneObject& modello) {
    // The column lays the tables out by their own size; a scaled table grows
    // or shrinks about its centre, and the gaps make up for it.
    auto* colonna = panel_tavoli_da_gioco_content->get_component<platform::ColumnLayout>();
    if (colonna == nullptr) return;
    // A throwaway object goes through setta_prefab_size, so the scale rule lives in one place; the
    // unique_ptr frees it on return.
    std::unique_ptr<SceneObject> prova = SceneObject::make("misura");
    setta_prefab_size(*prova);
    const float scala = prova->rect().local_scale.y;
    // The extra height a scaled table takes beyond its layout size, half above and half below. For
    // a template 100 high at scale 1.2 it is 20: two neighbours each reach 10 into the gap, so
    // spacing becomes 34, while at the ends only one table does, so padding becomes 24. At 0.6 it
    // is -40, and spacing drops to -26.
    const float cresce = (scala - 1) * modello.rect().size_delta.y;
    constexpr float spazio = 14;
    colonna->spacing = spazio + cresce;
    colonna->padding.top = colonna->padding.bottom = spazio + cresce / 2;
}

// Scales by screen size: 0.6 when either side is exactly 480, 1.2 from a height of 1920 up,
// otherwise the object keeps its own scale. The second test wins when both hold, so 480 by 1920
// gives 1.2. Without an engine nothing changes.
void multiplayerPanel_script::setta_prefab_size(SceneObject& tavolo) {
    platform::Engine* e = engine();
    if (e == nullptr) return;
    const platform::Vec2 schermo = e->screen_size();
    if (schermo.x == 480 || schermo.y == 480) tavolo.rect().local_scale = {0.6f, 0.6f};
    if (schermo.y >= 1920) tavolo.rect().local_scale = {1.2f, 1.2f};
}
