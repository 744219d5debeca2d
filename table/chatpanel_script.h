#pragma once
// The table's chat panel: a line with emoji, sent by its button or Enter.
// Against the computer the trimmed line shows in the local player's bubble
// two seconds later and the panel closes; online the line goes to the game
// server (Sendmessage). "X" closes the panel; every showing starts empty.
#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class TextEntry;
}

class chatpanel_script : public platform::Component {
  public:
    // Characters an entry may hold at most for an emoji to be added (the
    // characters of the tags in it count).
    static constexpr std::size_t limite_emoji = 90;
    // Characters a line may have: what the game server keeps of one, so a
    // line is never cut there inside an emoji's tag.
    static constexpr std::size_t lunghezza_massima = 200;

    platform::TextEntry* inputfield_tmp = nullptr;
    platform::SceneObject* game = nullptr;  // the object carrying GameManager

    // An emoji button, with its index in the emoji sheet.
    void aggiungi_emojoi(int index_emojoi);
    void send_button();
    // The online send of a line as typed: the chat notice to the game server
    // (online/invio_chat.cpp). It shows the line in the local bubble at once.
    platform::Routine Sendmessage(std::string message);
    // Never called by the table: it only shrinks the panel to nothing.
    void chatPanel_disappear();
    void chiudi();

  protected:
    void on_enabled() override;
};
