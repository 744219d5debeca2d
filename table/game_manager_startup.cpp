// Construction and the three start-up steps of the table scene, up to the
// moment the first hand begins.
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/servizi_menu.h"

GameManager::GameManager(const scena_tavolo& s) : scena(s) {}

// Both bounds are tested while k is still signed, so -1 or a k equal to the list's size gives null
// and the cast to std::size_t never wraps.
GameManager::PictureRef GameManager::avatar(int k) const {
    if (k < 0 || k >= static_cast<int>(avatar_computer.size())) return nullptr;
    return avatar_computer[static_cast<std::size_t>(k)];
}

void GameManager::on_created() {
    voce_attivata = true;
    dimensiona_carte(engine()->screen_size());
    spazio_orizzontale_nullo = 0;
    imposta_blocchi_punteggio();
    registra_frasi_tavolo(scena.loc);
}

void GameManager::on_enabled() {
    imposta_sfondo();
}

void GameManager::on_start() {
    platform::log::write("start game");
    controllo_musica();

    menu_del_tavolo().pause_in_app_messages(true);
    menu_del_tavolo().distruggi_banner();
    scena.native_share_btn.set_active(false);

    platform::log::write(burracoreale ? "burracoreale start" : "burraco classico start");

    // The call comes before step_value and the target's text are set, so whatever it runs directly
    // runs ahead of those assignments.
    inizio_prima_smazzata();

    step_value = 500;
    scena.punti_fine.set_text(std::to_string(punteggio_finale_obbiettivo));
    // With four players this read is skipped, since one enemy_user_id cannot stand for three other
    // seats.
    if (numero_di_giocatori_totali == 2) ReadPNG_NORD(enemy_user_id);
    leggi_frasi_tavolo();
}
