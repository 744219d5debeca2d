#include "menu/pannello_regole.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "menu/elementi_menu.h"
#include "menu/scena_menu_parti.h"
#include "menu/testi_piattaforma.h"
#include "platform/backend.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/scroll_list.h"
#include "platform/text.h"

namespace menu {
namespace {

constexpr float corpo_testo = 34;
// A line of DejaVu Sans takes a little more than its size; the spare
// keeps the last line of a paragraph whole.
constexpr float interlinea = 1.2f;
constexpr float margine = 24;

std::vector<std::string_view> pezzi(std::string_view s, char separatore) {
    std::vector<std::string_view> out;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = s.find(separatore, inizio);
        out.push_back(s.substr(inizio, fine == std::string_view::npos ? fine : fine - inizio));
        if (fine == std::string_view::npos) return out;
        inizio = fine + 1;
    }
}

// The height `t` takes when its lines break at blanks within `larghezza`, as
// the window draws it.
float altezza(const platform::Text& t, float larghezza, const platform::Backend& b) {
    std::unordered_map<std::string_view, float> misure;
    auto misura = [&](std::string_view parola) {
        auto it = misure.find(parola);
        if (it == misure.end()) it = misure.emplace(parola, b.text_width(t, parola)).first;
        return it->second;
    };
    const float spazio = b.text_width(t, " ");
    int righe = 0;
    for (std::string_view riga : pezzi(t.text(), '\n')) {
        ++righe;
        float x = 0;
        for (std::string_view parola : pezzi(riga, ' ')) {
            const float w = misura(parola);
            if (x > 0 && x + spazio + w > larghezza) {
                ++righe;
                x = w;
            } else {
                x += (x > 0 ? spazio : 0) + w;
            }
            while (x > larghezza) {  // a word wider than the line
                ++righe;
                x -= larghezza;
            }
        }
    }
    return static_cast<float>(righe) * t.font_size * interlinea;
}

// The news strip that the platform services put on the rules panel, moved
// between the title and the rules each time the panel opens.
class posto_notizie : public platform::Component {
  public:
    SceneObject* box = nullptr;  // renamed after its entrance: kept, not found

  protected:
    void on_enabled() override {
        SceneObject* n = box != nullptr ? box->find_child("notizie") : nullptr;
        if (n == nullptr) return;
        n->rect().set_anchors({0.04f, 0.765f}, {0.96f, 0.895f});
        n->rect().size_delta = {0, 0};
        n->rect().anchored_position = {0, 0};
    }
};

void chiude_al_tocco(SceneObject& pannello, SceneObject& chiudi) {
    SceneObject* p = &pannello;
    chiudi.get_component<platform::Button>()->add_listener([p] {
        p->set_active(false);
        if (SceneObject* m =
                p->scene() != nullptr ? p->scene()->find("MainMenupanel", true) : nullptr)
            m->set_active(true);
    });
}

// A reading panel: the framed box, its title, the scrolling text (object
// `nome_testo`, child of the list "lista_testo") between `basso` and `alto`
// of the box, and the back button.
struct pannello_lettura {
    SceneObject& pannello;
    SceneObject& box;
    SceneObject& righe;
};

pannello_lettura costruisci_lettura(SceneObject& root, std::string nome, std::string titolo,
                                    std::string chiave, std::string nome_testo, float alto) {
    registra_frasi_regole(platform::localisation());
    SceneObject& p = pannello_a_tutto_schermo(root, std::move(nome), {0.04f, 0.05f}, {0.96f, 0.95f},
                                              {0.14f, 0.04f}, {0.86f, 0.96f});
    SceneObject& box = riquadro_di(p);
    ui::cornice(box);
    ui::etichetta(box, "titolo", {0.05f, 0.9f}, {0.95f, 0.98f}, std::move(titolo), 52).bold = true;

    SceneObject& lista = platform::make_scroll_list(box, "lista_testo", {0, 0}, margine / 2);
    lista.rect().set_anchors({0.04f, 0.135f}, {0.96f, alto});
    lista.rect().size_delta = {0, 0};
    lista.rect().anchored_position = {0, 0};
    // A shade darker than the panel: the reading area, which takes the drags.
    lista.get_component<platform::Image>()->color = {0, 0, 0, 0.22f};
    auto* scorrimento = lista.get_component<platform::ScrollList>();
    scorrimento->wheel_step = 90;

    SceneObject& righe = scorrimento->content()->create_child(std::move(nome_testo));
    righe.rect().set_anchors({0.5f, 1}, {0.5f, 1});
    righe.rect().pivot = {0.5f, 1};
    auto& t = righe.add_component<testo_scorrevole>();
    t.chiave = std::move(chiave);
    t.lista = scorrimento;
    t.aggiorna();

    SceneObject& chiudi =
        ui::pulsante(box, "chiudi", {0.25f, 0.025f}, {0.75f, 0.115f}, "menu_indietro", false, 40);
    chiude_al_tocco(p, chiudi);
    return {p, box, righe};
}

}  // namespace

void testo_scorrevole::on_created() {
    ascolto_ =
        platform::localisation().add_language_listener([this](platform::Language) { aggiorna(); });
}

void testo_scorrevole::on_destroyed() {
    platform::localisation().remove_language_listener(ascolto_);
}

void testo_scorrevole::aggiorna() {
    if (lista == nullptr) return;
    SceneObject& riga = object();
    if (testo == nullptr) {
        testo =
            &ui::testo(riga, "testo", {0, 0}, {1, 1}, "", corpo_testo, ui::TextAlign::upper_left);
        testo->wrap = true;
        testo->rich_text = true;
    }
    testo->set_text(platform::localisation().text(chiave));

    const float larghezza = std::max(1.0f, lista->object().rect().size().x - 2 * margine);
    riga.rect().size_delta = {larghezza, 0};
    float h = testo->font_size * interlinea;
    if (platform::Engine* e = engine()) h = altezza(*testo, larghezza, e->backend());
    riga.rect().size_delta = {larghezza, h};
    lista->scroll_to_top();
}

platform::SceneObject& costruisci_regole(platform::SceneObject& root) {
    pannello_lettura l = costruisci_lettura(root, "panelrules", "titolo_regole", "regole_testo",
                                            "istruzioni_android_ios", 0.755f);
    l.pannello.add_component<posto_notizie>().box = &l.box;
    // One text serves every build here: the phones' one.
    l.box.add_component<content_scegli_mobile_webgl>().istruzioni_android_ios = &l.righe;
    return l.pannello;
}

platform::SceneObject& costruisci_privacy(platform::SceneObject& root) {
    pannello_lettura l = costruisci_lettura(root, "Privacy_panel", "titolo_privacy",
                                            "privacy_testo", "text_privacy_android", 0.885f);
    l.box.add_component<scelta_android_appleprivacy>().text_privacy_android = &l.righe;
    return l.pannello;
}

}  // namespace menu
