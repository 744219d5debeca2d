/*
 * Dresses a speech bubble for its author and makes it tall enough for its message. Setup finds the
 * parts, picks picture and colour, writes the texts and then asks altezza_del_testo for the
 * height. That method wraps the text by measuring its words with the engine's backend, so the
 * message has to be written before it is called.
 */
#include "lobby/Image_script_message.h"

#include <algorithm>
#include <cmath>

#include "lobby/testi_social.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/text.h"

namespace {

// Added once to the text's height, not per line: three lines at font size 24 take 3 * 24 * 1.25 =
// 90, and the bubble 126.
constexpr float margine_verticale = 36;
constexpr float interlinea = 1.25f;

}  // namespace

void Image_script_message::collega() {
    container = object().find_descendant("container");
    imaging = container != nullptr ? container->get_component<platform::Image>() : nullptr;
    platform::SceneObject* m = object().find_descendant("_message");
    _message = m != nullptr ? m->get_component<platform::Text>() : nullptr;
    platform::SceneObject* t = object().find_descendant("_target");
    _target = t != nullptr ? t->get_component<platform::Text>() : nullptr;
}

void Image_script_message::Setup(const std::string& message, bool author,
                                 const std::string& target) {
    collega();
    if (imaging != nullptr) {
        if (author) {
            imaging->picture = on_left_side;
            imaging->color = {0, 1, 86 / 255.0f, 1};
        } else {
            imaging->picture = on_right_side;
            imaging->color = {0, 223 / 255.0f, 1, 1};
        }
    }
    // Only the partner's bubble is moved; the player's own keeps the anchors it came with.
    if (!author && container != nullptr) container->rect().set_anchors({0.2f, 0}, {1, 1});
    if (_message != nullptr) _message->set_text(message);
    if (_target != nullptr) _target->set_text(target);
    const float h = altezza_del_testo();
    // The larger value wins, so a short message leaves the bubble at the height it already had.
    object().rect().size_delta.y = std::max(object().rect().size_delta.y, h + margine_verticale);
}

float Image_script_message::altezza_del_testo() const {
    if (_message == nullptr) return 0;
    const float riga = _message->font_size * interlinea;
    platform::Engine* e = engine();
    // The text's width once the bubble is laid out: its share of the list.
    const float larghezza = _message->object().rect().size().x;
    // Without an engine or before the layout has given a width nothing can be measured, so one
    // line is assumed.
    if (e == nullptr || larghezza <= 0) return riga;
    // Lines broken at blanks as the text is drawn, each line break a new one.
    int righe = 0;
    for (const std::string& paragrafo : social::pezzi(_message->text(), '\n')) {
        ++righe;
        float x = 0;
        const float spazio = e->backend().text_width(*_message, " ");
        for (const std::string& parola : social::pezzi(paragrafo, ' ')) {
            const float w = e->backend().text_width(*_message, parola);
            // The blank counts only between two words; a text that fits the width exactly stays on
            // its line.
            if (x > 0 && x + spazio + w > larghezza) {
                ++righe;
                x = w;
            } else {
                x += (x > 0 ? spazio : 0) + w;
            }
            // A word longer than the line takes the lines it needs.
            while (x > larghezza) {
                ++righe;
                x -= larghezza;
            }
        }
    }
    // At least one line is counted, even if the message gives no pieces.
    return static_cast<float>(std::max(righe, 1)) * riga;
}
