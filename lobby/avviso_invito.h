#pragma once
// What a desktop shows of a challenge's push while the menu is up: a strip
// at the top with the push's sentence in the current language for a few
// seconds; a tap on it opens the lobby on the room the push names, where the
// inviter waits. (A phone
// shows the push itself in its notification tray.)
#include <optional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/push.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

class avviso_invito : public platform::Component {
  public:
    // The strip (hidden until a challenge comes) and its text; the
    // component itself sits on an object that stays active.
    platform::SceneObject* striscia = nullptr;
    platform::Text* testo = nullptr;
    platform::SceneObject* lobby = nullptr;
    static constexpr double durata = 6;

    avviso_invito() = default;
    avviso_invito(const avviso_invito&) = delete;

    // The sentence of a challenge's push in the language `codice` ("it",
    // "en", "es", "pt"), or in English; none for another kind of push.
    static std::optional<std::string> frase_sfida(std::string_view payload,
                                                  std::string_view codice);
    void mostra(const std::string& frase);
    void tocco();

  protected:
    void on_created() override;
    void on_destroyed() override;

  private:
    platform::push::ListenerId ascolto_ = 0;
    // The room the last challenge named (0 to 5), shown when the lobby opens.
    std::optional<int> stanza_;
};
