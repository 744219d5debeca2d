#pragma once
// The table objects of the lobby list: a 2-seat table (tavolo_script) and a
// 4-seat table (tavolo4players_script). A tap on a seat takes it, gives it
// up, or shows who sits there; the table sends the seat requests to the game
// server, keeps the lobby's record of where the player sits, shows a short
// seat notice on the table and raises the lobby's seat events. Nothing is
// redrawn from a seat request's reply: the lobby's next list shows the
// server's state.
//
// Layout of a table object's children: 0 to 3 the seat buttons (a 2-seat
// table uses 0 and 1), each named with the seated player's id or its free
// name "sedia<k>", with a picture and two texts (0 the points, 1 the name);
// 4 the info panel; 5 the plate (0 the target text, 1 and 2 the variant
// texts).
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class Button;
class SceneObject;
class Text;
}  // namespace platform

class tavolo_base : public platform::Component {
  public:
    using SceneObject = platform::SceneObject;

    platform::Button* sedia1 = nullptr;
    platform::Button* sedia2 = nullptr;
    platform::Button* sedia3 = nullptr;
    platform::Button* sedia4 = nullptr;
    std::string server_path;
    std::optional<std::string> my_playerid;
    SceneObject* panel_info_player = nullptr;
    std::string sedia_presa, tavolo_preso;
    int numero_tavolo = 0;
    int punteggio_obbiettivo = 0;
    platform::Text* punteggio_val = nullptr;
    bool sono_seduto_a_qs_tavolo = false;
    int giocatori_presenti_a_qs_tavolo = 0;
    std::string giocatore1, giocatore2;
    int punteggio_finale_qs_tavolo = 0;

    // The seats of this kind of table: 2 or 4.
    virtual int posti() const = 0;

    // Every seat button's tap handler, with the button's object.
    void siede_al_tavolo(SceneObject& btn);
    // The seat request; a leave when `rimuovi` holds a seat position.
    platform::Routine siede_al_tavolo_cour(std::string table, std::string seat,
                                           std::optional<int> rimuovi = std::nullopt);
    platform::Routine notifica_seduta(std::string commento);
    // The error report of the table.
    platform::Routine SendEmail(std::string azione);

  protected:
    tavolo_base() = default;
    // A copy finds its own seats and panels again when it is created.
    tavolo_base(const tavolo_base&) = default;

    void on_created() override;
    void on_application_pause(bool paused) override;

    // The seated player's details, at a tap on another player's seat.
    virtual void mostra_dettagli(SceneObject& btn) = 0;
    // Fills the info panel with the seat's name, points and badge.
    void riempi_dettagli(SceneObject& btn);
    std::string script_sedute() const;

  private:
    platform::Button* sedia(int k) const;
};

class tavolo_script : public tavolo_base {
  public:
    tavolo_script() = default;
    tavolo_script(const tavolo_script&) = default;
    int posti() const override { return 2; }
    // The seated player's details for 2 s.
    platform::Routine abilita_pannello_info_giocatore(SceneObject& btn);

  protected:
    void mostra_dettagli(SceneObject& btn) override;
};

class tavolo4players_script : public tavolo_base {
  public:
    tavolo4players_script() = default;
    tavolo4players_script(const tavolo4players_script&) = default;
    int posti() const override { return 4; }

  protected:
    void on_created() override;
    void mostra_dettagli(SceneObject& btn) override;
};
