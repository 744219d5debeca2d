#pragma once
// A table with a whole deck, so that the deal and the first hand run as in a
// match while a test watches the messages, pictures or the dealer choice.
#include <string>
#include <vector>

#include "common/mazzo.h"
#include "tests/table/table_fixture.h"

namespace table_test {

class MessaggiTest : public TableTest {
  protected:
    // 2 players: against the computer unless the test says otherwise before.
    GameManager& tavolo(int giocatori = 2, std::vector<std::string> mazzo = {}) {
        if (mazzo.empty()) mazzo = common::GenerateDeck(false);
        GameManager::deck_string = common::unisci_deck_string(mazzo);
        if (giocatori == 2 && !contro_computer_impostato) GameManager::contro_computer = true;
        GameManager::password_game = GameManager::contro_computer ? "sfida_bot" : "tavolo_prova";
        return carica({1080, 1920}, giocatori);
    }
    void contro_computer(bool si) {
        GameManager::contro_computer = si;
        contro_computer_impostato = true;
    }

  private:
    bool contro_computer_impostato = false;
};

}  // namespace table_test
