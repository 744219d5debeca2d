#pragma once
// The news text and its links. The news is written with links in it,
// <link="id">words</link>, one line per line break (not wrapped); the text
// shows the words of each link in the link colour. A tap on a link's words
// hides the news and shows the list text in its place; a tap beside the
// links does nothing. No address is opened.
//
// The component sits on an object that holds both texts. With a phrase name
// in `chiave`, the news is that phrase, read again when the language
// changes; each time the object shows, the news is shown and the list not.
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/localisation.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

class testo_news_script : public platform::Component, public platform::PointerHandler {
  public:
    platform::Text* testo_new = nullptr;
    platform::SceneObject* testo_elenco = nullptr;
    std::string chiave;

    testo_news_script() = default;
    testo_news_script(const testo_news_script&) = delete;

    struct Link {
        std::string id;
        std::string testo;
        int riga = 0;
        std::string prima;  // what the line shows before it, as shown
    };

    // Sets the news, with its links, into testo_new.
    void imposta_notizie(std::string_view con_link);
    const std::vector<Link>& links() const { return links_; }
    // The link whose words lie under the screen point, or null.
    const Link* link_in(platform::Vec2 punto) const;

    unsigned gestures() const override { return platform::gesture_tap; }
    void on_tap(const platform::PointerInfo& p) override;

  protected:
    void on_created() override;
    void on_enabled() override;
    void on_destroyed() override;

  private:
    platform::Localisation::ListenerId ascolto_ = 0;
    std::vector<Link> links_;
    std::vector<std::string> righe_;  // the lines as shown
};
