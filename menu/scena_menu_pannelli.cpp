// The menu's panels over the main menu: the introduction and the
// notification warning.
#include <vector>

#include "menu/risorse_menu.h"
#include "menu/scena_menu_parti.h"
#include "platform/button.h"
#include "platform/engine.h"

namespace menu {
namespace {

using ui::TextAlign;

// The introduction's pages, one shown at a time, with a dot for each.
class pagine_presentazione : public platform::Component {
  public:
    // Filled by costruisci_presentazione, with punti in the same order, so that page i and dot i
    // belong together. The pointers are borrowed: the objects are children of the one that holds
    // this component.
    std::vector<SceneObject*> pagine;
    std::vector<platform::Image*> punti;
    SceneObject* avanti = nullptr;
    SceneObject* fine = nullptr;

    // Shows page n and hides the others, so it also serves to set the first state. With three
    // pages, n = 1 gives 2 >= 3, false, and avanti shows; n = 2 gives 3 >= 3, true, and fine takes
    // its place.
    void mostra(std::size_t n) {
        pagina_ = n;
        for (std::size_t i = 0; i < pagine.size(); ++i) pagine[i]->set_active(i == n);
        for (std::size_t i = 0; i < punti.size(); ++i)
            punti[i]->color = i == n ? ui::oro : platform::Color{1, 1, 1, 0.35f};
        // Adding to n rather than subtracting from size() keeps an empty list from wrapping the
        // unsigned value round; with no pages the answer is simply true.
        const bool ultima = n + 1 >= pagine.size();
        if (avanti != nullptr) avanti->set_active(!ultima);
        if (fine != nullptr) fine->set_active(ultima);
    }
    // On the last page this shows the same page again, so the index never runs past the list.
    void prossima() { mostra(pagina_ + 1 < pagine.size() ? pagina_ + 1 : pagina_); }

  protected:
    // Each time it is enabled the introduction starts over from its first page.
    void on_enabled() override { mostra(0); }

  private:
    std::size_t pagina_ = 0;
};

}  // namespace

// Moves only the anchors; it relies on adatta having zeroed the size and offset. Without an engine
// the anchors stay as they are.
void posizione_per_orientamento::applica() {
    platform::Engine* e = engine();
    if (e == nullptr) return;
    const bool orizzontale = e->orientation() == platform::Orientation::landscape;
    object().rect().set_anchors(orizzontale ? min_orizzontale : min_verticale,
                                orizzontale ? max_orizzontale : max_verticale);
}

// Call it once per object, since each call adds another component that answers screen changes with
// its own boxes.
void adatta(SceneObject& o, Vec2 min_v, Vec2 max_v, Vec2 min_o, Vec2 max_o) {
    auto& p = o.add_component<posizione_per_orientamento>();
    p.min_verticale = min_v;
    p.max_verticale = max_v;
    p.min_orizzontale = min_o;
    p.max_orizzontale = max_o;
    platform::Engine* e = o.engine();
    const bool orizzontale = e != nullptr && e->orientation() == platform::Orientation::landscape;
    // The component gets its boxes only after add_component returns, so the first placement is
    // made here too. Without an engine the portrait box is used.
    o.rect().set_anchors(orizzontale ? min_o : min_v, orizzontale ? max_o : max_v);
    // With no extra size or offset the rect is exactly its anchor box, so a turn of the screen
    // needs new anchors and nothing else.
    o.rect().size_delta = {0, 0};
    o.rect().anchored_position = {0, 0};
}

SceneObject& pannello_a_tutto_schermo(SceneObject& root, std::string name, Vec2 min_v, Vec2 max_v,
                                      Vec2 min_o, Vec2 max_o) {
    SceneObject& p = ui::riquadro(root, std::move(name), {0, 0}, {1, 1});
    // The veil takes the taps that miss the box, so nothing under it reacts.
    ui::sfondo(p, {0, 0, 0, 0.6f});
    // riquadro_di finds the box by this name, so the two must change together.
    SceneObject& box = p.create_child("riquadro");
    adatta(box, min_v, max_v, min_o, max_o);
    p.set_active(false);
    return p;
}

// The result of the search is used unchecked: pass only panels made by pannello_a_tutto_schermo.
SceneObject& riquadro_di(SceneObject& pannello) {
    return *pannello.find_child("riquadro");
}

// Unlike the notification warning, this panel is returned without being hidden.
SceneObject& costruisci_presentazione(SceneObject& root) {
    const risorse_menu& r = carica_risorse_menu();
    SceneObject& s = ui::riquadro(root, "Slides_presentazione", {0, 0}, {1, 1});
    ui::sfondo(s, {0, 0, 0, 0.45f});
    SceneObject& logo = ui::figura(s, "logo", {0, 0}, {1, 1}, r.immagine("logo")).object();
    adatta(logo, {0.08f, 0.72f}, {0.92f, 0.94f}, {0.3f, 0.66f}, {0.7f, 0.96f});

    auto& pagine = s.add_component<pagine_presentazione>();
    const char* chiavi[] = {"intro_1", "intro_2", "intro_3"};
    const char* icone[] = {"gioca", "online", "sfide"};
    // The second and third slide in from the left when they show.
    const char* nomi[] = {"First_slide", "Second_slide", "Third_slide"};
    // The count matches the three arrays above and the loop of dots below; another page needs an
    // entry in each and both bounds raised.
    for (int i = 0; i < 3; ++i) {
        SceneObject& pagina = s.create_child(nomi[i]);
        adatta(pagina, {0.08f, 0.3f}, {0.92f, 0.7f}, {0.18f, 0.24f}, {0.82f, 0.64f});
        ui::cornice(pagina);
        ui::figura(pagina, "icona", {0.35f, 0.55f}, {0.65f, 0.95f}, r.icona(icone[i]))
            .raycast_target = false;
        ui::etichetta(pagina, "testo", {0.06f, 0.05f}, {0.94f, 0.52f}, chiavi[i], 40);
        pagine.pagine.push_back(&pagina);
    }
    SceneObject& fila = s.create_child("punti");
    adatta(fila, {0.4f, 0.24f}, {0.6f, 0.27f}, {0.45f, 0.17f}, {0.55f, 0.21f});
    for (int i = 0; i < 3; ++i) {
        // The dots start at 0.12, 0.42 and 0.72 and are 0.16 wide, so the last ends at 0.88 and
        // the margins are equal.
        const float x = 0.12f + 0.3f * static_cast<float>(i);
        platform::Image& punto = ui::figura(fila, "punto_" + std::to_string(i), {x, 0},
                                            {x + 0.16f, 1}, r.immagine("pomello"));
        punto.raycast_target = false;
        pagine.punti.push_back(&punto);
    }
    SceneObject& avanti = ui::pulsante(s, "avanti", {0, 0}, {1, 1}, "intro_avanti", true);
    adatta(avanti, {0.2f, 0.1f}, {0.8f, 0.19f}, {0.35f, 0.03f}, {0.65f, 0.15f});
    // It shares the box of avanti, as mostra leaves only one of them active.
    SceneObject& fine = ui::pulsante(s, "fine_presentazione", {0, 0}, {1, 1}, "intro_inizia", true);
    adatta(fine, {0.2f, 0.1f}, {0.8f, 0.19f}, {0.35f, 0.03f}, {0.65f, 0.15f});
    pagine.avanti = &avanti;
    pagine.fine = &fine;
    pagine_presentazione* p = &pagine;
    avanti.get_component<platform::Button>()->add_listener([p] { p->prossima(); });
    // Runs after the lists and both buttons are set, otherwise mostra would skip what is missing
    // and leave all pages showing.
    pagine.mostra(0);
    return s;
}

// Comes back hidden, and its two buttons have no listeners yet.
SceneObject& costruisci_avviso_notifiche(SceneObject& root) {
    SceneObject& p = pannello_a_tutto_schermo(root, "warning_notifications", {0.08f, 0.34f},
                                              {0.92f, 0.66f}, {0.27f, 0.25f}, {0.73f, 0.75f});
    SceneObject& box = riquadro_di(p);
    ui::cornice(box);
    ui::figura(box, "icona", {0.38f, 0.66f}, {0.62f, 0.96f},
               carica_risorse_menu().icona("messaggi"))
        .raycast_target = false;
    ui::etichetta(box, "testo", {0.06f, 0.32f}, {0.94f, 0.64f}, "avviso_notifiche", 36);
    ui::pulsante(box, "consenti_notifiche", {0.52f, 0.06f}, {0.96f, 0.26f}, "avviso_consenti", true,
                 38);
    ui::pulsante(box, "rifiuta_notifiche", {0.04f, 0.06f}, {0.48f, 0.26f}, "avviso_rifiuta", false,
                 38);
    return p;
}

}  // namespace menu
