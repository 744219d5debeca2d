// The opponent poll of a 2-player match: one replayed step per tick, the
// chat line in nord's bubble, the ends of the match it reads, and replies the
// table cannot follow.
#include "platform/localisation.h"
#include "tests/online/tavolo_online.h"

namespace online_test {
namespace {

// Each test sets the standing reply of the poll, lets tick wait for the next question and checks
// what the table made of the answer. A reply stays in force until it is replaced, so later ticks
// read it again: what was already replayed must not happen twice, and what was left over gets its
// turn. The table remembers the last meld string and the last chat line for this. Seat 3 is nord
// and seat 1 the local player.
constexpr const char* poll = "controlla_gioco_avversario.php";

// An empty field keeps its place between the separators: risposta("", "0*", "", "1") gives
// "#0*##1#4", which is a draw with no melds, no chat line and no discard.
std::string risposta(const std::string& giocate, const std::string& chat, const std::string& scarto,
                     const std::string& pesca, int turno = 4) {
    return giocate + "#" + chat + "#" + scarto + "#" + pesca + "#" + std::to_string(turno);
}

class PollDue : public TavoloOnline {
  protected:
    // Nord moves first; the local player sits at table position 2.
    GameManager& nord_di_mano() {
        // Set before the match starts, because with nord to move the poll begins without any
        // action by the test.
        server.rispondi_sempre(poll, "");
        GameManager& g = avvia({.posizione = 2, .giocatore_attivo = 3});
        fine_distribuzione();
        return g;
    }
    SceneObject& nord() { return gm().scena.carte_mano_nord_tavolo; }
    std::size_t poll_inviati() { return server.posts(poll).size(); }
    // Ticks until the poll has asked `n` more times and its replies are in.
    void tick(int n = 1) {
        const std::size_t fino = poll_inviati() + static_cast<std::size_t>(n);
        // Allows a little over 3 seconds for each question plus one to spare: 4.2 for one tick,
        // 7.4 for two.
        ASSERT_TRUE(fino_a([&] { return poll_inviati() >= fino; }, 3.2 * n + 1));
        // Time for the reply to arrive and its cards to move, yet about half the distance between
        // two questions, so the next one has not gone out when the caller checks.
        avanza(1.5);
    }
    std::vector<SceneObject*> fumetti_nord() {
        std::vector<SceneObject*> f;
        for (const auto& c : gm().scena.fumetto_nord_prefab_frame.children()) f.push_back(c.get());
        return f;
    }
};

TEST_F(PollDue, DrawMeldsAndDiscardAreReplayedOneStepPerTickAndTheDiscardPassesTheTurn) {
    GameManager& g = nord_di_mano();
    ASSERT_EQ(nord().child_count(), 11u);
    // The last child of the stock is its top card; the name is taken now because the draw moves
    // the card into nord's hand.
    const std::string pescata =
        g.scena.deck_tavolo.child(g.scena.deck_tavolo.child_count() - 1)->name();
    const std::size_t stock = g.scena.deck_tavolo.child_count();
    const std::vector<std::string> mano = nomi(nord());
    // The cards are named out of hand order and include the drawn one, so the replay has to find
    // each by name and keep the order of the string.
    const std::string giocate = mano[2] + "," + mano[0] + "," + pescata + ",;";

    // Nord's hand goes from 11 cards to 12 with this draw, to 9 with the meld of three and to 8
    // with the discard.
    server.rispondi_sempre(poll, risposta("", "0*", "", "1"));
    tick();
    EXPECT_EQ(nord().child_count(), 12u);
    EXPECT_EQ(nord().child(11)->name(), pescata);
    EXPECT_EQ(g.scena.deck_tavolo.child_count(), stock - 1);
    EXPECT_EQ(g.scena.giocate_est_ovest.child_count(), 0u);

    // Melds and discard in one reply: the melds first, the discard a tick later.
    server.rispondi_sempre(poll, risposta(giocate, "0*", mano[5], "1"));
    tick();
    ASSERT_EQ(g.scena.giocate_est_ovest.child_count(), 1u);
    EXPECT_EQ(nomi(*g.scena.giocate_est_ovest.child(0)),
              (std::vector<std::string>{mano[2], mano[0], pescata}));
    EXPECT_EQ(nord().child_count(), 9u);
    EXPECT_EQ(g.scena.nr_carte_avversario.text(), "9");
    EXPECT_EQ(g.in_corso.liste_precedente, giocate);
    EXPECT_EQ(GameManager::giocatore_attivo, 3);
    const std::size_t pila = g.scena.carte_in_terra_tavolo.child_count();

    // The reply is unchanged: its melds match liste_precedente by now, so this tick goes on to the
    // discard.
    tick();
    EXPECT_EQ(g.scena.carte_in_terra_tavolo.child_count(), pila + 1);
    EXPECT_EQ(g.scena.carte_in_terra_tavolo.child(pila)->name(), mano[5]);
    EXPECT_EQ(nord().child_count(), 8u);
    EXPECT_EQ(GameManager::giocatore_attivo, 1);
    EXPECT_FALSE(g.is_scheduled("controlla_carte_avversario"));
    // No poll while the local player moves.
    const std::size_t chiesti = poll_inviati();
    // Ten seconds would hold three questions if the poll were still running.
    avanza(10);
    EXPECT_EQ(poll_inviati(), chiesti);
}

// This device learns of nord's moves a poll late: each replayed move counts
// nord's turn afresh, and only a nord that stops moving runs out of time.
TEST_F(PollDue, ARemoteSeatThatMovesIsNotTakenForGoneButOneThatStopsIs) {
    nord_di_mano();
    // Most of nord's time is used up before the move, so the ten seconds after it pass only if the
    // replay restarted the count.
    avanza(18);
    server.rispondi_sempre(poll, risposta("", "0*", "", "1"));
    tick();
    avanza(10);
    EXPECT_FALSE(GameManager::is_gameover);
    const double da = engine.clock().time();
    ASSERT_TRUE(fino_a([] { return GameManager::is_gameover; }, 30));
    // With the ten seconds already run, this puts the end of the match more than 22 seconds after
    // the replayed move.
    EXPECT_GT(engine.clock().time() - da, 12);
    rete();
    EXPECT_EQ(azioni_riportate(), (std::vector<std::string>{"2", "5"}));
}

TEST_F(PollDue, ATickAsksNothingWhileTheLastQuestionWaitsForItsReply) {
    GameManager& g = nord_di_mano();
    rete();
    const std::size_t prima = poll_inviati();
    server.trattieni(poll, true);
    avanza(10);
    // Three ticks fit into the ten seconds, but only the first finds no question pending and asks.
    EXPECT_EQ(poll_inviati(), prima + 1);
    EXPECT_TRUE(g.is_scheduled("controlla_carte_avversario"));
    server.trattieni(poll, false);
    ASSERT_TRUE(fino_a([&] { return !g.partita_online.poll_in_attesa; }, 1));
    // With the reply in, the next tick asks again.
    EXPECT_TRUE(fino_a([&] { return poll_inviati() == prima + 2; }, 3.1));
    for (const auto& p : server.posts(poll))
        EXPECT_EQ(p.nomi(),
                  (std::vector<std::string>{"password_game", "myid", "numero_giocatori"}));
}

TEST_F(PollDue, TheOpponentLeavingOrTimingOutEndsTheMatchWithItsReports) {
    struct Caso {
        const char* nome;
        std::string risposta;
        std::vector<std::string> azioni;
    };
    // Leaving is the bare word as the whole reply, while the timeout comes in the meld field of an
    // otherwise normal one. Both show the same warning but report different actions.
    const Caso casi[] = {
        {"abbandono", "abbandono", {"2"}},
        {"timeout", risposta("timeout", "0*", "", ""), {"4"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        GameManager& g = nord_di_mano();
        const std::string messaggio = g.frase("avversario_abbandonato_gioco");
        // This is static and survives from one case to the next, so it is cleared to prove that
        // each ending sets it.
        NetworkManager::openscorepanel = 0;
        server.rispondi_sempre(poll, c.risposta);
        tick();
        EXPECT_TRUE(g.scena.panel_warning.active_self());
        EXPECT_EQ(avviso(), messaggio);
        EXPECT_FALSE(g.scena.faccia_triste.active_self());
        ASSERT_TRUE(fino_a([&] { return engine.scene().name() == "menu_scene"; }, 3));
        EXPECT_EQ(NetworkManager::openscorepanel, 1);
        rete();
        EXPECT_EQ(azioni_riportate(), c.azioni);
        TearDown();
    }
}

TEST_F(PollDue, RepliesTheTableCannotFollowMoveNothingAndEndTheMatchIfTheyLast) {
    // The fields are functions because a card's name can be read only after this case's match has
    // dealt the hands.
    struct Caso {
        const char* nome;
        std::function<std::string(PollDue&)> giocate;
        std::function<std::string(PollDue&)> scarto;
    };
    // A full card name has three parts, as in 05_cuori_rosso, so "05_cuori" and "07_cuori" match
    // no card. The middle case names a real card, but one held by the local player.
    const Caso casi[] = {
        {"a meld code that names no card",
         [](PollDue&) { return std::string("05_cuori,04_cuori_rosso,;"); },
         [](PollDue&) { return std::string(); }},
        {"a discard missing from nord's hand", [](PollDue&) { return std::string(); },
         [](PollDue& t) { return t.gm().scena.carte_mano_giocatore_tavolo.child(0)->name(); }},
        {"a discard that is no card", [](PollDue&) { return std::string(); },
         [](PollDue&) { return std::string("07_cuori"); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        GameManager& g = nord_di_mano();
        server.rispondi_sempre(poll, risposta("", "0*", "", "1"));
        tick();
        // Nord's draw is already replayed, so only the bad meld or discard can stop the next
        // reply.
        ASSERT_TRUE(g.in_corso.carta_pescata_da_nord);
        const std::size_t in_mano = nord().child_count();
        server.rispondi_sempre(poll, risposta(c.giocate(*this), "0*", c.scarto(*this), "1"));
        tick();
        EXPECT_EQ(nord().child_count(), in_mano);
        // The poll must not stay blocked after a reply it gave up on, or no later one could put
        // the table right.
        EXPECT_FALSE(g.in_corso.controlla_carte_avversario4_bloccato);
        EXPECT_TRUE(g.is_scheduled("controlla_carte_avversario"));
        EXPECT_FALSE(GameManager::is_gameover);
        // One such reply is tolerated; two more, three in all, end the match as out of step.
        tick(2);
        EXPECT_TRUE(GameManager::is_gameover);
        EXPECT_EQ(avviso(), g.frase("partita_fuori_sincrono"));
        EXPECT_FALSE(g.is_scheduled("controlla_carte_avversario"));
        rete();
        EXPECT_EQ(azioni_riportate(), (std::vector<std::string>{"2", "7"}));
        EXPECT_TRUE(fino_a([&] { return engine.scene().name() == "menu_scene"; }, 3));
        TearDown();
    }
}

TEST_F(PollDue, AMeldStringWithFewerMeldsThanTheTableIsNotReplayed) {
    GameManager& g = nord_di_mano();
    server.rispondi_sempre(poll, risposta("", "0*", "", "1"));
    tick();
    const std::vector<std::string> mano = nomi(nord());
    // Six of nord's twelve cards form two melds of three, so the next string, with only the first
    // meld, is shorter than the table.
    const std::string due = mano[0] + "," + mano[1] + "," + mano[2] + ",;" + mano[3] + "," +
                            mano[4] + "," + mano[5] + ",;";
    server.rispondi_sempre(poll, risposta(due, "0*", "", "1"));
    tick();
    ASSERT_EQ(g.scena.giocate_est_ovest.child_count(), 2u);
    server.rispondi_sempre(poll,
                           risposta(mano[0] + "," + mano[1] + "," + mano[2] + ",;", "0*", "", "1"));
    tick();
    EXPECT_EQ(g.scena.giocate_est_ovest.child_count(), 2u);
    // The longer string stays the remembered one, and the short reply counts as one the table
    // cannot follow.
    EXPECT_EQ(g.in_corso.liste_precedente, due);
    EXPECT_FALSE(g.in_corso.controlla_carte_avversario4_bloccato);
    EXPECT_EQ(g.partita_online.repliche_non_seguibili, 1);
}

TEST_F(PollDue, NordsChatLineShowsOnceAsPlainTextWithItsEmoji) {
    GameManager& g = nord_di_mano();
    // The number before '*' belongs to the field and is not shown. The sprite tag becomes an
    // emoji, while the bold tag stays visible as typed.
    server.rispondi_sempre(poll, risposta("", "1*ciao <sprite=2> <b>io</b>", "", ""));
    tick();
    ASSERT_EQ(fumetti_nord().size(), 1u);
    const auto* t = fumetti_nord()[0]->child(0)->get_component<platform::Text>();
    std::string visibile;
    // A run without an emoji has a negative sprite, so -1 means that none was found.
    int emoji = -1;
    for (const auto& r : t->runs()) {
        visibile += r.text;
        if (r.sprite >= 0) emoji = r.sprite;
        EXPECT_FALSE(r.bold);
    }
    // Two blanks remain after "ciao", one from each side of the sprite tag, which adds no text
    // itself.
    EXPECT_EQ(visibile, "ciao  <b>io</b>");
    EXPECT_EQ(emoji, 2);
    EXPECT_NE(t->sprites, nullptr);
    avanza(4.5);  // the bubble goes
    ASSERT_TRUE(fumetti_nord().empty());

    // The same field again, then a new field with the same line: nothing.
    tick();
    // Only the number differs; the text equals the remembered line, so no second bubble appears.
    server.rispondi_sempre(poll, risposta("", "2*ciao <sprite=2> <b>io</b>", "", ""));
    tick();
    EXPECT_TRUE(fumetti_nord().empty());
    server.rispondi_sempre(poll, risposta("", "3*di nuovo", "", ""));
    tick();
    ASSERT_EQ(fumetti_nord().size(), 1u);
    EXPECT_EQ(g.partita_online.messaggio_nord_previous, "di nuovo");

    // The word of a leaving player, typed as chat, is a line like any other:
    // no leaving warning, the match goes on.
    server.rispondi_sempre(poll, risposta("", "4*abbandonogioco", "", ""));
    tick();
    EXPECT_EQ(g.partita_online.messaggio_nord_previous, "abbandonogioco");
    // The bubble of the line before has gone by now, so the single one left belongs to this line.
    ASSERT_EQ(fumetti_nord().size(), 1u);
    EXPECT_NE(avviso(), g.frase("avversario_abbandonato_gioco"));
    EXPECT_EQ(engine.scene().name(), "level1");
}

}  // namespace
}  // namespace online_test
