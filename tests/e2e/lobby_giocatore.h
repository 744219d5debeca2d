#pragma once
// The lobby launch as a player makes it: the device runs the real menu scene,
// optionally saves and uploads a profile photo, opens the lobby, makes its
// room, target and variant choices and then follows a plan of taps, each
// step once the lobby's list shows the previous one done:
//
//   siedi:TABLE:K   tap the free seat K of TABLE (and wait to be shown there)
//   alza:TABLE      tap the own seat at TABLE (and wait to be shown gone)
//   vedi:TABLE:K    wait until seat K of TABLE shows a player's picture
//   caso            tap the random-opponent button
//   accetta         open the invitations and accept the first one received
//   sfida:ID        challenge the player ID from the confirmation panel
//   invito:K        wait for a challenge's push, go to the room it names
//                   and take the free seat K at the sender's table
//
// steps joined by ",". The lobby itself launches the match when the table
// fills; the device then writes the launch's line:
//
//   lobby tavolo=<match password> posizione=<table position> avversario=<id>
//         obiettivo=<target> variante=<1|2> carte=<deck size>
//         sedie=<id>:<what the seat showed>;...   (a picture as WxH, or
//         "sedia" for the chair, "anonimo" for the anonymous picture)
//   attesa          the random request waits (the invitations panel shows)
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/push.h"

namespace platform {
class Engine;
}

namespace e2e {

class lobby_giocatore {
  public:
    // `scelte` is "TARGET:VARIANT" or empty; `foto` the side of the photo to
    // upload first (0: none); `tempo_turno` the menu's turn time.
    lobby_giocatore(const std::string& piano, int posti, const std::string& scelte, int foto,
                    int tempo_turno);
    // The error of a plan that cannot be read, empty when it can.
    const std::string& errore() const { return errore_; }

    // Every frame while the menu scene is loaded.
    void frame(platform::Engine& engine);
    // Once per device, when the table scene has been loaded.
    std::string riga_lancio() const;
    // The random request waits: answered once.
    bool in_attesa();
    bool piano_finito() const { return passo_ >= passi_.size(); }

  private:
    struct passo {
        std::string verbo, tavolo;
        int sedia = 0;
    };
    bool passo_fatto(platform::Engine& engine);
    bool accetta(platform::Engine& engine);
    bool invito(platform::Engine& engine, int sedia);
    void descrivi_mio_tavolo(platform::Engine& engine);

    std::vector<passo> passi_;
    std::string errore_;
    int posti_ = 2;
    int obiettivo_ = 0, variante_ = 0;
    int foto_ = 0;
    int tempo_turno_ = 15;
    int fase_ = 0;
    double da_ = -1;
    std::size_t passo_ = 0;
    bool toccato_ = false;
    bool attesa_scritta_ = false;
    std::string sedie_;
    std::map<std::string, std::string> visto_;
    std::optional<platform::push::Notification> push_;
    bool ascolto_push_ = false;
};

}  // namespace e2e
