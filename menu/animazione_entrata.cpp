/*
 * Plays an entrance on an object as it is shown, picking the effect from a fixed table by the
 * object's name. The show observer calls riproduci(), which gets a row from scegli(), puts the
 * object at its start values with primo_passo() and then lets avvia() start the tween towards the
 * rest values. That order matters, because the tween sets out from where the first step left the
 * object. The table is constant, so the only lasting state is the component added to the object
 * and the observer's registration.
 */
#include "menu/animazione_entrata.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/group.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/shown.h"
#include "platform/tween.h"

namespace {

using platform::Ease;
using platform::SceneObject;
using platform::Vec2;

// A length of the entrance, in logical pixels: a fixed amount, or a share of
// the screen's height H or width W (H / 2 as a whole-number division).
struct Misura {
    enum Base { fissa, altezza, mezza_altezza, larghezza } base = fissa;
    float valore = 0;  // the amount, or the sign for the screen's sides

    // Turns the length into pixels for this screen. With a height of 1921, H(-1) gives -1921 and
    // mezza_H(-1) gives -960, because 1921 / 2 is cut to 960 before the sign is applied.
    float in(Vec2 schermo) const {
        switch (base) {
            case fissa:
                return valore;
            case altezza:
                return valore * schermo.y;
            case mezza_altezza:
                return valore * static_cast<float>(static_cast<int>(schermo.y) / 2);
            case larghezza:
                return valore * schermo.x;
        }
        return valore;
    }
};
constexpr Misura px(float v) {
    return {Misura::fissa, v};
}
constexpr Misura H(float segno) {
    return {Misura::altezza, segno};
}
constexpr Misura mezza_H(float segno) {
    return {Misura::mezza_altezza, segno};
}
constexpr Misura W(float segno) {
    return {Misura::larghezza, segno};
}

// What the entrance does before its tween, to the object's place on the
// screen, its scale or its group's transparency.
struct Primo {
    // The sposta_ kinds shift the object from where it stands; x_a and y_a put it at an absolute
    // world coordinate and leave the other axis alone.
    enum Cosa { niente, scala, sposta_x, sposta_y, x_a, y_a, trasparenza } cosa = niente;
    Misura misura;
};

// The tween: the scale to (v, v), a turn by v degrees, the anchored x or y
// to 0, or the group's transparency to 1.
struct Moto {
    enum Cosa { scala, ruota, x_a_zero, y_a_zero, dissolvenza } cosa = scala;
    float valore = 0;
    double secondi = 0;
    // When empty, no curve is set and the tween keeps its own default.
    std::optional<Ease> curva;
    int andata_e_ritorno = -1;  // -1 once; 0 for ever; n round trips
    bool poi_completed = false;
};

// One complete entrance: an optional log line written at each play, the start values and the tween
// that follows.
struct Entrata {
    const char* log = nullptr;
    Primo primo;
    Moto moto;
};

// The short makers below fill Moto in field order, so a field added to Moto in the middle must be
// added in each of them and in the rows that spell Moto out.
Moto y_su(double s, Ease e) {
    return {Moto::y_a_zero, 0, s, e, -1, false};
}
Moto x_su(double s, Ease e) {
    return {Moto::x_a_zero, 0, s, e, -1, false};
}
Moto scala_a(float v, double s, std::optional<Ease> e = {}, int andata_e_ritorno = -1) {
    return {Moto::scala, v, s, e, andata_e_ritorno, false};
}
Moto ruota(float gradi, double s, std::optional<Ease> e, int andata_e_ritorno) {
    return {Moto::ruota, gradi, s, e, andata_e_ritorno, false};
}

// Several names can share one entrance. A row that lists a single name gets null for the second,
// as the language fills the rest of the array with zeros.
struct Riga {
    const char* nomi[2];  // the second one may be null
    Entrata entrata;
};

// In the order in which names are tried; row 4 (the avatar composer's
// children) comes after the first three and is handled in scegli().
const Riga righe[] = {
    {{"InputFieldNamePlayerP"}, {nullptr, {Primo::scala, px(1)}, scala_a(1.3f, 1, Ease::in_back)}},
    {{"Image_avatar"}, {nullptr, {}, ruota(20, 2, Ease::shake, -1)}},
    {{"choose_image_type"}, {nullptr, {Primo::scala, px(0.1f)}, scala_a(1, 0.2)}},
    {{"Singleplayer_btn"}, {nullptr, {Primo::sposta_x, px(200)}, x_su(0.5, Ease::out_sine)}},
    {{"rate_me"}, {nullptr, {Primo::sposta_x, px(-200)}, x_su(0.5, Ease::out_sine)}},
    {{"shareme", "highscore"}, {nullptr, {Primo::sposta_x, px(200)}, x_su(0.5, Ease::out_sine)}},
    {{"SettingBtn"}, {nullptr, {Primo::sposta_x, px(200)}, x_su(1, Ease::out_bounce)}},
    {{"monete_text", "punti_text"}, {nullptr, {Primo::scala, px(0.1f)}, scala_a(1, 0.2)}},
    {{"PanelSetting"}, {nullptr, {Primo::y_a, H(-1)}, y_su(0.5, Ease::out_sine)}},
    {{"Panel_popup_monete_giornaliere"},
     {nullptr, {Primo::y_a, H(-1)}, {Moto::y_a_zero, 0, 0.5, Ease::out_sine, -1, true}}},
    {{"PanelHS"}, {nullptr, {Primo::y_a, H(-1)}, y_su(0.5, Ease::out_sine)}},
    {{"PanelRules", "PanelPrivacytext"},
     {nullptr, {Primo::y_a, H(-1)}, y_su(0.5, Ease::out_cubic)}},
    {{"Background_1"},
     {nullptr, {Primo::trasparenza, px(0)}, {Moto::dissolvenza, 1, 2, {}, -1, false}}},
    {{"Panel_tavoli_da_gioco"}, {nullptr, {Primo::x_a, mezza_H(-1)}, x_su(0.5, Ease::out_sine)}},
    {{"label_punteggio_obiettivo"},
     {nullptr, {Primo::sposta_x, px(-200)}, x_su(0.5, Ease::out_sine)}},
    {{"label_gioco_variante"}, {nullptr, {Primo::sposta_x, px(200)}, x_su(0.5, Ease::out_sine)}},
    {{"score_single_label"}, {nullptr, {Primo::y_a, H(1)}, y_su(0.5, Ease::out_sine)}},
    {{"headerText"}, {nullptr, {Primo::scala, px(1)}, scala_a(1.2f, 2, {}, 0)}},
    {{"Panel_warning"}, {nullptr, {Primo::y_a, H(1)}, y_su(0.5, Ease::out_sine)}},
    {{"Panel_sicurodiabbandonare", "ChatPanel"},
     {nullptr, {Primo::y_a, H(-1)}, y_su(0.5, Ease::out_sine)}},
    {{"punti_obbiettivo"}, {nullptr, {Primo::y_a, mezza_H(-1)}, y_su(0.5, Ease::out_sine)}},
    {{"Button_msg", "Panel_avversario_nord"},
     {nullptr, {Primo::x_a, H(1)}, x_su(0.5, Ease::out_sine)}},
    {{"label_gioca_subito", "label_siediti_al_tavolo"},
     {nullptr, {Primo::scala, px(1)}, scala_a(1.1f, 2, {}, 0)}},
    {{"Second_slide", "Third_slide"},
     {"Second_slide", {Primo::sposta_x, W(-1)}, x_su(0.2, Ease::in_cubic)}},
    {{"clessidra"}, {nullptr, {}, ruota(180, 2, {}, 0)}},
    {{"SearchFriends_2_players", "SearchFriends_4_players"},
     {nullptr, {Primo::scala, px(1)}, scala_a(1.3f, 0.4, {}, 2)}},
};
// Counts the rows that win over the composer's rules in scegli(). A row inserted among the first
// three, or taken from them, must change this number too.
constexpr int righe_prima_del_compositore = 3;

// The composer's entrances are kept out of the table because they are matched by prefix and
// parent, not by whole name.
const Entrata destra_compositore{nullptr, {Primo::sposta_x, px(200)}, x_su(1, Ease::out_bounce)};
const Entrata sinistra_compositore{nullptr, {Primo::sposta_x, px(-200)}, x_su(1, Ease::out_bounce)};
const Entrata immagine_compositore{
    "move image", {Primo::sposta_y, px(-200)}, y_su(1, Ease::out_bounce)};

bool inizia_con(const std::string& nome, std::string_view prefisso) {
    return nome.size() >= prefisso.size() && nome.compare(0, prefisso.size(), prefisso) == 0;
}

// Row of each name: its place in righe.
const std::unordered_map<std::string_view, int>& per_nome() {
    // Built once, on the first call. The keys are views of string literals, which live as long as
    // the program, so nothing is copied. emplace keeps the first entry, so a name listed twice
    // would use its earlier row.
    static const std::unordered_map<std::string_view, int> mappa = [] {
        std::unordered_map<std::string_view, int> m;
        for (int i = 0; i < static_cast<int>(std::size(righe)); ++i)
            for (const char* n : righe[i].nomi)
                if (n != nullptr) m.emplace(n, i);
        return m;
    }();
    return mappa;
}

// Gives the entrance for an object, or null for none. The first three rows are tried before
// anything else, so "Image_avatar" turns even under "avatar_creator", although it also begins with
// "Image".
const Entrata* scegli(const SceneObject& o) {
    const auto& m = per_nome();
    const auto it = m.find(o.name());
    const int riga = it != m.end() ? it->second : -1;
    if (riga >= 0 && riga < righe_prima_del_compositore) return &righe[riga].entrata;
    // Under this parent the prefixes decide alone: a child that matches none gets no entrance,
    // even when a later row of the table has its name.
    if (o.parent() != nullptr && o.parent()->name() == "avatar_creator") {
        if (inizia_con(o.name(), "btn_right")) return &destra_compositore;
        if (inizia_con(o.name(), "btn_left")) return &sinistra_compositore;
        if (inizia_con(o.name(), "Image")) return &immagine_compositore;
        return nullptr;
    }
    return riga >= 0 ? &righe[riga].entrata : nullptr;
}

// Works in world coordinates, while the move tweens end at anchored 0. An object moved by sposta_x
// with px(200) starts 200 to the side and slides to its anchor, not necessarily to where it stood
// before.
void primo_passo(SceneObject& o, const Primo& p, Vec2 schermo) {
    platform::RectTransform& r = o.rect();
    const float v = p.misura.in(schermo);
    const Vec2 qui = r.world_position();
    switch (p.cosa) {
        case Primo::niente:
            break;
        case Primo::scala:
            r.local_scale = {v, v};
            break;
        case Primo::sposta_x:
            r.set_world_position({qui.x + v, qui.y});
            break;
        case Primo::sposta_y:
            r.set_world_position({qui.x, qui.y + v});
            break;
        case Primo::x_a:
            r.set_world_position({v, qui.y});
            break;
        case Primo::y_a:
            r.set_world_position({qui.x, v});
            break;
        case Primo::trasparenza: {
            auto* g = o.get_component<platform::GroupTransparency>();
            // The group component is added when the object has none; avvia() then finds this same
            // one and fades it up from the alpha set here.
            if (g == nullptr) g = &o.add_component<platform::GroupTransparency>();
            g->alpha = v;
            break;
        }
    }
}

// Starts only the bare tween; the curve, the round trips and the completion callback are added by
// riproduci().
platform::Tween avvia(SceneObject& o, const Moto& m) {
    namespace tween = platform::tween;
    switch (m.cosa) {
        case Moto::scala:
            return tween::scale_to(o, {m.valore, m.valore}, m.secondi);
        case Moto::ruota:
            return tween::rotate_by(o, m.valore, m.secondi);
        case Moto::x_a_zero:
            return tween::move_x_to(o, 0, m.secondi);
        case Moto::y_a_zero:
            return tween::move_y_to(o, 0, m.secondi);
        case Moto::dissolvenza: {
            auto* g = o.get_component<platform::GroupTransparency>();
            if (g == nullptr) g = &o.add_component<platform::GroupTransparency>();
            return tween::fade_to(*g, m.valore, m.secondi);
        }
    }
    return {};
}

// Without an engine the size is 0 by 0, so starts measured from the screen become 0 while fixed
// pixel amounts still hold.
Vec2 schermo_di(const SceneObject& o) {
    const platform::Engine* e = o.engine();
    return e != nullptr ? e->screen_size() : Vec2{0, 0};
}

}  // namespace

void animazione_entrata::riproduci() {
    SceneObject& o = object();
    const Entrata* e = scegli(o);
    // An object without an entrance, or one that is not live, is left untouched: neither the start
    // values nor the tween are applied.
    if (e == nullptr || !o.live()) return;
    if (e->log != nullptr) platform::log::write(e->log);
    primo_passo(o, e->primo, schermo_di(o));
    platform::Tween t = avvia(o, e->moto);
    if (e->moto.curva) t.ease(*e->moto.curva);
    // The value 0 must pass this test, since it means endless round trips; only -1 leaves the
    // tween to run once.
    if (e->moto.andata_e_ritorno >= 0) t.ping_pong(e->moto.andata_e_ritorno);
    if (e->moto.poi_completed) {
        // The object may be destroyed before the tween ends, so the callback holds a handle
        // instead of a pointer. The component is looked up again as well, and if either is gone
        // nothing happens.
        const platform::ObjectHandle handle(&o);
        t.on_complete([handle] {
            if (SceneObject* obj = handle.get())
                if (auto* a = obj->get_component<animazione_entrata>()) a->completed();
        });
    }
}

// Runs from the callback set in riproduci(). On a screen 1920 high the object waits 2 s, then
// takes 0.5 s to reach anchored y -1920.
void animazione_entrata::completed() {
    SceneObject& o = object();
    if (!o.live()) return;
    platform::tween::move_y_to(o, -schermo_di(o).y, 0.5).delay(2).ease(Ease::out_sine);
}

namespace menu {

// Asks the same chooser that riproduci() uses, so the answer always agrees with what would play.
bool ha_animazione_entrata(const SceneObject& oggetto) {
    return scegli(oggetto) != nullptr;
}

void registra_animazioni_entrata() {
    platform::add_show_observer("animazione_entrata", [](SceneObject& o) {
        // Objects without an entrance leave here, before a component could be added to them.
        if (scegli(o) == nullptr) return;
        auto* a = o.get_component<animazione_entrata>();
        if (a == nullptr) a = &o.add_component<animazione_entrata>();
        // The component is reused at later shows, so one that has been disabled keeps its object
        // still.
        if (a->enabled()) a->riproduci();
    });
}

}  // namespace menu
