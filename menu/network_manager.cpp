#include "menu/network_manager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/mazzo.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/push.h"
#include "platform/random.h"
#include "platform/reset.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"

NetworkManager* NetworkManager::instance = nullptr;
int NetworkManager::openscorepanel = 0;

namespace {
[[maybe_unused]] const bool statics_iniziali = [] {
    platform::register_reset_hook("NetworkManager", [] { NetworkManager::openscorepanel = 0; });
    return true;
}();

bool solo_spazi(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

NetworkManager::NetworkManager()
    : array_bot{"Marco_77",    "LucaRossi3",  "GiuliaB92",   "Saverio-10",   "PaoloTheKing",
                "Anna_Maria8", "Fede2004",    "RobyBurraco", "Chiaretta_5",  "MattiaV19",
                "Tony_Napoli", "GigiB1960",   "ElenaStar7",  "Beppe-Torino", "SaraLuna22",
                "DaniloM4",    "Franci_88",   "Ugo1955",     "RiccardoDue2", "LauraP_31",
                "NicoMare9",   "Vale-Roma12", "Pietro1978",  "IreneBlu03",   "CarloTre333"} {}

void NetworkManager::Shuffle(std::vector<std::string>& list) {
    list = common::mischia(std::move(list), platform::random::source());
}

void NetworkManager::scegliamo_avversario_computer() {
    // Until the first-name lists arrive the computer always bears one of the
    // handles, which is one of the forms the full nickname rule can give.
    GameManager::enemyname = array_bot[static_cast<std::size_t>(
        platform::random::range(0, static_cast<int>(array_bot.size())))];
    GameManager::password_game = "sfida_bot";
    const int a = platform::random::range(1, 25);
    const int b = platform::random::range(1, 55);
    GameManager::player2_punti_classifica = std::to_string(a * 32 + b);
}

void NetworkManager::singlePlayer(const std::string& bot_name) {
    timer_game_script::max_time = max_time;
    GameManager::UseHScore = UseScore;
    GameManager::numero_di_giocatori_totali = 2;
    GameManager::contro_computer = true;
    // The variant comes from the lobby, which is not there yet: the flag
    // keeps its value (classic at process start).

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
    // The lobby's target is not there yet either.
    GameManager::punteggio_finale_obbiettivo = 505;
    GameManager::giocatore_attivo = 1;

    platform::push::pause_in_app_messages(true);
    if (platform::Engine* e = platform::Engine::current()) {
        e->load_scene("level1");
    } else {
        platform::log::write("singlePlayer: no engine to load level1");
    }
}
