/*
 * Plays a written plan of lobby steps by pressing the lobby's own controls. The constructor parses
 * the plan; frame() first passes two start-up phases (settings and photo, then panel and
 * dropdowns) and afterwards tries the current step once per frame until passo_fatto reports it
 * done. Steps never block: they look at what the lobby shows now and return false to be tried
 * again, while toccato_ keeps a seat from being tapped twice. Along the way the pictures seen on
 * the seats are collected for riga_lancio.
 */
#include "tests/e2e/lobby_giocatore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/mazzo.h"
#include "lobby/confirm_play_script.h"
#include "lobby/inviti_ricevuti.h"
#include "lobby/multiplayerPanel_script.h"
#include "lobby/testo_server.h"
#include "menu/network_manager.h"
#include "online/server_gioco.h"
#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/png.h"
#include "table/game_manager.h"

namespace e2e {
namespace {

using platform::SceneObject;

// frame() gives up on null before running a step, which is why passo_fatto, invito and
// descrivi_mio_tavolo dereference the result unchecked.
multiplayerPanel_script* lobby_di(platform::Engine& e) {
    SceneObject* p = e.scene().find("MultiPlayerPanel", true);
    return p != nullptr ? p->get_component<multiplayerPanel_script>() : nullptr;
}

// Rows marked destroyed can still be among the children, so they are skipped. The pointer is
// borrowed and is looked up again on each frame, as the lobby may redraw its list.
SceneObject* tavolo_di(multiplayerPanel_script& m, const std::string& nome) {
    if (m.panel_tavoli_da_gioco_content == nullptr) return nullptr;
    for (const auto& t : m.panel_tavoli_da_gioco_content->children())
        if (t->name() == nome && !t->destroyed()) return t.get();
    return nullptr;
}

// A picture that tells devices apart: its colours follow the id.
platform::PictureRef foto_di(const std::string& id, int lato) {
    auto p = std::make_shared<platform::Picture>();
    p->width = lato;
    p->height = lato / 2;
    p->rgba.resize(static_cast<std::size_t>(p->width * p->height * 4));
    std::uint8_t seme = 0;
    // A hash of the id kept to one byte: "p1" gives 112, then 112 * 31 + 49 = 3521, which wraps to
    // 193; "p2" gives 194.
    for (char c : id) seme = static_cast<std::uint8_t>(seme * 31 + static_cast<std::uint8_t>(c));
    for (int y = 0; y < p->height; ++y)
        for (int x = 0; x < p->width; ++x) {
            std::uint8_t* px = &p->rgba[static_cast<std::size_t>((y * p->width + x) * 4)];
            // The gradients wrap at 256 as well; the cast makes that explicit.
            px[0] = static_cast<std::uint8_t>(x * 2 + seme);
            px[1] = static_cast<std::uint8_t>(y * 3);
            px[2] = seme;
            px[3] = 255;
        }
    return p;
}

}  // namespace

// A plan such as "siedi:T:1,sfida:p2" becomes two steps. Parsing stops at the first step it can't
// read, leaving the reason in errore_ and the earlier steps in passi_.
lobby_giocatore::lobby_giocatore(const std::string& piano, int posti, const std::string& scelte,
                                 int foto, int tempo_turno)
    : posti_(posti), foto_(foto), tempo_turno_(tempo_turno) {
    for (const std::string& testo : lobby::dividi(piano, ',', false)) {
        const std::vector<std::string> f = lobby::dividi(testo, ':', true);
        passo p;
        p.verbo = f[0];
        // intero writes the seat straight into the step. A table name containing a colon yields
        // too many fields and is refused.
        if ((p.verbo == "siedi" || p.verbo == "vedi") && f.size() == 3 &&
            lobby::intero(f[2], p.sedia)) {
            p.tavolo = f[1];
        } else if (p.verbo == "alza" && f.size() == 2) {
            p.tavolo = f[1];
        } else if ((p.verbo == "sfida" || p.verbo == "invito") && f.size() == 2) {
            // The field is reused: for "sfida" it holds the friend's id, for "invito" the seat
            // number as text, with its value in p.sedia.
            p.tavolo = f[1];
            if (p.verbo == "invito" && !lobby::intero(f[1], p.sedia)) {
                errore_ = "lobby step not understood: " + testo;
                return;
            }
        } else if ((p.verbo != "caso" && p.verbo != "accetta") || f.size() != 1) {
            // Known verbs end up here too when their field count is wrong or, for "siedi" and
            // "vedi", when intero refuses the seat.
            errore_ = "lobby step not understood: " + testo;
            return;
        }
        passi_.push_back(p);
    }
    // "1005:2" asks for target 1005 and variant 2; an empty string keeps the members' defaults.
    if (!scelte.empty()) {
        const std::vector<std::string> f = lobby::dividi(scelte, ':', true);
        if (f.size() != 2 || !lobby::intero(f[0], obiettivo_) || !lobby::intero(f[1], variante_))
            errore_ = "lobby choices not understood: " + scelte;
    }
}

void lobby_giocatore::frame(platform::Engine& engine) {
    if (NetworkManager::instance == nullptr) return;
    const double ora = engine.clock().time();
    multiplayerPanel_script* m = lobby_di(engine);
    if (m == nullptr) return;
    switch (fase_) {
        case 0:
            // The menu's settings are applied half a second after it starts.
            if (da_ < 0) da_ = ora;
            if (ora - da_ < 0.6) return;
            NetworkManager::instance->max_time = tempo_turno_;
            fase_ = 1;
            da_ = ora;
            if (foto_ > 0) {
                // The photo is picked in the profile as the player would,
                // the desktop's chooser answering with the picture's file.
                namespace fs = std::filesystem;
                using platform::files::Folder;
                const std::string id = server_gioco::id_giocatore().value_or("");
                platform::files::write_bytes(Folder::data, "scelta.png",
                                             platform::png::encode(*foto_di(id, foto_)));
                const fs::path scelta = *platform::files::resolve(Folder::data, "scelta.png");
                const fs::path bin = *platform::files::resolve(Folder::data, "bin");
                fs::create_directories(bin);
                std::ofstream(bin / "zenity")
                    << "#!/bin/sh\nprintf '%s\\n' '" << scelta.string() << "'\n";
                // Without the execute permission the PATH lookup would not run the script.
                fs::permissions(bin / "zenity", fs::perms::owner_all);
                const char* path = std::getenv("PATH");
                const std::string prima = path != nullptr ? path : "";
                // The folder goes in front so that this script is found before an installed
                // zenity.
                setenv("PATH", (bin.string() + ":" + prima).c_str(), 1);
                engine.scene()
                    .find("profilo_btn", true)
                    ->get_component<platform::Button>()
                    ->click();
                engine.scene().find("foto_btn", true)->get_component<platform::Button>()->click();
                // PATH is put back right after the click, so the chooser has to be started within
                // that click.
                setenv("PATH", prima.c_str(), 1);
            }
            return;
        // The log line is awaited for 20 seconds at most; after that the player goes on without
        // it.
        case 1:
            // The photo is on the server before the player shows up anywhere.
            if (foto_ > 0 && !platform::log::contains("response: ") && ora - da_ < 20) return;
            if (SceneObject* profilo = engine.scene().find("NamePlayerPanel", true))
                profilo->set_active(false);
            m->object().set_active(true);
            if (posti_ == 4) m->myDropdown_stanze_4_players->set_value(0);
            // Dropdowns take an entry's index, not its value: target 1005 is entry 1, and so is
            // variant 2. Other choices leave the dropdown as it is.
            if (obiettivo_ == 1005) m->myDropdown_punteggio_obbiettivo->set_value(1);
            if (variante_ == 2) m->myDropdown_variante_gioco->set_value(1);
            fase_ = 2;
            return;
        default:
            break;
    }
    // Runs before the step and also after the plan is finished, so the seats are still followed
    // while the player waits for the match.
    descrivi_mio_tavolo(engine);
    if (passo_ >= passi_.size()) return;
    // At most one step is completed per frame, and the next one starts with its tap still unused.
    if (passo_fatto(engine)) {
        ++passo_;
        toccato_ = false;
    }
}

// True means the step is over; false leaves it current for the next frame, which is how waiting is
// done here.
bool lobby_giocatore::passo_fatto(platform::Engine& engine) {
    multiplayerPanel_script& m = *lobby_di(engine);
    const passo& p = passi_[passo_];
    const std::string io = server_gioco::id_giocatore().value_or("");
    if (p.verbo == "caso") {
        // The step ends with the press: the pairing itself is not awaited.
        if (auto* b = m.scelgo_a_caso; b != nullptr && b->interactable) b->click();
        return true;
    }
    if (p.verbo == "accetta") return accetta(engine);
    if (p.verbo == "invito") return invito(engine, p.sedia);
    if (p.verbo == "sfida") {
        // As a friend row opens it; the lobby is shown, so its room is named.
        confirm_play_script::apri_sfida(p.tavolo, p.tavolo);
        if (SceneObject* c = engine.scene().find_with_tag("confirmplayer"))
            if (auto* cp = c->get_component<confirm_play_script>()) cp->sendmessage();
        return true;
    }
    SceneObject* t = tavolo_di(m, p.tavolo);
    // The table may not be drawn yet, so its absence means wait, not failure.
    if (t == nullptr) return false;
    if (p.verbo == "vedi") {
        SceneObject* s = t->child(static_cast<std::size_t>(p.sedia - 1));
        const platform::PictureRef& f = s->get_component<platform::Image>()->picture;
        // The chair and the anonymous figure are placeholders, recognised by identity. The step
        // waits for a real photo and notes its size under the occupant's id, such as "120x60".
        if (f == nullptr || f == m.chair || f == m.anonymous) return false;
        visto_[s->name()] = std::to_string(f->width) + "x" + std::to_string(f->height);
        return true;
    }
    if (p.verbo == "siedi") {
        SceneObject* s = t->child(static_cast<std::size_t>(p.sedia - 1));
        // A seat object is named after its occupant, or "sedia" plus its number when free. The
        // step is done when the own id appears there, not when the tap is sent; a seat held by
        // someone else is not tapped.
        if (s->name() == io) return true;
        if (!toccato_ && s->name() == "sedia" + std::to_string(p.sedia)) {
            s->get_component<platform::Button>()->click();
            toccato_ = true;
        }
        return false;
    }
    // alza: the own seat, until the list shows it free.
    for (int k = 1; k <= posti_; ++k) {
        SceneObject* s = t->child(static_cast<std::size_t>(k - 1));
        if (s->name() != io) continue;
        if (!toccato_) {
            s->get_component<platform::Button>()->click();
            toccato_ = true;
        }
        return false;
    }
    // No seat carries the own id. After a tap this means the player has stood up; before it, the
    // seat has not shown up yet and the step keeps waiting.
    return toccato_;
}

// Opens the notifications panel if needed and takes the first row that can be accepted. One step
// accepts one invitation; with no such row it tries again next frame.
bool lobby_giocatore::accetta(platform::Engine&) {
    SceneObject* pannello = NetworkManager::instance->NotificationPanel;
    if (pannello == nullptr) return false;
    if (!pannello->active_self()) pannello->set_active(true);
    auto* lista = pannello->get_component_in_children<content_notification_script>(true);
    if (lista == nullptr) return false;
    for (const auto& r : lista->object().children()) {
        auto* riga = r->get_component<Image_notification_item_script>();
        if (r->destroyed() || riga == nullptr || riga->accept_button == nullptr ||
            !riga->accept_button->interactable)
            continue;
        riga->ClickedButtonFriend();
        return true;
    }
    return false;
}

// Works in stages over several frames: register for pushes, wait for one, switch to the room it
// names, then find the sender's table and sit there.
bool lobby_giocatore::invito(platform::Engine& engine, int sedia) {
    if (!ascolto_push_) {
        ascolto_push_ = true;
        // Registered once, on the first try. The callback captures this, so the object must live
        // as long as pushes can be delivered; a later push replaces the one held.
        platform::push::add_notification_listener(
            [this](const platform::push::Notification& n) { push_ = n; });
    }
    if (!push_) return false;
    multiplayerPanel_script& m = *lobby_di(engine);
    // "... Room: N", N as the lobby's dropdowns name the rooms.
    const std::string& payload = push_->data["payload"];
    const std::size_t at = payload.find("Room: ");
    int n = 0;
    // A single digit is read after "Room: ", which starts at the match plus 6.
    if (at == std::string::npos || !lobby::intero(payload.substr(at + 6, 1), n)) return false;
    const int stanza = n - 1;
    // Rooms count from 0 here, three per table size: "Room: 4" gives stanza 3, entry 0 of the
    // four-seat dropdown. The step then waits until the lobby reports that room in use before it
    // looks at tables.
    if (m.stanza_in_uso != stanza) {
        if (stanza < 3) {
            m.myDropdown_stanze->set_value(stanza);
        } else {
            m.myDropdown_stanze_4_players->set_value(stanza - 3);
        }
        return false;
    }
    const std::string chi = push_->data["sender"];
    const std::string io = server_gioco::id_giocatore().value_or("");
    for (const auto& t : m.panel_tavoli_da_gioco_content->children()) {
        if (t->destroyed()) continue;
        bool suo = false;
        // posti_ bounds the seats looked at, so it has to match the size of the tables in the
        // invited room.
        for (int k = 1; k <= posti_; ++k)
            suo = suo || t->child(static_cast<std::size_t>(k - 1))->name() == chi;
        if (!suo) continue;
        SceneObject* s = t->child(static_cast<std::size_t>(sedia - 1));
        // As with "siedi", one tap is sent and the step ends only when the seat shows the own id.
        if (s->name() == io) return true;
        if (!toccato_ && s->name() == "sedia" + std::to_string(sedia)) {
            s->get_component<platform::Button>()->click();
            toccato_ = true;
        }
    }
    return false;
}

// Builds a text such as "p1:120x60;sedia2:sedia" for a photo on seat 1 and a free seat 2. When the
// player isn't seated or the table is gone, sedie_ keeps its last value for the launch line.
void lobby_giocatore::descrivi_mio_tavolo(platform::Engine& engine) {
    multiplayerPanel_script& m = *lobby_di(engine);
    if (!multiplayerPanel_script::seduto()) return;
    SceneObject* t = tavolo_di(m, *multiplayerPanel_script::tavolo_scelto_passw);
    if (t == nullptr) return;
    std::string d;
    for (int k = 1; k <= posti_; ++k) {
        SceneObject* s = t->child(static_cast<std::size_t>(k - 1));
        const platform::PictureRef& p = s->get_component<platform::Image>()->picture;
        const bool libera = s->name() == "sedia" + std::to_string(k);
        // A redraw makes the seats anew, showing the chair until the next
        // refresh of the pictures: a taken seat keeps what it showed before.
        if (p == m.chair && !libera && visto_.count(s->name())) {
            d += (d.empty() ? "" : ";") + s->name() + ":" + visto_[s->name()];
            continue;
        }
        std::string cosa = p == m.chair       ? "sedia"
                           : p == m.anonymous ? "anonimo"
                           : p == nullptr
                               ? "nulla"
                               : std::to_string(p->width) + "x" + std::to_string(p->height);
        // The chair is not remembered for a taken seat, or it would overwrite the picture that the
        // branch above restores.
        if (!libera && p != m.chair) visto_[s->name()] = cosa;
        d += (d.empty() ? "" : ";") + s->name() + ":" + cosa;
    }
    sedie_ = d;
}

// Reads GameManager's static fields, so it means something only once the lobby has filled them in.
// An empty opponent or seat list is written as "-", so its field is never blank.
std::string lobby_giocatore::riga_lancio() const {
    std::ostringstream r;
    r << "lobby tavolo=" << GameManager::password_game
      << " posizione=" << GameManager::posizione_al_tavolo
      << " avversario=" << (GameManager::enemy_user_id.empty() ? "-" : GameManager::enemy_user_id)
      << " obiettivo=" << GameManager::punteggio_finale_obbiettivo
      << " variante=" << (GameManager::burracoreale ? 2 : 1)
      << " carte=" << common::dividi_deck_string(GameManager::deck_string).size()
      << " sedie=" << (sedie_.empty() ? "-" : sedie_);
    return r.str();
}

// True just once, the first time the notifications panel is seen open, so a caller can report the
// wait without repeating it. The accetta step opens the same panel and therefore counts as well.
bool lobby_giocatore::in_attesa() {
    if (attesa_scritta_) return false;
    if (NetworkManager::instance == nullptr ||
        NetworkManager::instance->NotificationPanel == nullptr)
        return false;
    if (!NetworkManager::instance->NotificationPanel->active_self()) return false;
    attesa_scritta_ = true;
    return true;
}

}  // namespace e2e
