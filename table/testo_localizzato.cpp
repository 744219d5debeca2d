#include "table/testo_localizzato.h"

#include "platform/object.h"
#include "platform/text.h"

void testo_localizzato::aggiorna() {
    if (auto* t = get_component<platform::Text>())
        t->set_text(platform::localisation().text(chiave));
}

void testo_localizzato::on_created() {
    ascolto_ =
        platform::localisation().add_language_listener([this](platform::Language) { aggiorna(); });
}

void testo_localizzato::on_destroyed() {
    platform::localisation().remove_language_listener(ascolto_);
}
