// The first hand of a match: the match state is reset, the players are
// seated with their names and badges, and the first mover is chosen; with
// four players the dealer choice comes before the deal.
#include <charconv>
#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/picture.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "table/game_manager.h"

namespace {

// A text with no leading number, an empty one included, gives 0, because from_chars leaves punti
// untouched on failure; the same goes for a number too large for an int. Parsing stops at the
// first other character, so "120x" gives 120.
int punti_da_testo(const std::string& testo) {
    int punti = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), punti);
    return punti;
}

// The badge art is looked up by this name when the seat is drawn.
platform::PictureRef immagine_badge(const std::string& badge) {
    // The picture carries a name and no art. disegna_badge fills it in when the info panel is
    // opened, and it skips names without the exact prefix "animali/", so the two spellings must
    // stay equal.
    auto p = std::make_shared<platform::Picture>();
    p->name = "animali/" + badge;
    return p;
}

}  // namespace

// A name made up of spaces or tabs counts as missing and gives way to the translated phrase, or to
// "Tu" when the language has none.
std::string GameManager::nome_giocatore_mostrato() {
    if (playername.find_first_not_of(" \t") != std::string::npos) return playername;
    const platform::Localisation& l = platform::localisation();
    return l.has_phrase("tavolo_tu") ? l.text("tavolo_tu") : "Tu";
}

// The bounds are strict and tested from the highest down, so the order of the lines matters: 501
// points give "scorpione", 500 fall through to "ragno". Zero and negative points end at "formica".
std::string GameManager::individua_animale(int punti) {
    if (punti > 100000) return "gorilla";
    if (punti > 40000) return "tigre";
    if (punti > 10000) return "squalo";
    if (punti > 500) return "scorpione";
    if (punti > 390) return "ragno";
    if (punti > 300) return "calabrone";
    if (punti > 230) return "scarafaggio";
    if (punti > 190) return "ape";
    if (punti > 140) return "lucciola";
    if (punti > 100) return "farfalla";
    if (punti > 80) return "zanzara";
    if (punti > 50) return "coccinella";
    if (punti > 30) return "lumaca";
    return "formica";
}

// Turns the first mover's table position into a seat as seen from posiz_tavolo, with sud 1, ovest
// 2, nord 3 and est 4. With player_di_mano 1, positions 1 to 4 give 1, 4, 3 and 2. For a higher
// player_di_mano the sum can pass 4, and the caller has to wrap it. An unknown position gives 0,
// which is no seat.
int GameManager::giocatore_attivo_calcola(int posiz_tavolo) const {
    switch (posiz_tavolo) {
        case 1:
            return player_di_mano;
        case 2:
            return player_di_mano + 3;
        case 3:
            return player_di_mano + 2;
        case 4:
            return player_di_mano + 1;
        default:
            return 0;
    }
}

// Both numbers move by the same amount, so they keep naming the same player. The single
// subtraction is enough for shifts up to 4 from values in 1 to 4: seat 4 moved by 2 becomes 6,
// then 2.
void GameManager::cambia_turno_mazziere(int spostamento) {
    player_di_mano += spostamento;
    if (player_di_mano > 4) player_di_mano -= 4;
    giocatore_attivo += spostamento;
    if (giocatore_attivo > 4) giocatore_attivo -= 4;
}

void GameManager::riempi_pannello_info(SceneObject& pannello, const std::string& nome,
                                       const std::string& punti) {
    // The children are read by position: name, points, picture. A panel with fewer than three is
    // left as it is.
    if (pannello.child_count() < 3) return;
    if (auto* t = pannello.child(0)->get_component<Text>()) t->set_text(nome);
    if (auto* t = pannello.child(1)->get_component<Text>()) t->set_text(punti);
    if (auto* img = pannello.child(2)->get_component<Image>()) {
        img->picture = immagine_badge(individua_animale(punti_da_testo(punti)));
        img->keep_aspect = true;
    }
}

// Shared by the first hand and the later ones, so it holds per-hand state only; the hand number
// and the carried scores are left to the callers.
void GameManager::azzera_smazzata() {
    in_corso = {};
    pozzetti = {};
    // A card taken alone from the pile last hand is in the new deal, maybe
    // in the local hand: it is no longer the card just taken.
    carta_appena_raccolta_da_scarti.reset();
    partita_puo_iniziare = false;
    giocatore_ha_pescato_o_raccolto = false;
    const bool quattro = numero_di_giocatori_totali == 4;
    scena.nr_carte_avversario.set_text("0");
    if (quattro) {
        scena.nr_carte_avversario_est.set_text("0");
        scena.nr_carte_avversario_ovest.set_text("0");
    }
    rendi_interattivo(scena.abbandona_btn, false);
}

void GameManager::siedi_quattro_giocatori() {
    const std::string* nomi[] = {&player1name, &player2name, &player3name, &player4name};
    const std::string* ids[] = {&enemy_user_player1_id, &enemy_user_player2_id,
                                &enemy_user_player3_id, &enemy_user_player4_id};
    const std::string* punti[] = {&player1_punti_classifica, &player2_punti_classifica,
                                  &player3_punti_classifica, &player4_punti_classifica};
    // The four arrays run in parallel, indexed by table position minus 1. This one is not const
    // because the seat names are written back through it into the members.
    std::string* posizioni[] = {&player1_position, &player2_position, &player3_position,
                                &player4_position};
    const int p = posizione_al_tavolo;
    if (p < 1 || p > 4) return;
    // The player at table position p + k sits k seats on from sud.
    auto posizione = [p](int k) { return (p - 1 + k) % 4; };
    // Example for p = 2: ovest is (1 + 1) % 4 = 2, so player3; nord is 3, player4; est is 0,
    // player1.
    const int ovest = posizione(1), nord = posizione(2), est = posizione(3);

    scena.nome_avatar_ovest.set_text(*nomi[ovest]);
    scena.nome_avatar_nord.set_text(*nomi[nord]);
    scena.nome_avatar_est.set_text(*nomi[est]);
    ReadPNG_OVEST(*ids[ovest]);
    ReadPNG_NORD(*ids[nord]);
    ReadPNG_EST(*ids[est]);
    *posizioni[posizione(0)] = "sud";
    *posizioni[ovest] = "ovest";
    *posizioni[nord] = "nord";
    *posizioni[est] = "est";

    if (p == 1) mostra_timer(true);
    if (p == 2 || p == 3) mostra_timer(false);

    if (p != 3) {
        riempi_pannello_info(scena.panel_info_player_ovest, *nomi[ovest], *punti[ovest]);
        riempi_pannello_info(scena.panel_info_player_nord, *nomi[nord], *punti[nord]);
        riempi_pannello_info(scena.panel_info_player_est, *nomi[est], *punti[est]);
    }
}

void GameManager::inizio_prima_smazzata() {
    platform::log::write("inizio_prima_smazzata");
    scena.button_msg.set_active(true);
    platform::ads::load_interstitial();
    // Runs at once and then every 15 s, so the clock shows a time from the start.
    schedule("Updatetime", 0, 15, [this] { Updatetime(); });

    azzera_smazzata();
    // Later hands add one to this number and leave the two carried scores below alone, so the
    // match totals start from zero here.
    smazzata = 1;
    punti_giocatore_sud_precedenti_smazzate = 0;
    punti_giocatore_nord_precedenti_smazzate = 0;
    is_gameover = false;
    if (giocatore_attivo == 1) aggiungi_scarto_alla_pila();
    scala_carta_giocatore_x = 2.1f;
    scala_carta_giocatore_y = 2;
    carte_da_distribuire_in_mano = 11;

    platform::SettingsStore& store = platform::settings();
    if (store.has_key(playerNamePrefKey)) playername = store.get_string(playerNamePrefKey);
    carte_scelte = carte_burraco;

    if (numero_di_giocatori_totali == 2) {
        segna_primo_di_mano_due_giocatori();
        // Seat 3 is nord. When nord opens, the opponent's name and points are taken from the
        // player1 fields, otherwise the points come from player2. Empty points leave the panel
        // unfilled.
        if (giocatore_attivo == 3) {
            if (!player1_punti_classifica.empty())
                riempi_pannello_info(scena.panel_info_player_nord, player1name,
                                     player1_punti_classifica);
        } else if (!player2_punti_classifica.empty()) {
            riempi_pannello_info(scena.panel_info_player_nord, enemyname, player2_punti_classifica);
        }
        scena.nome_avatar_nord.set_text(enemyname);
        PlayCards();
    } else if (numero_di_giocatori_totali == 4) {
        player_di_mano = 1;
        giocatore_attivo = giocatore_attivo_calcola(posizione_al_tavolo);
        if (giocatore_attivo > 4) giocatore_attivo -= 4;
        platform::log::write("player_di_mano: " + std::to_string(player_di_mano) +
                             " giocatore_attivo: " + std::to_string(giocatore_attivo));
        siedi_quattro_giocatori();
    }

    momentaneamente_disconnesso_str = frase("momentaneamente_disconnesso");
    nomina_lati_giocate();
    if (numero_di_giocatori_totali != 4) return;

    // Without a usable deck the match is closed and the table left, and the return keeps the
    // dealer choice from starting. The check also guarantees that the character read below exists.
    if (deck_string.size() < 5) {
        start_routine(game_over(password_game));
        start_routine(alza_dal_tavolo_se_seduto_cour());
        start_routine(esci_gioco(momentaneamente_disconnesso_str));
        return;
    }
    const int d = deck_string[1] - '0';
    // Digits 0 to 2 pick 1, 3 to 5 pick 2, 6 and 7 pick 3, 8 and 9 pick 4. The pick depends on the
    // deck string alone, so equal strings give equal first movers.
    di_mano_a_caso = d <= 2 ? 1 : d <= 5 ? 2 : d <= 7 ? 3 : 4;
    platform::log::write("cifra mazziere: " + std::to_string(d) +
                         " di_mano_a_caso: " + std::to_string(di_mano_a_caso));
    // The pick is counted from player_di_mano 1, so a pick of 3 shifts by 2: a local view with
    // seat 4 active moves to seat 2.
    if (di_mano_a_caso > 1) cambia_turno_mazziere(di_mano_a_caso - 1);
    // The dealer sits one seat number before the first mover, with seat 1 wrapping back to 4.
    const int mazziere = giocatore_attivo == 1 ? 4 : giocatore_attivo - 1;
    start_routine(scelta_del_mazziere_cour(mazziere));
}
