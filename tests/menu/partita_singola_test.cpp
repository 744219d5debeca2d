// The single-player launch: the hand-over fields, the deck with the
// computer's two, the lobby's choices, the computer opponent's name and
// ranking points, and the way back to the menu at the match end.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "common/mazzo.h"
#include "lobby/scelte_lobby.h"
#include "menu/nomi_avversari.h"
#include "platform/push.h"
#include "platform/random.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"
#include "tests/menu/menu_fixture.h"

namespace menu_test {
namespace {

// Starts matches from the loaded menu and reads the results from static fields, which outlive the
// change from the menu scene to the table.
class PartitaSingola : public MenuTest {
  protected:
    // The flag goes in before the load, so the scene starts on the main menu, and 0.6 seconds pass
    // before a test taps a button.
    NetworkManager& menu_pronto() {
        introduzione_vista();
        NetworkManager& m = carica_menu();
        engine.step_seconds(0.6);
        return m;
    }
    // The menu again, as after a match, with its start step done.
    NetworkManager& di_nuovo() {
        carica_menu();
        engine.step();
        // The manager is asked for again here: a reference taken before the load belongs to the
        // earlier scene, so a test goes on with this one.
        return *NetworkManager::instance;
    }
    static std::vector<std::string> mazzo() {
        return common::dividi_deck_string(GameManager::deck_string);
    }
};

TEST_F(PartitaSingola, TheButtonHandsTheMatchOverAndLoadsTheTable) {
    NetworkManager& m = menu_pronto();
    // Set on the menu's manager before the tap; the launch has to carry it to the table's static
    // timer field, checked below.
    m.max_time = 20;
    // Fields this launch does not write keep the previous match's values.
    GameManager::posizione_al_tavolo = 3;
    GameManager::enemy_user_id = "1234";
    GameManager::playername = "Giocatore";
    GameManager::autoreorder = false;
    // A value the launch must replace: 3 here has to read 1 afterwards, unlike the seat above,
    // which keeps its 3.
    GameManager::giocatore_attivo = 3;
    platform::random::seed(42);
    tocca("Single_player_btn");

    // tocca steps the engine after the tap, so the table is already the current scene here.
    EXPECT_EQ(engine.scene().name(), "level1");
    EXPECT_EQ(GameManager::posizione_al_tavolo, 3);
    EXPECT_EQ(GameManager::enemy_user_id, "1234");
    EXPECT_EQ(GameManager::playername, "Giocatore");
    EXPECT_FALSE(GameManager::autoreorder);
    EXPECT_EQ(timer_game_script::max_time, 20);
    EXPECT_TRUE(GameManager::UseHScore);
    EXPECT_EQ(GameManager::numero_di_giocatori_totali, 2);
    EXPECT_TRUE(GameManager::contro_computer);
    EXPECT_EQ(GameManager::giocatore_attivo, 1);
    EXPECT_EQ(GameManager::punteggio_finale_obbiettivo, 505);
    EXPECT_EQ(GameManager::password_game, "sfida_bot");
    EXPECT_FALSE(GameManager::burracoreale);
    EXPECT_TRUE(platform::push::in_app_messages_paused());
    // The points are kept as text; std::stoi throws on text that does not start with a number,
    // which fails the test too.
    const int punti = std::stoi(GameManager::player2_punti_classifica);
    EXPECT_GE(punti, 33);
    EXPECT_LE(punti, 822);
    EXPECT_TRUE(common::e_permutazione_del_mazzo(mazzo(), false));
}

// Builds the expected deck by hand from the same seed and the same Shuffle, then moves one card,
// and compares card by card.
TEST_F(PartitaSingola, TheDeckIsTheShuffleWithItsLastTwoFifteenthFromTheEnd) {
    menu_pronto();
    for (const std::uint64_t seme : {1u, 2u, 3u, 77u}) {
        SCOPED_TRACE(seme);
        // A given name draws nothing, so the deck is the seed's first shuffle.
        platform::random::seed(seme);
        NetworkManager::instance->singlePlayer("Ugo1955");
        // Taken before the seed is set again, so that nothing stands between the seed and the
        // Shuffle that has to repeat the launch's draws.
        std::vector<std::string> atteso = GameManager::GenerateDeck();
        platform::random::seed(seme);
        NetworkManager::Shuffle(atteso);
        std::size_t ultimo = 0;
        // No break at the first match: the scan runs to the end, so ultimo is left on the last
        // card whose text begins with "02".
        for (std::size_t i = 0; i < atteso.size(); ++i)
            if (atteso[i].rfind("02", 0) == 0) ultimo = i;
        // A copy, since erasing the card from the vector would leave a reference to it pointing at
        // something else.
        const std::string due = atteso[ultimo];
        atteso.erase(atteso.begin() + static_cast<std::ptrdiff_t>(ultimo));
        // With one card out, 107 remain, so end() - 14 is index 93. The card lands there with 14
        // behind it, the fifteenth from the end of 108.
        atteso.insert(atteso.end() - 14, due);

        const std::vector<std::string> d = mazzo();
        EXPECT_EQ(d, atteso);
        ASSERT_EQ(d.size(), 108u);
        EXPECT_EQ(d[93], due);
        // Guards against a launch that hands over the deck in its unshuffled order.
        EXPECT_NE(d, GameManager::GenerateDeck());
        di_nuovo();
    }
}

TEST_F(PartitaSingola, TheLobbysVariantAndTargetChooseTheDeckAndTheGoal) {
    struct Caso {
        int variante, obbiettivo;
        bool reale_prima;
        std::size_t carte;
        bool reale;
        int fine;
    };
    // Variant 2 turns burracoreale on and 1 turns it off, while 0 leaves what was there, as the
    // first and fourth rows show. The unknown variant 7 ends with the plain 108 cards, and the
    // targets 0 and -3 both give 505.
    const Caso casi[] = {
        {0, 0, false, 108, false, 505},  {2, 1005, false, 104, true, 1005},
        {1, 505, true, 108, false, 505}, {0, 0, true, 104, true, 505},
        {7, -3, false, 108, false, 505},
    };
    // At process start no seat, no choice, and the lobby not yet shown.
    EXPECT_EQ(multiplayerPanel_script::tavolo_scelto_passw, std::nullopt);
    // Read before the loop below writes these statics; SetUp has reset the process state, so
    // values from an earlier test do not show here.
    EXPECT_EQ(multiplayerPanel_script::posizione_scelta_al_tavolo, 0);
    EXPECT_EQ(multiplayerPanel_script::punteggio_obbiettivo, 0);
    EXPECT_EQ(multiplayerPanel_script::variante_gioco, 0);
    EXPECT_EQ(confirm_play_script::stanza_da_gioco, 1000);
    menu_pronto();
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.variante << " " << c.obbiettivo);
        multiplayerPanel_script::variante_gioco = c.variante;
        multiplayerPanel_script::punteggio_obbiettivo = c.obbiettivo;
        // Written before each launch because the flag is static: with variant 0 the previous row's
        // result would otherwise decide the deck.
        GameManager::burracoreale = c.reale_prima;
        NetworkManager::instance->singlePlayer("");
        EXPECT_EQ(GameManager::burracoreale, c.reale);
        EXPECT_EQ(GameManager::punteggio_finale_obbiettivo, c.fine);
        const std::vector<std::string> d = mazzo();
        ASSERT_EQ(d.size(), c.carte);
        EXPECT_TRUE(common::e_permutazione_del_mazzo(d, c.reale));
        // Fifteenth from the end in both sizes: index 93 of 108 cards, index 89 of 104.
        EXPECT_EQ(d[c.carte - 15].substr(0, 2), "02");
        di_nuovo();
    }
}

TEST_F(PartitaSingola, AGivenNameIsKeptAsItIsAndABlankOneGetsANickname) {
    NetworkManager& m = menu_pronto();
    // A marker: a given name must leave these points alone, while a computer opponent's nickname
    // brings new ones.
    GameManager::player2_punti_classifica = "777";
    // The blanks at both ends are there to show that the name is not trimmed.
    m.singlePlayer(" Ugo1955 ");
    EXPECT_EQ(GameManager::enemyname, " Ugo1955 ");
    EXPECT_EQ(GameManager::password_game, "bzbtq_anr_yuxgdh_hfppcs");
    EXPECT_EQ(GameManager::player2_punti_classifica, "777");

    // Blanks and a tab count as no name, so the launch picks a computer opponent just as it does
    // for an empty string.
    di_nuovo().singlePlayer(" \t ");
    EXPECT_EQ(GameManager::password_game, "sfida_bot");
    EXPECT_FALSE(GameManager::enemyname.empty());
    EXPECT_NE(GameManager::player2_punti_classifica, "777");
}

TEST_F(PartitaSingola, NicknamesCutTheNameAndAddANumberOrAreAHandle) {
    NetworkManager& m = menu_pronto();
    // A small fixture of names: 3, 5 and 18 letters.
    m.liste_nomi = {{"ada"}, {"bruna"}, {"beateannamargarete"}};
    // Letters, an optional separator and a number. The separator is a group of its own, which
    // reads as an empty string when it is absent.
    const std::regex forma(R"(([a-z]+)(-|_)?([0-9]+))");
    // Kinds of nickname met: 2 with a hyphen, 3 with an underscore, 4 a ready-made handle.
    std::set<int> forme;
    std::set<std::size_t> tagli;
    // Both start on the far side of the expected range, so the first draw replaces them.
    int punti_min = 1000, punti_max = 0;
    platform::random::seed(5);
    for (int i = 0; i < 3000; ++i) {
        m.scegliamo_avversario_computer();
        const std::string& n = GameManager::enemyname;
        EXPECT_EQ(GameManager::password_game, "sfida_bot");
        const int punti = std::stoi(GameManager::player2_punti_classifica);
        punti_min = std::min(punti_min, punti);
        punti_max = std::max(punti_max, punti);
        // Looked up before the pattern is tried, since a handle need not have the form of letters
        // and a number.
        if (std::find(m.array_bot.begin(), m.array_bot.end(), n) != m.array_bot.end()) {
            forme.insert(4);
            continue;
        }
        std::smatch s;
        ASSERT_TRUE(std::regex_match(n, s, forma)) << n;
        // Copied into strings, because the match holds only iterators into enemyname, which the
        // next draw overwrites.
        const std::string nome = s[1], separatore = s[2], numero = s[3];
        const int valore = std::stoi(numero);
        // Back from the number to text: "07" would return as "7" and differ.
        EXPECT_EQ(std::to_string(valore), numero) << n;  // no leading zeros
        EXPECT_LE(valore, 98) << n;
        if (!separatore.empty()) forme.insert(separatore == "-" ? 2 : 3);
        // The short names have one result each: "ada" stays whole and "bruna" loses its last
        // letter. What follows is for the long name.
        if (nome == "ada" || nome == "brun") continue;
        // rfind from position 0 asks whether the long name begins with this piece.
        ASSERT_EQ(std::string("beateannamargarete").rfind(nome, 0), 0u) << n;
        EXPECT_GE(nome.size(), 4u) << n;
        EXPECT_LE(nome.size(), 16u) << n;
        tagli.insert(nome.size());
    }
    EXPECT_EQ(forme, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(tagli.size(), 13u);  // every cut from 4 to 16 letters
    EXPECT_GE(punti_min, 33);
    EXPECT_LE(punti_max, 822);
    // The draws must also spread over the range: 3000 of them should come close to both 33 and
    // 822.
    EXPECT_LT(punti_min, 100);
    EXPECT_GT(punti_max, 750);
}

TEST(NomiAvversari, TheHandlesAndTheSevenFirstNameListsAreAsTheGameNeedsThem) {
    const auto& handle = nomi_avversari::handle();
    ASSERT_EQ(handle.size(), 25u);
    // A set drops duplicates, so an equal size means the handles differ from each other.
    EXPECT_EQ(std::set<std::string>(handle.begin(), handle.end()).size(), 25u);
    for (const std::string& h : handle) {
        EXPECT_GE(h.size(), 7u) << h;
        EXPECT_LE(h.size(), 13u) << h;
    }
    struct Lista {
        std::size_t nomi;
        const char* primo;
        const char* ultimo;
    };
    const Lista attese[] = {
        {442, "abaco", "almeris"},     {138, "barbarella", "biancamaria"},
        {142, "callista", "cellina"},  {159, "damaso", "dilia"},
        {162, "edmondo", "elpidio"},   {206, "fabrizo", "fenicola"},
        {144, "gabriele", "genuaria"},
    };
    const auto& liste = nomi_avversari::liste();
    ASSERT_EQ(liste.size(), 7u);
    std::size_t tutti = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const auto& l = liste[i];
        // Stops here on a wrong size, so front() and back() below are not called on an empty list.
        ASSERT_EQ(l.size(), attese[i].nomi);
        EXPECT_EQ(l.front(), attese[i].primo);
        EXPECT_EQ(l.back(), attese[i].ultimo);
        EXPECT_TRUE(std::is_sorted(l.begin(), l.end()));
        // Equal names are neighbours once the list is sorted, so comparing adjacent pairs finds
        // any duplicate.
        EXPECT_EQ(std::adjacent_find(l.begin(), l.end()), l.end());
        for (const std::string& n : l) {
            // The list's index gives the initial: 0 is 'a', 6 is 'g'.
            EXPECT_EQ(n[0], static_cast<char>('a' + i)) << n;
            EXPECT_GE(n.size(), 3u) << n;
            EXPECT_LE(n.size(), 18u) << n;
        }
        tutti += l.size();
    }
    EXPECT_EQ(tutti, 1393u);
}

TEST_F(PartitaSingola, TheScorePanelsWaysOutReturnToTheMenusScoreList) {
    for (const char* uscita : {"esci_punteggio_btn", "indietro_punteggio_btn"}) {
        SCOPED_TRACE(uscita);
        // Called by hand so that the second way out also starts from fresh process state; the test
        // framework runs it once per test, not once per pass.
        SetUp();
        menu_pronto();
        tocca("Single_player_btn");
        ASSERT_EQ(engine.scene().name(), "level1");
        // Lets the table take a step before its manager's score is changed.
        engine.step();
        GameManager& gm =
            *engine.scene().find_with_tag("GameController")->get_component<GameManager>();
        // 700 points from earlier hands are past the goal of 505, so counting this hand ends the
        // match.
        gm.punti_giocatore_sud_precedenti_smazzate = 700;
        gm.calcolo_punteggi_fine_carte();
        ASSERT_TRUE(GameManager::is_gameover);
        tocca(uscita);

        ASSERT_EQ(engine.scene().name(), "menu_scene");
        engine.step();
        // Taken from the newly loaded menu, after a step that lets it choose the panel to show.
        NetworkManager& m = *NetworkManager::instance;
        EXPECT_TRUE(m.scorepanel->active_self());
        EXPECT_FALSE(m.MainMenupanel->active_self());
        // The launch paused these messages; coming back has to lift the pause.
        EXPECT_FALSE(platform::push::in_app_messages_paused());
    }
}

}  // namespace
}  // namespace menu_test
