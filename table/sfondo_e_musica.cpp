// The table's background, chosen in the settings, and its music.
#include "assets/plain_backgrounds.h"
#include "platform/image.h"
#include "platform/settings_store.h"
#include "platform/toggle.h"
#include "table/game_manager.h"

// Applies the stored choice: 0 to 3 is a plain colour, 4 to 14 a wood picture. With no stored
// choice, or a number outside these ranges, the background stays as it is.
void GameManager::imposta_sfondo() {
    platform::SettingsStore& store = platform::settings();
    if (!store.has_key("sfondo_lastSelected")) return;
    auto* immagine = scena.tavolo_verde.get_component<Image>();
    if (immagine == nullptr) return;
    const int scelta = store.get_int("sfondo_lastSelected", -1);
    if (scelta >= 0 && scelta <= 3) {
        const assets::Rgba& c = assets::plain_background_colours[static_cast<std::size_t>(scelta)];
        immagine->picture = nullptr;
        immagine->color = {c.r, c.g, c.b, c.a};
        colore_sfondo = immagine->color;
    } else if (scelta >= 4 && scelta <= 14) {
        const PictureRef legni[] = {sfondo_legnoso,  sfondo_legnoso1, sfondo_legnoso2,
                                    sfondo_legnoso3, sfondo_legnoso4, sfondo_legnoso5,
                                    sfondo_legnoso6, sfondo_legnoso7, sfondo_legnoso8,
                                    sfondo_legnoso9, sfondo_legnoso10};
        // Choice 4 is the first picture (index 0) and choice 14 the last (index 10).
        immagine->picture = legni[scelta - 4];
        // White leaves the picture untinted; otherwise the colour of an earlier plain choice would
        // stay on it.
        immagine->color = {1, 1, 1, 1};
        colore_sfondo = {0, 0, 0, 0};
    }
}

// The music starts before the setting is read, so it also plays when none is stored; a stored
// "off" mutes the source rather than stopping it.
void GameManager::controllo_musica() {
    scena.audio_music.play();
    platform::SettingsStore& store = platform::settings();
    if (!store.has_key("ToggleValueMusic")) return;
    const bool musica = store.get_int("ToggleValueMusic", 1) != 0;
    // The switch is missing when no menu has filled the settings panel; the music still follows
    // the setting.
    if (SceneObject* o = scena.panelsetting.find_descendant("music_Toggle")) {
        if (auto* t = o->get_component<platform::Toggle>()) t->set_on(musica);
    }
    if (!musica) scena.audio_music.set_muted(true);
}
