// The menu's phrases: those the menu's panels and the lobby read, and the
// texts of the menu's own screens.
#include "menu/network_manager.h"
#include "platform/localisation.h"

// Each call stores one phrase under a key, with its Italian, English, Spanish and Portuguese
// texts. Labels such as testo_localizzato hold only the key and look the text up again after a
// change of language: one with "menu_esci" shows "Esci", then "Quit" once English is chosen. The
// phrases must therefore be registered before a screen asks for them. Keys are plain strings
// matched at run time, so renaming one here still compiles while a label asks for the old name.
// Each key appears once in this list.
void NetworkManager::registra_frasi_menu(platform::Localisation& l) {
    // The text has no subject and begins with a space because a player's name goes in front:
    // "Anna" followed by the English text reads "Anna wants to challenge you!". Trimming the space
    // would run the two together. The \n puts the hint about where to look on a second line in all
    // four languages.
    l.add_phrase("notification_string",
                 {.it = " vuole sfidarti!\nControlla le Sfide nel Menù principale",
                  .en = " wants to challenge you!\nCheck the Challenges in the Main Menu",
                  .es = " quiere desafiarte!\nComprueba los desafíos en el menú principal",
                  .pt = " quer desafiá-lo!\nVerifique os desafios no menu principal"});
    // The number of players is written into the sentence, with no placeholder to fill, so each
    // table size has a phrase of its own. A further size would need another key and four more
    // texts.
    l.add_phrase("notification_4players_invite_string",
                 {.it = " ti ha invitato in un tavolo da 4 giocatori",
                  .en = " invited you to a 4-player table",
                  .es = " te invitó a una mesa de 4 jugadores",
                  .pt = " convidou você para uma mesa de 4 jogadores"});
    l.add_phrase("notification_2players_invite_string",
                 {.it = " ti ha invitato in un tavolo da 2 giocatori",
                  .en = " invited you to a 2-player table",
                  .es = " te invitó a una mesa de 2 jugadores",
                  .pt = " convidou você para uma mesa de 2 jogadores"});
    // Also follows a name, but this one is addressed to the player who sends the invitation, while
    // the two above are read by the one who receives it.
    l.add_phrase("ricevera_una_notifica_con_il_tuo_invito",
                 {.it = " riceverà una notifica con il tuo invito",
                  .en = " will be notified with your invitation",
                  .es = " será notificado con tu invitación",
                  .pt = " será notificado com o seu convite"});
    // The names of the two variants are display text and change with the language, so code that
    // has to tell the variants apart cannot rely on them.
    l.add_phrase("variante_classico_string",
                 {.it = "Classico", .en = "Classic", .es = "Clásico", .pt = "Clássico"});
    // Only Italian has a name of its own here; the other three languages share one word.
    l.add_phrase("variante_reale_string",
                 {.it = "Burraco reale", .en = "Aberto", .es = "Aberto", .pt = "Aberto"});
    // This caption and the next few name a value and do not contain it: there is no number and no
    // placeholder in the text, so the figure has to be shown beside it or joined on.
    l.add_phrase("partite_vinte",
                 {.it = "Partite vinte", .en = "Won", .es = "juegos ganados", .pt = "Vitórias"});
    l.add_phrase(
        "partite_perse",
        {.it = "Partite perse", .en = "Lost", .es = "partidos perdidos", .pt = "Derrotas"});
    l.add_phrase("punti", {.it = "Punti", .en = "Points", .es = "puntos", .pt = "pontos"});
    l.add_phrase("label_eta", {.it = "Età", .en = "Age", .es = "Años", .pt = "Era"});
    l.add_phrase("label_localita", {.it = "Località", .en = "From", .es = "De", .pt = "De"});
    // A complete message for the player, unlike the fragments that need a name before or after
    // them, so it can be shown as it stands.
    l.add_phrase("nome_gia_utilizzato", {.it = "Questo Nome è già utilizzato!",
                                         .en = "This Name is already used",
                                         .es = "Este nombre ya está en uso",
                                         .pt = "Este nome já está sendo usado"});
    // This phrase and the next are in the first person, as words the player says on sitting down
    // or getting up, while gia_seduto_tavolo speaks to the player.
    l.add_phrase("siedo_tavolo", {.it = "Mi siedo al tavolo",
                                  .en = "I'm sitting..",
                                  .es = "Me siento a la mesa",
                                  .pt = "Sento-me à mesa"});
    l.add_phrase("alzo_tavolo", {.it = "Mi alzo dal tavolo",
                                 .en = "I leave the table",
                                 .es = "Dejo la mesa",
                                 .pt = "Eu deixo a mesa"});
    l.add_phrase("gia_seduto_tavolo", {.it = "Sei già seduto al tavolo",
                                       .en = "You are already at this table",
                                       .es = "Ya estas sentado a la mesa",
                                       .pt = "Você já está sentado à mesa"});
    // Here the name comes after the text, so the space is at the end: "Waiting for " and "Marco"
    // give "Waiting for Marco". An editor or tool that strips spaces inside the quotes would break
    // it.
    l.add_phrase(
        "in_attesa_di",
        {.it = "In attesa di ", .en = "Waiting for ", .es = "deseando ", .pt = "ansioso para "});
    // Back to the leading space, since the name of the player who accepted comes first.
    l.add_phrase("accettato_sfida", {.it = " ha accettato la sfida",
                                     .en = " accepted the challenge",
                                     .es = " aceptó el desafío ",
                                     .pt = " aceitou o desafio"});
    l.add_phrase("problemi_rete", {.it = "Problemi di rete. Riprova tra qualche secondo",
                                   .en = "Network problems.\nTry again later",
                                   .es = "Problemas de red.Inténtalo de nuevo más tarde",
                                   .pt = "Problemas de rede.Tente mais tarde"});

    // The menu's own screens.
    l.add_phrase("menu_gioca", {.it = "Gioca contro il computer",
                                .en = "Play against the computer",
                                .es = "Jugar contra el ordenador",
                                .pt = "Jogar contra o computador"});
    l.add_phrase(
        "menu_online",
        {.it = "Gioca online", .en = "Play online", .es = "Jugar en línea", .pt = "Jogar online"});
    l.add_phrase("menu_profilo",
                 {.it = "Profilo", .en = "Profile", .es = "Perfil", .pt = "Perfil"});
    l.add_phrase("menu_sfide",
                 {.it = "Sfide", .en = "Challenges", .es = "Desafíos", .pt = "Desafios"});
    l.add_phrase("menu_amici", {.it = "Amici", .en = "Friends", .es = "Amigos", .pt = "Amigos"});
    l.add_phrase("menu_messaggi",
                 {.it = "Messaggi", .en = "Messages", .es = "Mensajes", .pt = "Mensagens"});
    // The menu entry and the heading titolo_punteggi are worded differently on purpose of place:
    // "My games" on the button, "Your games" at the top of the screen. Changing one does not
    // change the other.
    l.add_phrase("menu_punteggi",
                 {.it = "Partite", .en = "My games", .es = "Partidas", .pt = "Partidas"});
    // Has the same four texts as titolo_record but a separate key, so the button can be shortened
    // without touching the heading. A new wording meant for both has to be entered twice; the same
    // goes for menu_messaggi and menu_privacy with their titles.
    l.add_phrase("menu_record",
                 {.it = "Classifica", .en = "High scores", .es = "Clasificación", .pt = "Ranking"});
    l.add_phrase("menu_regole", {.it = "Regole", .en = "Rules", .es = "Reglas", .pt = "Regras"});
    l.add_phrase("menu_impostazioni",
                 {.it = "Impostazioni", .en = "Settings", .es = "Ajustes", .pt = "Ajustes"});
    l.add_phrase("menu_privacy",
                 {.it = "Privacy", .en = "Privacy", .es = "Privacidad", .pt = "Privacidade"});
    l.add_phrase("menu_esci", {.it = "Esci", .en = "Quit", .es = "Salir", .pt = "Sair"});
    l.add_phrase("menu_indietro", {.it = "Indietro", .en = "Back", .es = "Atrás", .pt = "Voltar"});
    // A general notice that names no section, so one phrase can serve wherever a section has no
    // content to show yet.
    l.add_phrase("menu_in_arrivo", {.it = "Questa sezione arriverà presto.",
                                    .en = "This section is coming soon.",
                                    .es = "Esta sección llegará pronto.",
                                    .pt = "Esta seção chegará em breve."});

    l.add_phrase("titolo_lobby", {.it = "Tavoli online",
                                  .en = "Online tables",
                                  .es = "Mesas en línea",
                                  .pt = "Mesas online"});
    l.add_phrase(
        "titolo_profilo",
        {.it = "Il tuo profilo", .en = "Your profile", .es = "Tu perfil", .pt = "Seu perfil"});
    // This title and titolo_cerca_amici_4 both concern choosing a friend, but the first announces
    // a challenge and the second an invitation to a 4-player table, so the heading has to be
    // picked by what the choice will lead to.
    l.add_phrase("titolo_cerca_amici", {.it = "Sfida un amico",
                                        .en = "Challenge a friend",
                                        .es = "Desafía a un amigo",
                                        .pt = "Desafie um amigo"});
    l.add_phrase("titolo_cerca_amici_4", {.it = "Invita al tavolo da 4",
                                          .en = "Invite to a 4-player table",
                                          .es = "Invitar a una mesa de 4",
                                          .pt = "Convidar para uma mesa de 4"});
    // Italian, Spanish and Portuguese say that these are challenges received, while English has
    // the bare word, the same as on the menu button.
    l.add_phrase("titolo_sfide", {.it = "Sfide ricevute",
                                  .en = "Challenges",
                                  .es = "Desafíos recibidos",
                                  .pt = "Desafios recebidos"});
    l.add_phrase("titolo_conferma", {.it = "Conferma la sfida",
                                     .en = "Confirm the challenge",
                                     .es = "Confirma el desafío",
                                     .pt = "Confirme o desafio"});
    l.add_phrase(
        "titolo_punteggi",
        {.it = "Le tue partite", .en = "Your games", .es = "Tus partidas", .pt = "Suas partidas"});
    l.add_phrase("titolo_record",
                 {.it = "Classifica", .en = "High scores", .es = "Clasificación", .pt = "Ranking"});
    l.add_phrase("titolo_regole", {.it = "Regole del Burraco",
                                   .en = "Burraco rules",
                                   .es = "Reglas del Burraco",
                                   .pt = "Regras do Burraco"});
    l.add_phrase("titolo_messaggi",
                 {.it = "Messaggi", .en = "Messages", .es = "Mensajes", .pt = "Mensagens"});
    l.add_phrase(
        "titolo_conversazione",
        {.it = "Conversazione", .en = "Conversation", .es = "Conversación", .pt = "Conversa"});
    l.add_phrase(
        "titolo_amici",
        {.it = "I tuoi amici", .en = "Your friends", .es = "Tus amigos", .pt = "Seus amigos"});
    l.add_phrase("titolo_privacy",
                 {.it = "Privacy", .en = "Privacy", .es = "Privacidad", .pt = "Privacidade"});

    // Adjacent literals are joined by the compiler with nothing between them, so each piece except
    // the last ends with the space that parts the words: "ti " and "sfida" give "ti sfida". Keep
    // that space when the text is wrapped again.
    l.add_phrase("avviso_notifiche", {.it = "Consenti le notifiche per sapere quando un amico ti "
                                            "sfida o ti invita al suo tavolo.",
                                      .en = "Allow notifications to know when a friend "
                                            "challenges you or invites you to a table.",
                                      .es = "Permite las notificaciones para saber cuándo un "
                                            "amigo te desafía o te invita a su mesa.",
                                      .pt = "Permita as notificações para saber quando um amigo "
                                            "desafia você ou o convida para a mesa."});
    // The two answers to the question above. They are worded as replies to it, so a change to the
    // question should be checked against both.
    l.add_phrase("avviso_consenti",
                 {.it = "Consenti", .en = "Allow", .es = "Permitir", .pt = "Permitir"});
    l.add_phrase(
        "avviso_rifiuta",
        {.it = "No, grazie", .en = "No, thanks", .es = "No, gracias", .pt = "Não, obrigado"});

    // The introduction is three separate phrases, numbered in reading order, and not one long
    // text, so each can fill a page of its own. Adding a page takes a new key here and a matching
    // step in the code that shows them.
    l.add_phrase("intro_1", {.it = "Benvenuto a Burraco! Cala scale dello stesso seme e tris "
                                   "dello stesso valore, prendi il pozzetto e chiudi con un "
                                   "burraco.",
                             .en = "Welcome to Burraco! Lay runs of one suit and sets of one "
                                   "value, take your pot and close with a burraco.",
                             .es = "¡Bienvenido a Burraco! Baja escaleras del mismo palo y "
                                   "tríos del mismo valor, toma tu pozo y cierra con un burraco.",
                             .pt = "Bem-vindo ao Burraco! Baixe sequências do mesmo naipe e "
                                   "trincas do mesmo valor, pegue o morto e feche com um "
                                   "burraco."});
    l.add_phrase("intro_2", {.it = "Gioca contro il computer quando vuoi, oppure online ai "
                                   "tavoli da 2 e da 4 giocatori.",
                             .en = "Play against the computer whenever you like, or online at "
                                   "2- and 4-player tables.",
                             .es = "Juega contra el ordenador cuando quieras, o en línea en "
                                   "mesas de 2 y 4 jugadores.",
                             .pt = "Jogue contra o computador quando quiser, ou online em mesas "
                                   "de 2 e 4 jogadores."});
    // The Italian and Portuguese texts fit in one literal and the other two are split; the split
    // affects only the source, and no line break reaches the screen.
    l.add_phrase("intro_3", {.it = "Sfida i tuoi amici, scrivi loro e scala la classifica.",
                             .en = "Challenge your friends, write to them and climb the high "
                                   "scores.",
                             .es = "Desafía a tus amigos, escríbeles y sube en la "
                                   "clasificación.",
                             .pt = "Desafie seus amigos, escreva para eles e suba no ranking."});
    // Moves on to a further page, while intro_inizia is the wording for leaving the introduction,
    // so the button's key has to change on the last page.
    l.add_phrase("intro_avanti",
                 {.it = "Avanti", .en = "Next", .es = "Siguiente", .pt = "Próximo"});
    l.add_phrase("intro_inizia", {.it = "Inizia", .en = "Start", .es = "Empezar", .pt = "Começar"});
}
