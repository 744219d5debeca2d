// The table's own phrases, added to the scene's localisation table when the
// controller is created, and the texts read from them once per scene.
#include "online/frasi_online.h"
#include "platform/localisation.h"
#include "table/game_manager.h"

namespace {

// One row of the phrase list: the key under which a text is looked up and its wording in four
// languages. The rows are constant and carry no state; registra_frasi_tavolo hands each to the
// table, and leggi_frasi_tavolo later finds most of them again by key.
struct frase_tavolo {
    // The key is matched as plain text, so the compiler cannot catch a spelling that differs
    // between this list and a text() call. Rename it in both places together.
    const char* nome;
    // The rows fill this by designated initialisers, which C++ requires in the members'
    // declaration order. A language left out of a row still compiles and merely takes its default
    // value, so check all four when adding a phrase.
    platform::PhraseTexts testi;
};

// Leading and trailing blanks belong to the texts.
const frase_tavolo frasi[] = {
    {"non_puoi_chiudere_volo",
     {.it = "Non puoi chiudere al volo",
      .en = "In-Flight Closing not permitted",
      .es = "debes descartar una carta",
      .pt = "você deve descartar um cartão"}},
    {"non_puoi_chiudere_matta",
     {.it = "Non puoi chiudere scartando una pinella o jolly",
      .en = "You cannot discard a wildcard or Joker",
      .es = "No puedes descartar la carta 2 o Joker",
      .pt = "Você não pode descartar o curingas"}},
    {"non_puoi_chiudere_burraco",
     {.it = "Non puoi chiudere senza avere burraco",
      .en = "Buraco is needed to close",
      .es = "Necesitas canastra!",
      .pt = "Só pode bater com canastra!"}},
    {"carta_appena_raccolta",
     {.it = "Carta appena raccolta",
      .en = "Just picked from deck",
      .es = "Prohibido",
      .pt = "Proibido"}},
    {"hai_abbandonato_gioco",
     {.it = "Hai abbandonato il gioco",
      .en = "You quit the game",
      .es = "Dejaste el juego",
      .pt = "Você saiu do jogo"}},
    {"avversario_abbandonato_gioco",
     {.it = "L'avversario ha abbandonato il gioco",
      .en = "The opponent has left the game",
      .es = "El oponente ha abandonado el juego",
      .pt = "O oponente saiu do jogo"}},
    {"ha_abbandonato",
     {.it = " ha abbandonato il gioco",
      .en = " has left the game",
      .es = " dejó el juego",
      .pt = " saiu do jogo"}},
    {"punti_in_terra",
     {.it = "Punti in terra", .en = "Cards on table ", .es = "Mesa", .pt = "Mesa"}},
    {"precedenti_smazzate",
     {.it = "Precedenti smazzate",
      .en = "Previous games",
      .es = "Anteriores puntos",
      .pt = "Anteriores pontos"}},
    {"totale_partita",
     {.it = "Totale partita", .en = "Total match", .es = "Total juego", .pt = "Total partida"}},
    {"totale_smazzata",
     {.it = "Totale smazzata", .en = "Total Game", .es = "Total parcial", .pt = "Total parcial"}},
    {"mancato_pozzetto", {.it = "Mancato pozzetto", .en = "No Pot", .es = "Morto", .pt = "Morto"}},
    {"punti_mano",
     {.it = "Punti in mano",
      .en = "Players'hands points",
      .es = "Puntos en mano",
      .pt = "Cartas nas mãos"}},
    {"carte_nel_mazzo_esaurite",
     {.it = "Carte nel mazzo esaurite",
      .en = "No more cards in the deck",
      .es = "No más cartas en el mazo",
      .pt = "Não há mais cartas no baralho"}},
    {"sud_nord", {.it = "Sud-Nord", .en = "South-North", .es = "Sur-Norte", .pt = "Sul-Norte"}},
    {"est_ovest", {.it = "Est-Ovest", .en = "East-West", .es = "Este-Oeste ", .pt = "Leste-Oeste"}},
    {"hai_chiuso", {.it = "Hai chiuso", .en = "You closed", .es = "Batida", .pt = "Batida"}},
    {"nord_ha_chiuso",
     {.it = "Nord ha chiuso", .en = "Nord closed", .es = "Nord bate", .pt = "Nord bateu"}},
    {"ha_chiuso", {.it = "ha chiuso", .en = "closed", .es = "bate", .pt = "bateu"}},
    {"hai_vinto", {.it = "Hai Vinto!", .en = "Won!", .es = "Has ganado!", .pt = "Ganhou!"}},
    {"hai_perso", {.it = "Hai perso", .en = "Lost", .es = "Has perdido", .pt = "Perdeu"}},
    {"punti_chiusura",
     {.it = "Punti chiusura", .en = "Closing points", .es = "Batida", .pt = "Batida"}},
    {"momentaneamente_disconnesso",
     {.it = "Altro utente è disconnesso",
      .en = "Other user is disconnected",
      .es = "Otro jugador se ha desconectado",
      .pt = "Outro jogador desconectou"}},
    {"devi_prima_pescare_raccogliere",
     {.it = "Devi prima pescare dal mazzo o da terra",
      .en = "Take from stock or discarded pile",
      .es = "Robar una carta del mazo o las cartas en el montón de descarte",
      .pt = "Compra uma carta do monte ou do lixo"}},
    // A deck string that is no whole deck: the match cannot be dealt.
    {"mazzo_non_valido",
     {.it = "Le carte di questa partita non si possono distribuire",
      .en = "The cards of this match cannot be dealt",
      .es = "Las cartas de esta partida no se pueden repartir",
      .pt = "As cartas desta partida não podem ser distribuídas"}},
};

}  // namespace

// Static, so it cannot reach `scena` and fills whichever table it is given. It must run on the
// scene's own table before leggi_frasi_tavolo, which looks these keys up there.
void GameManager::registra_frasi_tavolo(platform::Localisation& table) {
    // A new row in the list is registered here without further code; it needs a field and a line
    // in leggi_frasi_tavolo only if its text is to be cached.
    for (const frase_tavolo& f : frasi) table.add_phrase(f.nome, f.testi);
    // The online phrases join the same table, so their keys share one set of names with the rows
    // above.
    online::registra_frasi_online(table);
}

// Copies looked-up texts into string members. The copies do not follow the table: after a change
// of language or wording they keep the old text until this runs again. Four rows of the list have
// no member here: avversario_abbandonato_gioco, ha_abbandonato, punti_chiusura and
// mazzo_non_valido.
void GameManager::leggi_frasi_tavolo() {
    const platform::Localisation& t = scena.loc;
    // This member is a label, not a score. Inside riga_punteggio_in_corso the int parameter of the
    // same name hides it.
    punti_in_terra = t.text("punti_in_terra");
    totale_smazzata = t.text("totale_smazzata");
    totale_partita = t.text("totale_partita");
    mancato_pozzetto = t.text("mancato_pozzetto");
    precedenti_smazzate = t.text("precedenti_smazzate");
    // From here on some members end in _str while their keys do not, so the key cannot be derived
    // from the member's name.
    carte_nel_mazzo_esaurite_str = t.text("carte_nel_mazzo_esaurite");
    punti_mano_str = t.text("punti_mano");
    hai_chiuso_str = t.text("hai_chiuso");
    // The similarly named hai_vinto_it, hai_vinto_en and so on are audio clips, one per language;
    // this single string holds the written text.
    hai_vinto_str = t.text("hai_vinto");
    hai_perso_str = t.text("hai_perso");
    nord_ha_chiuso_str = t.text("nord_ha_chiuso");
    // Only a predicate, such as "closed", with no leading blank, so code that puts a name before
    // it must supply the space. The nord_ha_chiuso text is a whole sentence and needs no name.
    ha_chiuso_str = t.text("ha_chiuso");
    sud_nord_str = t.text("sud_nord");
    est_ovest_str = t.text("est_ovest");
    momentaneamente_disconnesso_str = t.text("momentaneamente_disconnesso");
    hai_abbandonato_gioco_str = t.text("hai_abbandonato_gioco");
    devi_prima_pescare_raccogliere_str = t.text("devi_prima_pescare_raccogliere");
    non_puoi_chiudere_volo = t.text("non_puoi_chiudere_volo");
    non_puoi_chiudere_matta = t.text("non_puoi_chiudere_matta");
    non_puoi_chiudere_burraco = t.text("non_puoi_chiudere_burraco");
    // A message text, not a card: the card itself is held in the optional
    // carta_appena_raccolta_da_scarti.
    carta_appena_raccolta = t.text("carta_appena_raccolta");
}
