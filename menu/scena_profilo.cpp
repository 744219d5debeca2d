// The profile panel "NamePlayerPanel" and the avatar composer's screen
// "avatar_creator" inside it: the avatar in its frame with the composer's and
// the photo's buttons, the name, age, country and province, the statistics,
// the back and confirm buttons, the warning box and the hourglass.
#include <functional>
#include <utility>

#include "assets/asset_paths.h"
#include "menu/avatar_creator_script.h"
#include "menu/nameplayerpanel_script.h"
#include "menu/scena_menu_parti.h"
#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/localisation.h"
#include "platform/png.h"
#include "platform/scene.h"
#include "platform/text_entry.h"
#include "platform/tween.h"

namespace menu {
namespace {

using ui::TextAlign;

void al_tocco(SceneObject& o, std::function<void()> fn) {
    o.get_component<platform::Button>()->add_listener(std::move(fn));
}

// A child placed at one box in portrait and another in landscape.
SceneObject& posto(SceneObject& parent, std::string name, Vec2 min_v, Vec2 max_v, Vec2 min_o,
                   Vec2 max_o) {
    SceneObject& o = parent.create_child(std::move(name));
    adatta(o, min_v, max_v, min_o, max_o);
    return o;
}

// Stretches a widget built at a fixed size over its parent's box.
void riempi(SceneObject& o) {
    o.rect().set_anchors({0, 0}, {1, 1});
    o.rect().size_delta = {0, 0};
    o.rect().anchored_position = {0, 0};
}

// A row of the form: the phrase at the left, the field's box at the right.
SceneObject& riga_modulo(SceneObject& box, std::string name, std::string chiave, Vec2 min_v,
                         Vec2 max_v, Vec2 min_o, Vec2 max_o) {
    SceneObject& riga = posto(box, std::move(name), min_v, max_v, min_o, max_o);
    ui::etichetta(riga, "etichetta", {0, 0}, {0.3f, 1}, std::move(chiave), 36,
                  TextAlign::middle_left)
        .wrap = false;
    return ui::riquadro(riga, "campo", {0.32f, 0.08f}, {1, 0.92f});
}

platform::Dropdown& lista(SceneObject& campo, std::string name) {
    SceneObject& o = platform::make_dropdown(campo, std::move(name), {400, 80}, 36);
    riempi(o);
    return *o.get_component<platform::Dropdown>();
}

platform::Text& statistica(SceneObject& fila, std::string name, float x0, float x1) {
    SceneObject& cella = ui::riquadro(fila, name + "_cella", {x0, 0}, {x1, 1});
    ui::sfondo(cella, {1, 1, 1, 0.06f});
    platform::Text& t = ui::testo(cella, std::move(name), {0.04f, 0.04f}, {0.96f, 0.96f}, "", 30);
    t.wrap = true;
    return t;
}

// The hourglass turns over while it is shown: half a turn, a pause, again.
class clessidra_che_gira : public platform::Component {
  protected:
    void on_enabled() override { gira(); }

  private:
    void gira() {
        platform::tween::rotate_by(object(), 180, 0.5)
            .ease(platform::Ease::out_cubic)
            .delay(0.7)
            .on_complete([this] { gira(); });
    }
};

// The composer's frame on the screen, the profile's own box in either
// orientation so that nothing of the profile shows around it.
constexpr Vec2 composer_min_v{0.04f, 0.03f}, composer_max_v{0.96f, 0.97f};
constexpr Vec2 composer_min_o{0.1f, 0.04f}, composer_max_o{0.9f, 0.96f};

Vec2 nel(Vec2 f, Vec2 min, Vec2 max) {
    return {min.x + f.x * (max.x - min.x), min.y + f.y * (max.y - min.y)};
}

// Places a child of the composer's screen at a box given in fractions of the
// composer's frame. The entrance animations look for the arrows and the part
// pictures as direct children of "avatar_creator", so they are placed on the
// screen itself rather than inside the frame.
void nel_riquadro(SceneObject& o, Vec2 min_v, Vec2 max_v, Vec2 min_o, Vec2 max_o) {
    adatta(o, nel(min_v, composer_min_v, composer_max_v),
           nel(max_v, composer_min_v, composer_max_v), nel(min_o, composer_min_o, composer_max_o),
           nel(max_o, composer_min_o, composer_max_o));
}

// The box (min, max) taken within the box (dentro_min, dentro_max).
std::pair<Vec2, Vec2> parte_di(Vec2 dentro_min, Vec2 dentro_max, Vec2 min, Vec2 max) {
    return {nel(min, dentro_min, dentro_max), nel(max, dentro_min, dentro_max)};
}

// The composer's screen over the whole panel, hidden until its button.
avatar_creator_script& costruisci_composer(SceneObject& pannello) {
    SceneObject& schermo = ui::riquadro(pannello, "avatar_creator", {0, 0}, {1, 1});
    ui::sfondo(schermo, {0, 0, 0, 0.55f});
    SceneObject& box =
        posto(schermo, "riquadro", composer_min_v, composer_max_v, composer_min_o, composer_max_o);
    ui::cornice(box);
    ui::etichetta(box, "titolo", {0, 0}, {1, 1}, "avatar_titolo", 50).bold = true;
    adatta(*box.find_child("titolo"), {0.05f, 0.91f}, {0.95f, 0.975f}, {0.05f, 0.87f},
           {0.95f, 0.97f});

    auto& c = schermo.add_component<avatar_creator_script>();
    // The four parts stacked as the composition lays them.
    platform::Image* strati[4];
    const char* nomi[4] = {"Image_corpo", "Image_capelli", "Image_abiti", "Image_volto"};
    for (int i = 0; i < 4; ++i) {
        strati[i] = &ui::figura(schermo, nomi[i], {0, 0}, {1, 1}, nullptr);
        strati[i]->raycast_target = false;
        nel_riquadro(strati[i]->object(), {0.2f, 0.55f}, {0.8f, 0.885f}, {0.05f, 0.22f},
                     {0.45f, 0.85f});
    }
    c.body_img = strati[0];
    c.hair_img = strati[1];
    c.kit_img = strati[2];
    c.face_img = strati[3];

    struct Riga {
        const char* nome;
        const char* chiave;
        void (avatar_creator_script::*sinistra)();
        void (avatar_creator_script::*destra)();
    };
    const Riga righe[4] = {
        {"capelli", "avatar_capelli", &avatar_creator_script::select_left_hair,
         &avatar_creator_script::select_right_hair},
        {"viso", "avatar_viso", &avatar_creator_script::select_left_face,
         &avatar_creator_script::select_right_face},
        {"corpo", "avatar_corpo", &avatar_creator_script::select_left_body,
         &avatar_creator_script::select_right_body},
        {"abiti", "avatar_abiti", &avatar_creator_script::select_left_kit,
         &avatar_creator_script::select_right_kit},
    };
    avatar_creator_script* composer = &c;
    for (int i = 0; i < 4; ++i) {
        const float fi = static_cast<float>(i);
        const float yv = 0.455f - 0.075f * fi, yo = 0.7f - 0.15f * fi;
        const Vec2 min_v{0.08f, yv}, max_v{0.92f, yv + 0.062f};
        const Vec2 min_o{0.5f, yo}, max_o{0.95f, yo + 0.13f};
        // The row's ground and name; its arrows lie over its two ends.
        SceneObject& riga =
            ui::riquadro(schermo, std::string("riga_") + righe[i].nome, {0, 0}, {1, 1});
        nel_riquadro(riga, min_v, max_v, min_o, max_o);
        ui::sfondo(riga, {1, 1, 1, 0.06f});
        ui::etichetta(riga, "nome", {0.22f, 0}, {0.78f, 1}, righe[i].chiave, 38).wrap = false;
        SceneObject& sx = ui::pulsante_tondo(schermo, std::string("btn_left_") + righe[i].nome,
                                             {0, 0}, {1, 1}, "<", 46);
        SceneObject& dx = ui::pulsante_tondo(schermo, std::string("btn_right_") + righe[i].nome,
                                             {0, 0}, {1, 1}, ">", 46);
        const auto sx_v = parte_di(min_v, max_v, {0, 0}, {0.22f, 1});
        const auto sx_o = parte_di(min_o, max_o, {0, 0}, {0.22f, 1});
        const auto dx_v = parte_di(min_v, max_v, {0.78f, 0}, {1, 1});
        const auto dx_o = parte_di(min_o, max_o, {0.78f, 0}, {1, 1});
        nel_riquadro(sx, sx_v.first, sx_v.second, sx_o.first, sx_o.second);
        nel_riquadro(dx, dx_v.first, dx_v.second, dx_o.first, dx_o.second);
        auto sinistra = righe[i].sinistra;
        auto destra = righe[i].destra;
        al_tocco(sx, [composer, sinistra] { (composer->*sinistra)(); });
        al_tocco(dx, [composer, destra] { (composer->*destra)(); });
    }

    SceneObject& indietro =
        ui::pulsante(schermo, "chiudi_avatar", {0, 0}, {1, 1}, "menu_indietro", false, 40);
    nel_riquadro(indietro, {0.05f, 0.125f}, {0.48f, 0.185f}, {0.05f, 0.04f}, {0.24f, 0.18f});
    SceneObject& caso =
        ui::pulsante(schermo, "casuale_avatar", {0, 0}, {1, 1}, "avatar_casuale", false, 40);
    nel_riquadro(caso, {0.52f, 0.125f}, {0.95f, 0.185f}, {0.26f, 0.04f}, {0.45f, 0.18f});
    SceneObject& ok =
        ui::pulsante(schermo, "ok_avatar", {0, 0}, {1, 1}, "avatar_conferma", true, 44);
    nel_riquadro(ok, {0.2f, 0.03f}, {0.8f, 0.1f}, {0.55f, 0.04f}, {0.95f, 0.18f});
    SceneObject* s = &schermo;
    al_tocco(indietro, [s] { s->set_active(false); });
    al_tocco(caso, [composer] { composer->select_random(); });
    al_tocco(ok, [composer] { composer->ok_mrge_click(); });
    schermo.set_active(false);
    return c;
}

}  // namespace

SceneObject& costruisci_profilo(SceneObject& root, SceneObject& lobby) {
    nameplayerpanel_script::registra_frasi_profilo(platform::localisation());
    SceneObject& p = pannello_a_tutto_schermo(root, "NamePlayerPanel", {0.04f, 0.03f},
                                              {0.96f, 0.97f}, {0.1f, 0.04f}, {0.9f, 0.96f});
    SceneObject& box = riquadro_di(p);
    ui::cornice(box);
    auto& np = p.add_component<nameplayerpanel_script>();
    np.multiplayerPanel = &lobby;

    SceneObject& titolo =
        posto(box, "titolo", {0.05f, 0.92f}, {0.95f, 0.985f}, {0.03f, 0.88f}, {0.4f, 0.97f});
    ui::etichetta(titolo, "testo", {0, 0}, {1, 1}, "titolo_profilo", 50).bold = true;

    // The avatar's frame: the photo or the composed avatar is fitted in it.
    SceneObject& cornice = posto(box, "cornice_avatar", {0.28f, 0.67f}, {0.72f, 0.91f},
                                 {0.07f, 0.36f}, {0.36f, 0.86f});
    ui::sfondo(cornice, {1, 1, 1, 0.08f});
    SceneObject& foto = ui::riquadro(cornice, "avatar", {0, 0}, {1, 1});
    foto.rect().set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    foto.rect().size_delta = {300, 300};
    np.avatar = &foto.add_component<platform::Image>();
    np.avatar->raycast_target = false;

    SceneObject& crea =
        ui::pulsante(box, "crea_avatar_btn", {0, 0}, {1, 1}, "profilo_crea_avatar", false, 34);
    adatta(crea, {0.06f, 0.595f}, {0.49f, 0.655f}, {0.03f, 0.22f}, {0.21f, 0.32f});
    // The photo's control: the gallery pick binds to it.
    SceneObject& scegli = ui::pulsante(box, "foto_btn", {0, 0}, {1, 1}, "profilo_foto", false, 34);
    adatta(scegli, {0.51f, 0.595f}, {0.94f, 0.655f}, {0.22f, 0.22f}, {0.4f, 0.32f});

    SceneObject& nome = riga_modulo(box, "riga_nome", "profilo_nome", {0.05f, 0.5f},
                                    {0.95f, 0.565f}, {0.43f, 0.72f}, {0.97f, 0.84f});
    SceneObject& voce = platform::make_text_entry(nome, "inputField", {400, 80}, 38);
    riempi(voce);
    np.inputField = voce.get_component<platform::TextEntry>();
    np.inputField->max_length = 30;
    SceneObject& eta = riga_modulo(box, "riga_eta", "label_eta", {0.05f, 0.42f}, {0.95f, 0.485f},
                                   {0.43f, 0.58f}, {0.97f, 0.7f});
    np.m_dropdownAges_np = &lista(eta, "m_dropdownAges_np");
    SceneObject& paese = riga_modulo(box, "riga_paese", "label_localita", {0.05f, 0.34f},
                                     {0.95f, 0.405f}, {0.43f, 0.44f}, {0.97f, 0.56f});
    np.m_dropdownPaese_np = &lista(paese, "m_dropdownPaese_np");
    // The province's label belongs to its list, so that the two hide together
    // when the country is not Italy.
    SceneObject& riga_provincia = posto(box, "riga_provincia", {0.05f, 0.26f}, {0.95f, 0.325f},
                                        {0.43f, 0.3f}, {0.97f, 0.42f});
    SceneObject& provincia = ui::riquadro(riga_provincia, "campo", {0.32f, 0.08f}, {1, 0.92f});
    np.m_dropdownProvince_np = &lista(provincia, "m_dropdownProvince_np");
    ui::etichetta(np.m_dropdownProvince_np->object(), "etichetta", {-0.47f, 0}, {-0.03f, 1},
                  "profilo_provincia", 36, TextAlign::middle_left)
        .wrap = false;

    SceneObject& statistiche =
        posto(box, "statistiche", {0.05f, 0.15f}, {0.95f, 0.24f}, {0.03f, 0.09f}, {0.4f, 0.205f});
    np.punti_text = &statistica(statistiche, "punti_text", 0, 0.32f);
    np.partite_vinteTMP = &statistica(statistiche, "partite_vinteTMP", 0.34f, 0.66f);
    np.partite_perseTMP = &statistica(statistiche, "partite_perseTMP", 0.68f, 1);
    // The coins, under the three cells on a line of their own without a
    // ground: empty (as it is until something stores coins) it shows nothing.
    SceneObject& monete =
        posto(box, "monete", {0.05f, 0.115f}, {0.95f, 0.145f}, {0.03f, 0.04f}, {0.4f, 0.085f});
    np.monete_text = &ui::testo(monete, "monete_text", {0, 0}, {1, 1}, "", 30);

    SceneObject& indietro =
        ui::pulsante(box, "indietro_btn", {0, 0}, {1, 1}, "menu_indietro", false, 40);
    adatta(indietro, {0.05f, 0.03f}, {0.45f, 0.11f}, {0.45f, 0.05f}, {0.68f, 0.19f});
    SceneObject& conferma =
        ui::pulsante(box, "continue_btn", {0, 0}, {1, 1}, "profilo_conferma", true, 40);
    adatta(conferma, {0.5f, 0.03f}, {0.95f, 0.11f}, {0.71f, 0.05f}, {0.97f, 0.19f});
    np.continue_btn = conferma.get_component<platform::Button>();

    // The warning: its first child holds the text; a tap closes it.
    SceneObject& avviso =
        posto(box, "warning", {0.06f, 0.69f}, {0.94f, 0.89f}, {0.43f, 0.3f}, {0.97f, 0.7f});
    ui::sfondo(avviso, {0.42f, 0.09f, 0.08f, 1});
    ui::testo(avviso, "testo", {0.05f, 0.3f}, {0.95f, 0.95f}, "", 40).wrap = true;
    avviso.add_component<platform::Button>();
    ui::etichetta(avviso, "chiudi", {0.05f, 0.04f}, {0.95f, 0.3f}, "profilo_chiudi_avviso", 30,
                  TextAlign::middle_center, ui::oro);
    avviso.set_active(false);
    np.warning = &avviso;

    // The hourglass over the whole panel while the registration waits.
    SceneObject& clessidra = ui::riquadro(p, "clessidra_panel", {0, 0}, {1, 1});
    ui::sfondo(clessidra, {0, 0, 0, 0.45f});
    platform::png::Decoded figura = platform::png::load_file(assets::hourglass_path(), "clessidra");
    if (figura.ok()) {
        platform::Image& img =
            ui::figura(clessidra, "clessidra", {0.3f, 0.42f}, {0.7f, 0.58f}, figura.picture);
        img.raycast_target = false;
        img.object().add_component<clessidra_che_gira>();
    } else {
        ui::testo(clessidra, "clessidra", {0.3f, 0.42f}, {0.7f, 0.58f}, "\u2026", 140);
    }
    clessidra.set_active(false);
    np.clessidra_panel = &clessidra;

    avatar_creator_script& composer = costruisci_composer(p);
    np.avatar_creator_gmobj = &composer.object();

    nameplayerpanel_script* panel = &np;
    SceneObject* schermo = &composer.object();
    al_tocco(conferma, [panel] { panel->registername(); });
    al_tocco(avviso, [panel] { panel->chiudi_warning(); });
    al_tocco(crea, [schermo] { schermo->set_active(true); });
    al_tocco(scegli, [panel] { panel->PickImage(nameplayerpanel_script::lato_massimo_foto); });
    al_tocco(indietro, [&p] {
        p.set_active(false);
        if (SceneObject* m =
                p.scene() != nullptr ? p.scene()->find("MainMenupanel", true) : nullptr)
            m->set_active(true);
    });
    return p;
}

}  // namespace menu
