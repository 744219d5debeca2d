/*
 * Writes the phrase for chiave into the label when it is enabled or the language changes, then
 * fits the letters; a resized box repeats only the fitting.
 */
#include "table/testo_localizzato.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/text.h"

void testo_localizzato::aggiorna() {
    if (auto* t = get_component<platform::Text>())
        t->set_text(platform::localisation().text(chiave));
    adatta();
}

void testo_localizzato::adatta() {
    auto* t = get_component<platform::Text>();
    if (t == nullptr || corpo_massimo <= 0) return;
    // Starting from the largest size lets the letters grow back when the box widens.
    t->font_size = corpo_massimo;
    platform::Engine* e = engine();
    if (e == nullptr) return;
    // A little room on each side, for the button's frame.
    const float spazio = object().rect().size().x * 0.9f;
    const float larghezza = e->backend().text_width(*t, t->text());
    // A size of 30 with 180 of room and 240 measured gives 22.5; 8 is the floor.
    if (larghezza > spazio && spazio > 0)
        t->font_size = std::max(8.0f, corpo_massimo * spazio / larghezza);
}

void testo_localizzato::on_created() {
    ascolto_ =
        platform::localisation().add_language_listener([this](platform::Language) { aggiorna(); });
}

// The listener captures this object, so it must not outlive it.
void testo_localizzato::on_destroyed() {
    platform::localisation().remove_language_listener(ascolto_);
}
