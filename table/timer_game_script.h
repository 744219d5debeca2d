#pragma once
// The turn timer on the table's `timer` object. Its statics outlive the
// scene: the match launch writes the turn time into max_time.
#include <string>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/text.h"

class timer_game_script : public platform::Component {
  public:
    static float timeLeft;
    static int max_time;  // seconds per turn

    float endTime = 0;
    bool keepTime = false;
    platform::Text* textMesh = nullptr;
    platform::SceneObject* gameController = nullptr;
    platform::SceneObject* panel_warning = nullptr;
    std::string ha_abbandonato;
    bool invoca_tick = true;
    platform::AudioSource* audiosource = nullptr;
    platform::AudioClipRef tik_clock;
    bool bloccato = false;

    // The countdown's switches, used by the deal, the turns and the end of
    // a hand. With a number the tick is armed again; without, it is left as
    // it is.
    void restartTime();
    void restartTime(int tempo);
    void stopTime();
    // One countdown step; runs every frame while keepTime is set.
    void updateTime();
    void suona_secondo();
    // 3 s after an abandonment: back to the menu.
    platform::Routine notifica_abbandono();

  protected:
    void on_start() override;
    void on_update() override;
    double next_update_due(double now) const override;

  private:
    void mostra_abbandono(const std::string& nome);
};
