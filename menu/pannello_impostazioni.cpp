/*
 * Builds the settings panel used by both the menu and the table, and keeps the rules for stepping
 * through and previewing the table backgrounds. The builder registers the phrases, stacks the
 * switch rows from the top, fits the background chooser under them and returns the controls. It
 * wires only the OK button; binding the others is left to the caller. Positions are fractions of
 * the parent, with y growing upwards.
 */
#include "menu/pannello_impostazioni.h"

#include "assets/plain_backgrounds.h"
#include "menu/elementi_menu.h"
#include "platform/localisation.h"

namespace menu {
namespace {

using ui::TextAlign;
using ui::Vec2;

// Runs at every build, so a second panel adds the same keys again. A key used by a label below
// must match one here.
void registra_frasi(platform::Localisation& l) {
    l.add_phrase("impostazioni_titolo",
                 {.it = "Impostazioni", .en = "Settings", .es = "Ajustes", .pt = "Configurações"});
    l.add_phrase(
        "imp_notifiche",
        {.it = "Notifiche", .en = "Notifications", .es = "Notificaciones", .pt = "Notificações"});
    l.add_phrase("imp_riordino", {.it = "Riordino automatico",
                                  .en = "Sort the hand",
                                  .es = "Ordenar la mano",
                                  .pt = "Ordenar a mão"});
    l.add_phrase("imp_musica", {.it = "Musica", .en = "Music", .es = "Música", .pt = "Música"});
    l.add_phrase("imp_voci", {.it = "Voci", .en = "Voices", .es = "Voces", .pt = "Vozes"});
    l.add_phrase("imp_classifica", {.it = "Punteggio in classifica",
                                    .en = "Post to high scores",
                                    .es = "Enviar a la clasificación",
                                    .pt = "Enviar ao ranking"});
    l.add_phrase("imp_lingua", {.it = "Lingua", .en = "Language", .es = "Idioma", .pt = "Idioma"});
    l.add_phrase("imp_sfondo", {.it = "Sfondo del tavolo",
                                .en = "Table background",
                                .es = "Fondo de la mesa",
                                .pt = "Fundo da mesa"});
    l.add_phrase("ok", {.it = "OK", .en = "OK", .es = "OK", .pt = "OK"});
}

}  // namespace

// Wraps at the end: with 15 backgrounds 3 gives 4 and 14 gives 0. An index beyond the last also
// gives 0.
int sfondo_a_destra(int index) {
    return index >= sfondi_disponibili - 1 ? 0 : index + 1;
}

// The mirror step: 0, or a negative index, gives the last background, 14 of 15.
int sfondo_a_sinistra(int index) {
    return index <= 0 ? sfondi_disponibili - 1 : index - 1;
}

// Indices 0 to 3 are plain colours and the rest are pictures, shifted by four: 4 shows legni[0]
// and 14 shows legni[10], the last. More than 15 backgrounds would read past the array unless it
// grows too. An index outside the range returns false and leaves the image as it was.
bool anteprima(platform::Image& img, int index, const std::array<platform::PictureRef, 11>& legni) {
    if (index >= 0 && index <= 3) {
        const assets::Rgba& c = assets::plain_background_colours[static_cast<std::size_t>(index)];
        // Clears a wood picture left by an earlier call, so that only the colour remains.
        img.picture = nullptr;
        img.color = {c.r, c.g, c.b, c.a};
        return true;
    }
    if (index >= 4 && index < sfondi_disponibili) {
        img.picture = legni[static_cast<std::size_t>(index - 4)];
        // Back to white, or the plain colour of an earlier preview would stay on the image.
        img.color = {1, 1, 1, 1};
        return true;
    }
    return false;
}

pannello_impostazioni costruisci_pannello_impostazioni(platform::SceneObject& p,
                                                       platform::SceneObject& da_chiudere,
                                                       bool con_lingua) {
    registra_frasi(platform::localisation());
    ui::cornice(p);
    ui::etichetta(p, "titolo", {0.05f, 0.89f}, {0.95f, 0.99f}, "impostazioni_titolo", 48).bold =
        true;

    // Rows from the top; the language row only in the menu.
    const float alto = 0.875f, passo = con_lingua ? 0.083f : 0.095f, riga = passo * 0.86f;
    int n = 0;
    // Each call takes the next row down, so the order of the calls is the order on screen. The
    // first row in the menu starts at 0.875 - 0.083 = 0.792.
    auto prossima = [&](std::string name, std::string chiave) -> platform::Toggle& {
        const float y = alto - passo * static_cast<float>(++n);
        return ui::interruttore(p, std::move(name), {0.05f, y}, {0.95f, y + riga},
                                std::move(chiave));
    };
    platform::Toggle& notifiche = prossima("notification_Toggle", "imp_notifiche");
    platform::Toggle& riordino = prossima("autoreorder_Toggle", "imp_riordino");
    platform::Toggle& musica = prossima("music_Toggle", "imp_musica");
    platform::Toggle& voci = prossima("voices_Toggle", "imp_voci");
    platform::Toggle& classifica = prossima("score_Toggle", "imp_classifica");

    // Stays null without the language row, so users of the result must check it.
    platform::Dropdown* lingua = nullptr;
    if (con_lingua) {
        const float y = alto - passo * static_cast<float>(++n);
        platform::SceneObject& r = ui::riquadro(p, "riga_lingua", {0.05f, y}, {0.95f, y + riga});
        ui::sfondo(r, {1, 1, 1, 0.07f});
        ui::etichetta(r, "Label", {0.04f, 0}, {0.5f, 1}, "imp_lingua", 34, TextAlign::middle_left)
            .wrap = false;
        platform::SceneObject& d = platform::make_dropdown(r, "drop_language", {360, 70}, 34);
        // Anchor and pivot both sit on the row's right edge, at mid height, so the -24 leaves a
        // gap of 24 on the right whatever the row's width.
        d.rect().set_anchors({1, 0.5f}, {1, 0.5f});
        d.rect().pivot = {1, 0.5f};
        d.rect().anchored_position = {-24, 0};
        lingua = d.get_component<platform::Dropdown>();
        lingua->set_options({"Italian", "Portuguese", "Spanish", "English"});
    }

    // The background: its name, then the arrows either side of the preview.
    const float y_titolo = alto - passo * static_cast<float>(n) - 0.075f;
    ui::etichetta(p, "titolo_sfondo", {0.05f, y_titolo}, {0.95f, y_titolo + 0.055f}, "imp_sfondo",
                  34)
        .wrap = false;
    const float y0 = 0.15f, y1 = y_titolo - 0.01f;
    platform::SceneObject& sinistra =
        ui::pulsante_tondo(p, "select_left_sfondo", {0.06f, y0}, {0.26f, y1}, "<");
    platform::SceneObject& destra =
        ui::pulsante_tondo(p, "select_right_sfondo", {0.74f, y0}, {0.94f, y1}, ">");
    platform::SceneObject& cornice = ui::riquadro(p, "cornice_sfondo", {0.3f, y0}, {0.7f, y1});
    ui::sfondo(cornice, ui::oro).raycast_target = false;
    // Inset a little within the gold box, which therefore shows as a border around the preview.
    platform::Image& prova = ui::sfondo(
        ui::riquadro(cornice, "anteprima_sfondo", {0.03f, 0.05f}, {0.97f, 0.95f}), {1, 1, 1, 1});
    prova.raycast_target = false;

    platform::SceneObject& ok =
        ui::pulsante(p, "chiudi_panelsetting", {0.25f, 0.02f}, {0.75f, 0.12f}, "ok", true, 44);
    auto& ok_button = *ok.get_component<platform::Button>();
    // The listener keeps this pointer, so the object to close must live as long as the button can
    // be tapped.
    platform::SceneObject* chiudere = &da_chiudere;
    ok_button.add_listener([chiudere] { chiudere->set_active(false); });

    // The order must match the struct's fields. The five switches share one type, so swapping two
    // would still compile and bind the wrong handlers.
    return {notifiche,
            riordino,
            musica,
            voci,
            classifica,
            lingua,
            *sinistra.get_component<platform::Button>(),
            *destra.get_component<platform::Button>(),
            prova,
            ok_button};
}

}  // namespace menu
