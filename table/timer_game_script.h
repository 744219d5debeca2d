#pragma once
// The turn timer on the table's `timer` object. Its statics outlive the
// scene: the match launch writes the turn time into max_time.
#include <string>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/object.h"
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

    // The countdown's switches, used by the deal and the turns.
    void restartTime();
    void restartTime(int tempo);
    void stopTime();
};
