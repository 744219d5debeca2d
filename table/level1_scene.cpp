// The "level1" scene: the controller's object first (kept inactive while the
// tree is built), then the table, the overlays and the sounds, and last the
// controller itself, made with every object it works with.
#include "table/level1_scene.h"

#include <utility>

#include "assets/plain_backgrounds.h"
#include "platform/localisation.h"
#include "table/game_manager.h"
#include "table/immagini_avatar.h"
#include "table/level1_parti.h"
#include "table/servizi_menu.h"
#include "table/tavolo_verde_script.h"
#include "table/testo_localizzato.h"

namespace level1 {

// Builds the table scene from small helpers: riquadro places a child, and the text, label, button
// and border helpers are layered on it. costruisci_scena runs the part builders in a fixed order,
// since later ones take the objects made by earlier ones. The templates are kept by a component on
// the controller's object, outside the visible tree. GameManager is added last, with references to
// the finished parts, and the controller is activated once its pictures and voices are set.
platform::SceneObject& modelli_scena::tieni(std::unique_ptr<platform::SceneObject> modello) {
    modelli_.push_back(std::move(modello));
    // Refers to the object on the heap, not to the vector's slot, so it stays valid when later
    // templates make the vector grow.
    return *modelli_.back();
}

// With zero size and offset, the rect is exactly the anchor box and scales with the parent. In a
// parent of 1000 by 2000, the box {0.05, 0.1} to {0.95, 0.9} gives a child of 900 by 1600.
SceneObject& riquadro(SceneObject& parent, std::string name, Vec2 min, Vec2 max) {
    SceneObject& o = parent.create_child(std::move(name));
    o.rect().set_anchors(min, max);
    o.rect().size_delta = {0, 0};
    o.rect().anchored_position = {0, 0};
    return o;
}

// Answers the image so that a caller can adjust it further, as bordo does to let taps through.
platform::Image& sfondo(SceneObject& o, Color color) {
    auto& img = o.add_component<platform::Image>();
    img.color = color;
    return img;
}

platform::Text& testo(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                      std::string contenuto, float font_size, platform::TextAlign align,
                      Color color) {
    SceneObject& o = riquadro(parent, std::move(name), min, max);
    auto& t = o.add_component<platform::Text>();
    t.font_size = font_size;
    t.alignment = align;
    t.color = color;
    // Labels never take taps from the buttons under them.
    t.raycast_target = false;
    // Names, ranking points and chat lines come from outside: a label shows
    // them as they are. The few texts that carry the table's own tags (the
    // timer, the score sheet) turn markup on themselves.
    t.rich_text = false;
    t.set_text(std::move(contenuto));
    return t;
}

platform::Text& etichetta(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                          std::string chiave, float font_size, platform::TextAlign align,
                          Color color) {
    platform::Text& t = testo(parent, std::move(name), min, max, "", font_size, align, color);
    auto& l = t.object().add_component<testo_localizzato>();
    l.chiave = std::move(chiave);
    // Fills the empty label at once. The phrase must be registered by then, which is why
    // costruisci_scena registers the phrases before it builds any part.
    l.aggiorna();
    return t;
}

void bordo(SceneObject& o, Color colore, float spessore) {
    struct lato {
        const char* nome;
        Vec2 min, max, dimensione;
    };
    // Each edge is stretched along one side by its anchors, so its size is zero on that axis and
    // `spessore` on the other.
    const lato lati[] = {
        {"bordo_basso", {0, 0}, {1, 0}, {0, spessore}},
        {"bordo_alto", {0, 1}, {1, 1}, {0, spessore}},
        {"bordo_sinistro", {0, 0}, {0, 1}, {spessore, 0}},
        {"bordo_destro", {1, 0}, {1, 1}, {spessore, 0}},
    };
    for (const lato& l : lati) {
        SceneObject& b = riquadro(o, l.nome, l.min, l.max);
        // The pivot makes the thickness grow inwards. The top edge has min.y = 1, so its pivot is
        // {0, 1} and it hangs down from the top; the right edge has min.x = 1 and grows to the
        // left. With the pivot at 0 both would lie outside the rect.
        b.rect().pivot = {l.min.x == 1 ? 1.0f : 0.0f, l.min.y == 1 ? 1.0f : 0.0f};
        b.rect().size_delta = l.dimensione;
        sfondo(b, colore).raycast_target = false;
    }
}

SceneObject& pulsante(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                      std::string etichetta, Color color) {
    SceneObject& o = riquadro(parent, std::move(name), min, max);
    sfondo(o, color);
    o.add_component<platform::Button>();
    // pulsante_frase finds this label by the name "Text" and uses it unchecked, so the name must
    // be the same in both.
    testo(o, "Text", {0, 0}, {1, 1}, std::move(etichetta), 28, platform::TextAlign::middle_center,
          stile::crema);
    bordo(o, stile::oro, 3);
    return o;
}

SceneObject& pulsante_frase(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                            std::string chiave, Color color) {
    SceneObject& o = pulsante(parent, std::move(name), min, max, "", color);
    auto& l = o.find_child("Text")->add_component<testo_localizzato>();
    l.chiave = std::move(chiave);
    // Takes the size pulsante gave the label, 28, and is set before aggiorna fills in the phrase.
    l.corpo_massimo = o.find_child("Text")->get_component<platform::Text>()->font_size;
    l.aggiorna();
    return o;
}

std::function<void()> al_controllore(SceneObject& controllore, void (GameManager::*metodo)()) {
    // GameManager is looked up at each call and not when the listener is made, because the part
    // builders run before it exists. The listener must not fire until the build has added it, as
    // the pointer is not checked.
    return [&controllore, metodo] { (controllore.get_component<GameManager>()->*metodo)(); };
}

void costruisci_scena(platform::Scene& scene) {
    const risorse_tavolo& r = carica_risorse_tavolo();
    // The labels show their phrases from the first frame.
    registra_frasi_scena(platform::localisation());
    SceneObject& root = scene.root();

    // Inactive until the controller is made, last.
    SceneObject& controller = scene.create("GameController");
    controller.set_tag("GameController");
    controller.set_active(false);
    // Added before the templates are made, as it has to own them; costruisci_modelli passes each
    // one through the callback below and keeps only references.
    auto& modelli = controller.add_component<modelli_scena>();

    const modelli_tavolo m =
        costruisci_modelli(r, [&](std::unique_ptr<SceneObject> t) -> SceneObject& {
            return modelli.tieni(std::move(t));
        });

    SceneObject& tavolo = riquadro(root, "tavolo_verde", {0, 0}, {1, 1});
    const assets::Rgba verde = assets::plain_background_colours[3];
    sfondo(tavolo, {verde.r, verde.g, verde.b, verde.a}).raycast_target = false;
    SceneObject& campo = riquadro(tavolo, "campo", {0, 0}, {1, 1});
    campo.add_component<tavolo_verde_script>().game = &controller;
    const campo_tavolo c = costruisci_campo(tavolo, campo, controller);
    const giocatori_tavolo g = costruisci_giocatori(c, campo, controller, r);
    const pannelli_tavolo p = costruisci_pannelli(root, controller, g, r);
    // What the share button does is the menu's.
    menu_del_tavolo().condividi_schermata(
        g.native_share_btn, p.panel_punteggio.find_child("indietro_punteggio_btn"), root);
    // Needs the play area and the timer already built, as it attaches sources to components on
    // them.
    const suoni_tavolo s = costruisci_suoni(c, g, root, r);

    // The parts go in by position, in the member order of scena_tavolo. The object is still
    // inactive here, which leaves time to fill the fields below.
    GameManager& gm = controller.add_component<GameManager>(
        scena_tavolo{m, c, g, p, s, platform::localisation()});
    gm.carte_burraco.assign(r.carte_burraco.begin(), r.carte_burraco.end());
    const auto& legni = r.sfondi_legnosi;
    platform::PictureRef* campi_legno[] = {
        &gm.sfondo_legnoso,  &gm.sfondo_legnoso1, &gm.sfondo_legnoso2, &gm.sfondo_legnoso3,
        &gm.sfondo_legnoso4, &gm.sfondo_legnoso5, &gm.sfondo_legnoso6, &gm.sfondo_legnoso7,
        &gm.sfondo_legnoso8, &gm.sfondo_legnoso9, &gm.sfondo_legnoso10};
    // Entry 0 goes to sfondo_legnoso and entry 10 to sfondo_legnoso10. The list of pictures may
    // not be longer than the eleven fields; a new picture needs a new field in the table above.
    for (std::size_t i = 0; i < legni.size(); ++i) *campi_legno[i] = legni[i];
    gm.avatar_computer = avatar_computer_fissi();
    gm.tuo_turno_voice = r.suono("tuo_turno_voice");
    gm.è_sua_vez = r.suono("è_sua_vez");
    gm.your_turn = r.suono("your_turn");
    gm.es_tu_turno = r.suono("es_tu_turno");
    gm.hai_vinto_it = r.suono("hai_vinto_it");
    gm.hai_vinto_en = r.suono("hai_vinto_en");
    gm.hai_vinto_es = r.suono("hai_vinto_es");
    gm.hai_vinto_pt = r.suono("hai_vinto_pt");
    gm.hai_perso_it = r.suono("hai_perso_it");
    gm.hai_perso_en = r.suono("hai_perso_en");
    gm.hai_perso_es = r.suono("hai_perso_es");
    gm.hai_perso_pt = r.suono("hai_perso_pt");

    // Must stay the last step: activating earlier would let the controller start with pictures or
    // voices still unset.
    controller.set_active(true);
}

void registra_scena(platform::Engine& engine) {
    engine.register_scene(nome_scena, &costruisci_scena);
}

}  // namespace level1
