// The texts of the profile panel's and the avatar composer's own screens.
#include "menu/nameplayerpanel_script.h"
#include "platform/localisation.h"

// Adds one phrase per call, each with its key and its four wordings. The braces use designated
// initialisers, so the fields have to stay in the order it, en, es, pt. A language left out is no
// error in itself: its field takes its default value, so a new phrase should be checked for all
// four.
void nameplayerpanel_script::registra_frasi_profilo(platform::Localisation& l) {
    l.add_phrase("profilo_nome", {.it = "Nome", .en = "Name", .es = "Nombre", .pt = "Nome"});
    l.add_phrase("profilo_provincia",
                 {.it = "Provincia", .en = "Province", .es = "Provincia", .pt = "Província"});
    l.add_phrase(
        "profilo_crea_avatar",
        {.it = "Crea avatar", .en = "Create avatar", .es = "Crear avatar", .pt = "Criar avatar"});
    l.add_phrase(
        "profilo_foto",
        {.it = "Scegli foto", .en = "Pick photo", .es = "Elegir foto", .pt = "Escolher foto"});
    // The key speaks of confirming, but the wording shown is "Play online". Search by key, not by
    // wording, when tracing this button.
    l.add_phrase(
        "profilo_conferma",
        {.it = "Gioca online", .en = "Play online", .es = "Jugar online", .pt = "Jogar online"});
    l.add_phrase("profilo_chiudi_avviso", {.it = "Tocca per chiudere",
                                           .en = "Tap to close",
                                           .es = "Toca para cerrar",
                                           .pt = "Toque para fechar"});
    // This key has neither the profilo_ nor the avatar_ prefix of its neighbours, so a search by
    // prefix misses it.
    l.add_phrase("monete", {.it = "Monete", .en = "Coins", .es = "Monedas", .pt = "Moedas"});
    // From here on the keys start with avatar_ and name the composer's title, its four part groups
    // and its two buttons.
    l.add_phrase(
        "avatar_titolo",
        {.it = "Il tuo avatar", .en = "Your avatar", .es = "Tu avatar", .pt = "Seu avatar"});
    l.add_phrase("avatar_capelli", {.it = "Capelli", .en = "Hair", .es = "Pelo", .pt = "Cabelo"});
    l.add_phrase("avatar_viso", {.it = "Viso", .en = "Face", .es = "Cara", .pt = "Rosto"});
    l.add_phrase("avatar_corpo", {.it = "Corpo", .en = "Body", .es = "Cuerpo", .pt = "Corpo"});
    l.add_phrase("avatar_abiti", {.it = "Abiti", .en = "Clothes", .es = "Ropa", .pt = "Roupa"});
    l.add_phrase("avatar_casuale",
                 {.it = "A caso", .en = "Random", .es = "Al azar", .pt = "Aleatório"});
    // The wording is the same in all four languages, yet each one is still written out so that no
    // field is left at its default.
    l.add_phrase("avatar_conferma", {.it = "OK", .en = "OK", .es = "OK", .pt = "OK"});
}
