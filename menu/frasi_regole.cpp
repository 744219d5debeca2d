// The texts of the rules and privacy panels. The rules say what the table
// does: change them with the table's rules.
#include <initializer_list>
#include <string>
#include <utility>

#include "menu/pannello_regole.h"

namespace menu {
namespace {

// Chapters of a text: each heading in the menu's gold, then its paragraph.
std::string testo_a_capitoli(std::initializer_list<std::pair<const char*, const char*>> capitoli) {
    // Starts empty, and that emptiness is also how the loop recognises the first chapter. An empty
    // list of chapters returns an empty string.
    std::string out;
    // Chapters come out in the order in which they are listed. The binding refers to the pairs in
    // place, and each pair holds two plain character pointers. Appending reads up to the
    // terminating zero, so neither pointer may be null. The text is copied into the result, which
    // therefore needs neither the list nor the literals afterwards.
    for (const auto& [titolo, corpo] : capitoli) {
        // The separator goes before a chapter rather than after it, so the result neither starts
        // nor ends with blank lines. Two chapters A and B give A, two line breaks, B: the first
        // break ends A's paragraph and the second leaves one empty line. The test works even for a
        // chapter with an empty heading and paragraph, because the tags alone make the string
        // non-empty after the first pass.
        if (!out.empty()) out += "\n\n";
        // The colour tag is opened outside and the bold tag inside, and they are closed below in
        // the reverse order. A change to one of these two lines needs the matching change in the
        // other, or the tags no longer pair up. The colour is written here once for every heading
        // of both texts, in all four languages.
        out += "<color=#E3AB38><b>";
        // The heading goes in as it stands, with no escaping. A heading or paragraph that
        // contained an angle bracket would put it among the tags.
        out += titolo;
        // Both tags are closed before the paragraph, so the gold and the bold cover the heading
        // alone. The single line break puts the paragraph directly under its heading, while the
        // double one above parts the chapters.
        out += "</b></color>\n";
        // The paragraph is one long string by now: the compiler joins neighbouring literals with
        // nothing between them. This is why the pieces below end in a space wherever a sentence
        // runs on to the next source line. Without that space, two words would be glued together
        // on the screen. No line breaks are put inside a paragraph, so its wrapping is left to
        // whatever displays it.
        out += corpo;
    }
    // The caller receives a string of its own, which can go straight into a language field of the
    // phrase.
    return out;
}

}  // namespace

// Registers two long phrases, the rules and the privacy notice. For each one testo_a_capitoli runs
// four times, once per language, and the four finished strings are handed over together under one
// key. The texts are put together anew at each call. Their figures are plain words in the literals
// and are not read from the table's constants, so the compiler cannot notice when a rule changes
// and its description does not. As with any designated initialiser, the languages have to stay in
// the order it, en, es, pt.
void registra_frasi_regole(platform::Localisation& l) {
    // Each language has the same nine chapters in the same order, so a changed rule means four
    // edits. The figures hang together: two 54-card decks make 108 cards, two of 52 make 104. With
    // two players, Classic leaves 108 - 22 dealt - 22 in the pots - 1 turned up = 63 cards in the
    // stock; with four players it leaves 41. A clean run from 3 to 9 scores 5 x 5 + 2 x 10 + 200 =
    // 245. The 14-card burraco of Reale is the full suit of 13 plus its second ace.
    l.add_phrase(
        "regole_testo",
        {.it = testo_a_capitoli(
             {{"Giocatori e scopo",
               "Si gioca in 2, oppure in 4 a coppie: Sud e Nord contro Est e Ovest, con il "
               "compagno seduto di fronte. Una partita dura più smazzate: vince la parte che, "
               "alla fine di una smazzata, ha più punti dell'altra e ha raggiunto il punteggio "
               "obiettivo (505 o 1005, scelto prima di giocare). A punti pari si gioca un'altra "
               "smazzata."},
              {"Le carte",
               "Classico: due mazzi da 52 carte con due jolly ciascuno, 108 carte in tutto. "
               "Reale: due mazzi senza jolly, 104 carte. Ogni giocatore riceve 11 carte; due "
               "pozzetti da 11 carte restano coperti da parte, una carta va scoperta sugli "
               "scarti e le altre formano il tallone."},
              {"Il turno",
               "Peschi la prima carta del tallone oppure raccogli tutti gli scarti. Poi puoi "
               "calare nuove combinazioni e attaccare carte a quelle della tua parte. Il turno "
               "finisce con lo scarto di una carta."},
              {"Le combinazioni",
               "Una nuova combinazione ha almeno 3 carte. La scala è fatta di carte consecutive "
               "dello stesso seme; l'asso sta sotto il 2 o sopra il re. Il tris è fatto di carte "
               "dello stesso valore. Nel Reale non si calano tris, e una scala può tenere i due "
               "assi del suo seme, uno sotto il 2 e uno sopra il re."},
              {"Jolly e pinelle",
               "Il jolly e il 2 (la pinella) possono prendere il posto di qualsiasi carta, ma "
               "ogni combinazione ne tiene al massimo uno. Un 2 dello stesso seme della scala, "
               "al suo posto accanto all'asso o al 3, è una carta normale."},
              {"Il burraco",
               "Una combinazione di almeno 7 carte è un burraco. Pulito: senza matta, 200 punti. "
               "Semipulito: 8 carte o più con la matta in fondo alla scala, 150 punti. Sporco: "
               "con la matta, 100 punti. Nel Reale un burraco pulito di 13 carte vale 500 punti "
               "e uno di 14 carte 1000; il semipulito non dà premio."},
              {"Il pozzetto",
               "Chi resta senza carte prende il pozzetto della sua parte, una volta per "
               "smazzata. Se resta senza carte calando, lo prende al volo e continua a giocare; "
               "se resta senza carte con lo scarto, lo prende e il turno passa."},
              {"La chiusura",
               "Dopo il pozzetto non si può restare senza carte calando, né tenere in mano solo "
               "una matta; si può restare con una sola carta soltanto se la propria parte ha un "
               "burraco (nel Reale un burraco pulito). Si chiude scartando quell'ultima carta."},
              {"Il punteggio",
               "Carte calate: dal 3 al 7 5 punti, dall'8 al re 10, asso 15, pinella 20, jolly "
               "30, più i premi dei burraco. Chi chiude guadagna 100 punti. L'altra parte perde "
               "i punti delle carte che ha in mano e altri 100 se non ha preso il pozzetto. Se "
               "il tallone finisce, la smazzata termina senza chiusura: contano i punti sul "
               "tavolo e i 100 punti tolti a chi non ha preso il pozzetto."}}),
         .en = testo_a_capitoli(
             {{"Players and aim",
               "Two play, or four in partnerships: South and North against East and West, each "
               "facing their partner. A match lasts several hands: it is won by the side that, "
               "at the end of a hand, has more points than the other and has reached the target "
               "score (505 or 1005, chosen before playing). With equal points another hand is "
               "played."},
              {"The cards",
               "Classic: two 52-card decks with two jokers each, 108 cards in all. Reale: two "
               "decks without jokers, 104 cards. Each player gets 11 cards; two pots of 11 cards "
               "lie face down aside, one card is turned up on the discard pile and the rest make "
               "the stock."},
              {"Your turn",
               "Draw the top card of the stock or take the whole discard pile. Then you may lay "
               "new melds and add cards to your side's melds. The turn ends when you discard a "
               "card."},
              {"Melds",
               "A new meld has at least 3 cards. A run is consecutive cards of one suit; the ace "
               "goes below the 2 or above the king. A set is cards of the same value. In Reale "
               "no sets are laid, and a run may hold both aces of its suit, one below the 2 and "
               "one above the king."},
              {"Jokers and wild 2s",
               "A joker or a 2 (the pinella) can stand for any card, but a meld holds at most "
               "one of them. A 2 of the run's own suit, in its place next to the ace or the 3, "
               "is an ordinary card."},
              {"The burraco",
               "A meld of 7 or more cards is a burraco. Clean: no wild card, 200 points. "
               "Semi-clean: 8 or more cards with the wild card at the end of the run, 150 "
               "points. Dirty: with a wild card, 100 points. In Reale a clean burraco of 13 "
               "cards is worth 500 points and one of 14 cards 1000; a semi-clean one earns no "
               "bonus."},
              {"The pot",
               "A player who runs out of cards takes the side's pot, once a hand. Out of cards "
               "by melding, you take it on the fly and go on playing; out of cards by "
               "discarding, you take it and the turn passes."},
              {"Closing",
               "Once your side has its pot you may not run out of cards by melding, nor keep "
               "only a wild card in hand; you may keep a single card only when your side has a "
               "burraco (a clean one in Reale). Discarding that last card closes the hand."},
              {"Scoring",
               "Cards laid: 3 to 7 score 5, 8 to king 10, ace 15, a 2 20, joker 30, plus the "
               "burraco bonuses. The side that closes earns 100 points. The other side loses the "
               "points of the cards in its hand, and 100 more if it never took its pot. If the "
               "stock runs out the hand ends with no close: the table points count, and 100 "
               "points come off a side that never took its pot."}}),
         .es = testo_a_capitoli(
             {{"Jugadores y objetivo",
               "Juegan 2, o 4 en parejas: Sur y Norte contra Este y Oeste, con el compañero "
               "sentado enfrente. Una partida dura varias manos: gana el bando que, al final de "
               "una mano, tiene más puntos que el otro y ha alcanzado la puntuación objetivo "
               "(505 o 1005, elegida antes de jugar). Con los puntos empatados se juega otra "
               "mano."},
              {"Las cartas",
               "Clásico: dos barajas de 52 cartas con dos comodines cada una, 108 cartas en "
               "total. Reale: dos barajas sin comodines, 104 cartas. Cada jugador recibe 11 "
               "cartas; dos muertos de 11 cartas quedan boca abajo aparte, una carta se pone "
               "boca arriba en el descarte y las demás forman el mazo."},
              {"El turno",
               "Robas la primera "
               "carta del mazo o recoges todo el descarte. Después puedes bajar combinaciones "
               "nuevas y añadir cartas a las de tu bando. El turno termina al descartar una "
               "carta."},
              {"Las combinaciones",
               "Una combinación nueva tiene al menos 3 cartas. La escalera son cartas "
               "consecutivas del mismo palo; el as va debajo del 2 o encima del rey. El trío son "
               "cartas del mismo valor. En el Reale no se bajan tríos, y una escalera puede "
               "llevar los dos ases de su palo, uno debajo del 2 y otro encima del rey."},
              {"Comodines y doses",
               "El comodín y el 2 (la pinella) pueden ocupar el lugar de cualquier carta, pero "
               "cada combinación lleva uno como máximo. Un 2 del palo de la escalera, en su "
               "sitio junto al as o al 3, es una carta normal."},
              {"El burraco",
               "Una combinación de 7 cartas o más es un burraco. Limpio: sin comodín, 200 "
               "puntos. Semilimpio: 8 cartas o más con el comodín al final de la escalera, 150 "
               "puntos. Sucio: con comodín, 100 puntos. En el Reale un burraco limpio de 13 "
               "cartas vale 500 puntos y uno de 14 cartas 1000; el semilimpio no da premio."},
              {"El muerto",
               "Quien se queda sin cartas toma el muerto de su bando, una vez por mano. Si se "
               "queda sin cartas al bajar, lo toma al vuelo y sigue jugando; si se queda sin "
               "cartas al descartar, lo toma y pasa el turno."},
              {"El cierre",
               "Con el muerto tomado no puedes quedarte sin cartas al bajar, ni quedarte solo "
               "con un comodín en la mano; puedes quedarte con una sola carta solo si tu bando "
               "tiene un burraco (en el Reale, uno limpio). Se cierra descartando esa última "
               "carta."},
              {"La puntuación",
               "Cartas bajadas: del 3 al 7 valen 5, del 8 al rey 10, el as 15, el 2 20, el "
               "comodín 30, más los premios de los burracos. El bando que cierra gana 100 "
               "puntos. El otro pierde los puntos de las cartas que tiene en la mano, y 100 más "
               "si no tomó su muerto. Si se acaba el mazo la mano termina sin cierre: cuentan "
               "los puntos de la mesa y se quitan 100 puntos al bando que no tomó su muerto."}}),
         .pt = testo_a_capitoli(
             {{"Jogadores e objetivo",
               "Jogam 2, ou 4 em duplas: Sul e Norte contra Leste e Oeste, com o parceiro "
               "sentado à frente. Uma partida dura várias mãos: vence a dupla que, no fim de uma "
               "mão, tem mais pontos que a outra e atingiu a pontuação objetivo (505 ou 1005, "
               "escolhida antes de jogar). Com pontos iguais joga-se outra mão."},
              {"As cartas",
               "Clássico: dois baralhos de 52 cartas com dois curingas cada, 108 cartas ao todo. "
               "Reale: dois baralhos sem curingas, 104 cartas. Cada jogador recebe 11 cartas; "
               "dois mortos de 11 cartas ficam virados para baixo à parte, uma carta é virada no "
               "lixo e as restantes formam o monte."},
              {"A sua vez",
               "Compre a primeira carta do monte "
               "ou pegue todo o lixo. Depois pode baixar novos jogos e juntar cartas aos jogos "
               "da sua dupla. A vez termina quando descarta uma carta."},
              {"Os jogos",
               "Um jogo novo tem pelo menos 3 cartas. A sequência é feita de cartas seguidas do "
               "mesmo naipe; o ás fica abaixo do 2 ou acima do rei. A trinca é feita de cartas "
               "do mesmo valor. No Reale não se baixam trincas, e uma sequência pode ter os dois "
               "ases do seu naipe, um abaixo do 2 e outro acima do rei."},
              {"Curingas e dois",
               "O curinga e o 2 (a pinella) podem ocupar o lugar de qualquer carta, mas cada "
               "jogo tem no máximo um. Um 2 do naipe da sequência, no seu lugar ao lado do ás ou "
               "do 3, é uma carta normal."},
              {"O burraco",
               "Um jogo de 7 cartas ou mais é um burraco. Limpo: sem curinga, 200 pontos. "
               "Semilimpo: 8 cartas ou mais com o curinga no fim da sequência, 150 pontos. Sujo: "
               "com curinga, 100 pontos. No Reale um burraco limpo de 13 cartas vale 500 pontos "
               "e um de 14 cartas 1000; o semilimpo não dá prémio."},
              {"O morto",
               "Quem fica sem cartas pega o morto da sua dupla, uma vez por mão. Se fica sem "
               "cartas ao baixar, pega-o na hora e continua a jogar; se fica sem cartas ao "
               "descartar, pega-o e a vez passa."},
              {"A batida",
               "Com o morto já pego não pode ficar sem cartas ao baixar, nem ficar só com um "
               "curinga na mão; pode ficar com uma só carta apenas se a sua dupla tiver um "
               "burraco (no Reale, um limpo). Bate-se descartando essa última carta."},
              {"A pontuação",
               "Cartas baixadas: do 3 ao 7 valem 5, do 8 ao rei 10, o ás 15, o 2 20, o curinga "
               "30, mais os prémios dos burracos. A dupla que bate ganha 100 pontos. A outra "
               "perde os pontos das cartas que tem na mão, e mais 100 se não pegou o seu morto. "
               "Se o monte acabar a mão termina sem batida: contam os pontos da mesa e tiram-se "
               "100 pontos à dupla que não pegou o seu morto."}})});

    // Each language has the same three chapters: what stays on the computer, what goes to the game
    // server, and the absence of adverts and tracking. These are statements to the player about
    // the program's behaviour. Whoever changes what is stored or sent, or replaces the local
    // advertising, notification or review services, has to change this notice too, in all four
    // languages. The first chapter says that nothing leaves the computer unless it is named here,
    // so a new kind of data sent out makes the notice untrue until it is added.
    l.add_phrase(
        "privacy_testo",
        {.it = testo_a_capitoli(
             {{"Sul computer",
               "Il gioco tiene nella sua cartella dei dati le impostazioni (lingua, suoni, "
               "punteggi, il tuo profilo) e un file di log, e mette nella cartella della cache "
               "solo ciò che scegli di condividere. Nulla esce dal computer se non lo indichiamo "
               "qui."},
              {"Al server di gioco",
               "Per giocare online il gioco invia al server di gioco configurato il tuo codice "
               "giocatore e la sua chiave segreta, e soltanto a quel server. Quando ti registri "
               "gli invia anche il nome e la foto del profilo, che gli altri giocatori vedono. "
               "Le partite online, i punteggi, gli inviti e gli amici passano da quel "
               "server."},
              {"Niente pubblicità né tracciamento",
               "Questa versione non mostra pubblicità, "
               "non ti traccia e non manda dati ad altri: i servizi di pubblicità, notifiche e "
               "recensioni sono sostituti locali che non si collegano a nessuno."}}),
         .en = testo_a_capitoli(
             {{"On this computer",
               "The game keeps its settings (language, sounds, scores, your profile) and a log "
               "file in its data folder, and puts in its cache folder only what you choose to "
               "share. Nothing leaves the computer unless it is said here."},
              {"To the game server",
               "To play online the game sends your player id and its secret to the configured "
               "game server, and to that server only. When you register it also sends your "
               "profile name and photo, which other players see. Online matches, scores, "
               "invitations and friends go through that server."},
              {"No advertising, no tracking",
               "This "
               "version shows no adverts, does not track you and sends nothing to anyone else: "
               "the advertising, notification and review services are local stand-ins that "
               "connect to no one."}}),
         .es = testo_a_capitoli(
             {{"En este ordenador",
               "El juego guarda en su carpeta de datos los ajustes (idioma, sonidos, "
               "puntuaciones, tu perfil) y un archivo de registro, y pone en su carpeta de caché "
               "solo lo que eliges compartir. Nada sale del ordenador si no se dice aquí."},
              {"Al servidor de juego",
               "Para jugar en línea el juego envía tu código de jugador y su clave secreta al "
               "servidor de juego configurado, y solo a ese servidor. Cuando te registras le "
               "envía también el nombre y la foto de tu perfil, que ven los demás jugadores. Las "
               "partidas en línea, las puntuaciones, las invitaciones y los amigos pasan por ese "
               "servidor."},
              {"Sin publicidad ni seguimiento",
               "Esta versión no muestra publicidad, no "
               "te sigue y no envía datos a nadie más: los servicios de publicidad, "
               "notificaciones y reseñas son sustitutos locales que no se conectan con nadie."}}),
         .pt = testo_a_capitoli(
             {{"Neste computador",
               "O jogo guarda na sua pasta de dados as definições (idioma, sons, pontuações, o "
               "seu perfil) e um ficheiro de registo, e põe na sua pasta de cache apenas o que "
               "escolhe partilhar. Nada sai do computador se não for dito aqui."},
              {"Para o servidor de jogo",
               "Para jogar online o jogo envia o seu código de jogador e a sua chave secreta ao "
               "servidor de jogo configurado, e só a esse servidor. Quando se regista envia "
               "também o nome e a foto do seu perfil, que os outros jogadores veem. As partidas "
               "online, as pontuações, os convites e os amigos passam por esse servidor."},
              {"Sem publicidade nem rastreamento",
               "Esta versão não mostra publicidade, não o rastreia e "
               "não envia dados a mais ninguém: os serviços de publicidade, notificações e "
               "avaliações são substitutos locais que não se ligam a ninguém."}})});
}

}  // namespace menu
