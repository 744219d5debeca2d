// A match against the computer: the hand-over fields, a shuffled deck made on
// this device and a name for the computer opponent, then the table scene.
#include <algorithm>
#include <cctype>

#include "common/mazzo.h"
#include "lobby/scelte_lobby.h"
#include "menu/network_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/push.h"
#include "platform/random.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"

namespace {

bool solo_spazi(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A uniform draw from min to max, both included.
int da_a(int min, int max) {
    return platform::random::range(min, max + 1);
}

}  // namespace

void NetworkManager::Shuffle(std::vector<std::string>& list) {
    list = common::mischia(std::move(list), platform::random::source());
}

void NetworkManager::scegliamo_avversario_computer() {
    std::string nome;
    if (!liste_nomi.empty()) {
        const auto& lista = liste_nomi[static_cast<std::size_t>(
            platform::random::range(0, static_cast<int>(liste_nomi.size())))];
        if (!lista.empty())
            nome = lista[static_cast<std::size_t>(
                platform::random::range(0, static_cast<int>(lista.size())))];
    }
    if (nome.size() > 4) {
        // From 4 characters to all but the last two; a 5-letter name keeps 4.
        const int k = platform::random::range(4, static_cast<int>(nome.size()) - 1);
        nome.resize(static_cast<std::size_t>(k));
    }
    std::string scelto;
    switch (platform::random::range(0, 5)) {
        case 0:
            scelto = nome + std::to_string(da_a(0, 98));
            break;
        case 1:
            scelto = nome + std::to_string(da_a(0, 8));
            break;
        case 2:
            scelto = nome + "-" + std::to_string(da_a(0, 98));
            break;
        case 3:
            scelto = nome + "_" + std::to_string(da_a(0, 98));
            break;
        default:
            scelto = array_bot.empty() ? nome
                                       : array_bot[static_cast<std::size_t>(platform::random::range(
                                             0, static_cast<int>(array_bot.size())))];
            break;
    }
    GameManager::enemyname = scelto;
    GameManager::password_game = "sfida_bot";
    const int a = da_a(1, 24);
    const int b = da_a(1, 54);
    GameManager::player2_punti_classifica = std::to_string(a * 32 + b);
}

void NetworkManager::singlePlayer(const std::string& bot_name) {
    timer_game_script::max_time = max_time;
    GameManager::UseHScore = UseScore;
    GameManager::numero_di_giocatori_totali = 2;
    GameManager::contro_computer = true;
    // Before the deck: the deck generator reads the variant.
    if (multiplayerPanel_script::variante_gioco == 1) GameManager::burracoreale = false;
    if (multiplayerPanel_script::variante_gioco == 2) GameManager::burracoreale = true;

    if (!solo_spazi(bot_name)) {
        GameManager::enemyname = bot_name;
        GameManager::password_game = "bzbtq_anr_yuxgdh_hfppcs";
    } else {
        scegliamo_avversario_computer();
    }

    std::vector<std::string> deck = GameManager::GenerateDeck();
    Shuffle(deck);
    // The last two of the shuffled order goes where the deal gives it to the
    // computer: 14 cards follow it.
    if (const auto due = common::ultimo_due(deck)) common::metti_al_computer(deck, *due);
    GameManager::deck_string = common::unisci_deck_string(deck);
    GameManager::punteggio_finale_obbiettivo = multiplayerPanel_script::punteggio_obbiettivo >= 1
                                                   ? multiplayerPanel_script::punteggio_obbiettivo
                                                   : 505;
    GameManager::giocatore_attivo = 1;

    platform::push::pause_in_app_messages(true);
    if (platform::Engine* e = platform::Engine::current()) {
        e->load_scene("level1");
    } else {
        platform::log::write("singlePlayer: no engine to load level1");
    }
}
