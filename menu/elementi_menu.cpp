/*
 * Builds the menu's labels, buttons, icons and switches as child objects placed by anchor
 * fractions of their parent. Translated texts go through etichetta, whose component rewrites them
 * at each language change, and a switch redraws itself through a listener on its toggle. The
 * builders return the new component or object so that the caller can adjust it or attach its own
 * action.
 */
#include "menu/elementi_menu.h"

#include <utility>

#include "menu/risorse_menu.h"
#include "platform/button.h"

namespace menu::ui {

// Needs a Text on the same object and does nothing without one.
void testo_localizzato::aggiorna() {
    if (auto* t = get_component<platform::Text>())
        t->set_text(platform::localisation().text(chiave));
}

void testo_localizzato::on_created() {
    // The listener captures this, so its handle is kept for on_destroyed; left registered, a
    // language change would call into a destroyed component.
    ascolto_ =
        platform::localisation().add_language_listener([this](platform::Language) { aggiorna(); });
}

void testo_localizzato::on_destroyed() {
    platform::localisation().remove_language_listener(ascolto_);
}

void aspetto_interruttore::aggiorna() {
    if (interruttore == nullptr) return;
    const bool on = interruttore->is_on();
    if (binario != nullptr)
        binario->color = on ? Color{0.16f, 0.66f, 0.34f, 1} : Color{0.42f, 0.44f, 0.43f, 1};
    if (pomello != nullptr) {
        // The knob is 0.46 of the track wide: on, it spans 0.52 to 0.98, off, 0.02 to 0.48, which
        // leaves the same 0.02 gap at either end.
        const Vec2 x = on ? Vec2{0.52f, 0.06f} : Vec2{0.02f, 0.06f};
        pomello->rect().set_anchors(x, {x.x + 0.46f, 0.94f});
    }
}

void cornice(SceneObject& o) {
    sfondo(o, oro);
    SceneObject& fondo = o.create_child("fondo");
    fondo.rect().stretch_to_parent();
    // Stretched to the parent, a negative size_delta makes the ground 8 units smaller each way,
    // and the gold behind shows as the frame.
    fondo.rect().size_delta = {-8, -8};
    // First among its siblings, so that content already in the object is drawn over the ground and
    // not hidden by it.
    fondo.set_as_first_sibling();
    sfondo(fondo, fondo_pannello);
}

platform::Image& figura(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                        platform::PictureRef picture) {
    SceneObject& o = riquadro(parent, std::move(name), min, max);
    auto& img = o.add_component<platform::Image>();
    img.picture = std::move(picture);
    img.keep_aspect = true;
    return img;
}

platform::Text& testo(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                      std::string contenuto, float font_size, TextAlign align, Color color) {
    return level1::testo(parent, std::move(name), min, max, std::move(contenuto), font_size, align,
                         color);
}

platform::Text& etichetta(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                          std::string chiave, float font_size, TextAlign align, Color color) {
    platform::Text& t = testo(parent, std::move(name), min, max, "", font_size, align, color);
    t.wrap = true;
    auto& l = t.object().add_component<testo_localizzato>();
    l.chiave = std::move(chiave);
    // The key is assigned only after the component is added, and the listener reacts to later
    // language changes, so the first text has to be written here.
    l.aggiorna();
    return t;
}

SceneObject& pulsante(SceneObject& parent, std::string name, Vec2 min, Vec2 max, std::string chiave,
                      bool oro_pieno, float font_size) {
    const risorse_menu& r = carica_risorse_menu();
    SceneObject& o = riquadro(parent, std::move(name), min, max);
    auto& img = o.add_component<platform::Image>();
    img.picture = r.immagine(oro_pieno ? "pulsante_oro" : "pulsante_verde");
    img.keep_aspect = true;
    // Without the picture the image is tinted instead, so the button still shows as a coloured
    // box.
    if (img.picture == nullptr) img.color = oro_pieno ? oro : Color{0.1f, 0.4f, 0.22f, 1};
    o.add_component<platform::Button>();
    platform::Text& t =
        etichetta(o, "Text", {0.08f, 0.12f}, {0.92f, 0.92f}, std::move(chiave), font_size,
                  TextAlign::middle_center, oro_pieno ? inchiostro : crema);
    t.bold = true;
    // etichetta turns wrapping on; a button's caption has to stay on one line.
    t.wrap = false;
    return o;
}

SceneObject& pulsante_tondo(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                            std::string segno, float font_size) {
    const risorse_menu& r = carica_risorse_menu();
    SceneObject& o = riquadro(parent, std::move(name), min, max);
    auto& img = o.add_component<platform::Image>();
    img.picture = r.immagine("tondo");
    img.keep_aspect = true;
    if (img.picture == nullptr) img.color = {0.1f, 0.4f, 0.22f, 1};
    o.add_component<platform::Button>();
    // The sign is shown as given and not looked up as a translation key, so it stays the same in
    // every language.
    testo(o, "Text", {0, 0}, {1, 1}, std::move(segno), font_size).bold = true;
    return o;
}

SceneObject& pulsante_icona(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                            std::string icona, std::string chiave, float font_size) {
    const risorse_menu& r = carica_risorse_menu();
    SceneObject& o = riquadro(parent, std::move(name), min, max);
    // The whole box takes the tap: an invisible ground.
    sfondo(o, {0, 0, 0, 0});
    o.add_component<platform::Button>();
    platform::Image& i = figura(o, "icona", {0.08f, 0.30f}, {0.92f, 1}, r.icona(icona));
    // The icon lets taps through to the ground that carries the button's area.
    i.raycast_target = false;
    if (i.picture == nullptr) i.color = {0.1f, 0.4f, 0.22f, 1};
    // The caption's box reaches a tenth beyond the button on both sides, giving longer words room
    // under a narrow icon.
    platform::Text& t = etichetta(o, "Text", {-0.1f, 0}, {1.1f, 0.28f}, std::move(chiave),
                                  font_size, TextAlign::middle_center, crema);
    t.bold = true;
    t.wrap = false;
    return o;
}

platform::Toggle& interruttore(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                               std::string chiave, float font_size) {
    const risorse_menu& r = carica_risorse_menu();
    SceneObject& riga = riquadro(parent, std::move(name), min, max);
    sfondo(riga, {1, 1, 1, 0.07f});
    auto& t = riga.add_component<platform::Toggle>();
    // Starts switched on, without notifying; a caller with a stored setting must apply it
    // afterwards.
    t.set_on_silently(true);
    etichetta(riga, "Label", {0.04f, 0}, {0.74f, 1}, std::move(chiave), font_size,
              TextAlign::middle_left)
        .wrap = false;
    // The track keeps its size at the row's right end.
    SceneObject& traccia = riga.create_child("binario");
    // Both anchors are the same point at the middle of the right edge, so size_delta is the
    // track's full size, 112 x 56, whatever the row's width; the position leaves 24 units to its
    // right.
    traccia.rect().set_anchors({1, 0.5f}, {1, 0.5f});
    traccia.rect().pivot = {1, 0.5f};
    traccia.rect().anchored_position = {-24, 0};
    traccia.rect().size_delta = {112, 56};
    platform::Image& binario = traccia.add_component<platform::Image>();
    binario.picture = r.immagine("binario");
    // Track and knob ignore taps, which leaves them to the row that holds the toggle.
    binario.raycast_target = false;
    platform::Image& pomello =
        sfondo(riquadro(traccia, "pomello", {0.52f, 0.06f}, {0.98f, 0.94f}), {1, 1, 1, 1});
    pomello.picture = r.immagine("pomello");
    pomello.raycast_target = false;
    auto& a = riga.add_component<aspetto_interruttore>();
    a.interruttore = &t;
    a.binario = &binario;
    a.pomello = &pomello.object();
    // Draws the starting state by hand, since the listener is attached only afterwards and has not
    // seen it.
    a.aggiorna();
    aspetto_interruttore* aspetto = &a;
    // The listener keeps a plain pointer; the toggle and the component it points to sit on the
    // same row object and must stay there together.
    t.add_listener([aspetto](bool) { aspetto->aggiorna(); });
    return t;
}

}  // namespace menu::ui
