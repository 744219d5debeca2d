/*
 * Builds the profile form, filters the typed name and registers the profile with the server,
 * opening the lobby when the server accepts it or nothing has changed. start_setname attaches the
 * listeners before it puts stored values in; from then on SetPlayerName cleans the name field and
 * the list listeners record selections in the new_ members. registername fixes the player id and
 * starts PostUser, which compares those members with the settings store, posts them, and writes to
 * the store after an accepting reply. Hiding the panel through apri_lobby ends its routines, so
 * anything to be saved must be saved before that call.
 */
#include "menu/nameplayerpanel_script.h"

#include <cstdio>
#include <string_view>

#include "menu/avatar_creator_script.h"
#include "menu/canvas_extensions.h"
#include "menu/lingua_sistema.h"
#include "menu/network_manager.h"
#include "menu/servizio_push.h"
#include "online/server_gioco.h"
#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/reset.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "platform/text_entry.h"

std::string nameplayerpanel_script::defaultName;
std::string nameplayerpanel_script::server_path;

namespace {

// Runs during static initialisation, so the hook is registered without any panel existing. The two
// strings are static and outlive each panel; the hook is what empties them on a reset.
[[maybe_unused]] const bool azzeramento = [] {
    platform::register_reset_hook("nameplayerpanel_script", [] {
        nameplayerpanel_script::defaultName.clear();
        nameplayerpanel_script::server_path.clear();
    });
    return true;
}();

bool spazio(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string senza_spazi_ai_lati(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && spazio(s[a])) ++a;
    while (b > a && spazio(s[b - 1])) --b;
    return std::string(s.substr(a, b - a));
}

// Empty text is refused too, so a server reply that carries no id is not stored as one.
bool solo_cifre(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The first option with the text, or "-" (the first option) when none has it.
void seleziona(platform::Dropdown* lista, const std::string& testo) {
    if (lista == nullptr) return;
    const std::vector<std::string>& opzioni = lista->options();
    int scelta = 0;
    for (std::size_t i = 0; i < opzioni.size(); ++i)
        if (opzioni[i] == testo) {
            scelta = static_cast<int>(i);
            break;
        }
    lista->set_value(scelta);
}

std::string stringa(std::string_view chiave) {
    return platform::settings().get_string(chiave);
}

bool c_e(std::string_view chiave) {
    return platform::settings().has_key(chiave);
}

// Clears the registration flag however the routine ends: its reply handled,
// or the routine dropped with the panel.
struct fine_registrazione {
    // A reference to the panel's own flag, not a copy: the guard has to be destroyed while the
    // panel still exists.
    bool& in_corso;
    ~fine_registrazione() { in_corso = false; }
};

}  // namespace

// Works byte by byte, so a letter outside ASCII loses all its UTF-8 bytes: " Zoë_7 b" becomes "Zo7
// b". Filtering a filtered name changes nothing, which is what lets SetPlayerName put the result
// back into the field.
std::string nameplayerpanel_script::nome_filtrato(const std::string& value) {
    std::string pulito;
    for (char c : value)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == ' ' || c == '-')
            pulito += c;
    // The blank just typed between two words stays while the player types;
    // the name is trimmed when it is confirmed.
    const std::size_t inizio = pulito.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string() : pulito.substr(inizio);
}

void nameplayerpanel_script::on_created() {
    avatar_creator_script::carica_imagearray();
}

void nameplayerpanel_script::on_enabled() {
    start_routine(ReadMyPNG());
    if (NetworkManager::instance != nullptr)
        NetworkManager::instance->privacy_control_notification_permission();
    // The photo and the statistics are refreshed at every show; the steps below the mostrato_
    // check run once per panel, since a second start_setname would attach the listeners again.
    mostra_statistiche();
    if (mostrato_) return;
    mostrato_ = true;
    start_routine(genera_avatar_a_caso());
    PlayerID = servizio_push::getuserID();
    start_setname();
}

void nameplayerpanel_script::start_setname() {
    if (m_dropdownAges_np != nullptr) {
        m_dropdownAges_np->add_options(opzioni_eta());
        m_dropdownAges_np->add_listener(
            [this](int) { DropdownValueChangedAge(*m_dropdownAges_np); });
    }
    if (m_dropdownProvince_np != nullptr) {
        m_dropdownProvince_np->add_options(opzioni_province());
        m_dropdownProvince_np->add_listener(
            [this](int) { DropdownValueChangedProvincia(*m_dropdownProvince_np); });
    }
    if (m_dropdownPaese_np != nullptr) {
        m_dropdownPaese_np->add_options(opzioni_paesi());
        m_dropdownPaese_np->add_listener(
            [this](int) { DropdownValueChangedPaese(*m_dropdownPaese_np); });
    }
    if (inputField != nullptr)
        inputField->add_change_listener([this](const std::string& v) { SetPlayerName(v); });

    defaultName.clear();
    age = provincia = "-";
    new_age = new_provincia = paese = new_paese = "-";

    if (c_e("PlayerName")) {
        defaultName = stringa("PlayerName");
        // A stored name made only of blanks is not put into the field.
        if (!senza_spazi_ai_lati(defaultName).empty() && inputField != nullptr)
            inputField->set_text(defaultName);
    } else if (inputField != nullptr) {
        char numero[32];
        // Seven significant digits keep the whole range out of exponent form. The change listener
        // is already attached, so the filter drops the decimal point: 1234.567 ends up as
        // "User1234567".
        std::snprintf(numero, sizeof numero, "%.7g",
                      static_cast<double>(platform::random::range(1.0f, 50000.0f)));
        inputField->set_text(std::string("User") + numero);
    }

    if (c_e("PlayerAge")) {
        age = stringa("PlayerAge");
        seleziona(m_dropdownAges_np, age);
    }
    if (c_e("PlayerProvincia")) {
        provincia = stringa("PlayerProvincia");
        seleziona(m_dropdownProvince_np, provincia);
    }
    if (c_e("PlayerPaese")) {
        paese = stringa("PlayerPaese");
        seleziona(m_dropdownPaese_np, paese);
        // A stored country wins; the system language is consulted only when there is none.
        return;
    }
    const std::string lingua = lingua_di_sistema();
    // The numbers are indexes into opzioni_paesi(), so reordering that list means changing them
    // too. 0 stands for no default and leaves the selection alone.
    int posizione = 0;
    if (lingua == "Italian") posizione = 106;
    if (lingua == "Portuguese") posizione = 30;
    if (lingua == "Spanish") posizione = 202;
    if (posizione == 0 || m_dropdownPaese_np == nullptr) return;
    m_dropdownPaese_np->set_value(posizione);
    // Stored at once, so the next time the form is built it takes the stored branch above, even if
    // the system language has changed meanwhile.
    platform::settings().set_string("PlayerPaese", m_dropdownPaese_np->value_text());
}

void nameplayerpanel_script::DropdownValueChangedAge(platform::Dropdown& changeP) {
    new_age = changeP.value_text();
}

void nameplayerpanel_script::DropdownValueChangedProvincia(platform::Dropdown& changeP) {
    new_provincia = changeP.value_text();
}

void nameplayerpanel_script::DropdownValueChangedPaese(platform::Dropdown& changeP) {
    new_paese = changeP.value_text();
    // The comparison is with the option's text, so the entry in opzioni_paesi() must stay spelled
    // exactly "Italy" for the province list to appear.
    if (m_dropdownProvince_np != nullptr)
        m_dropdownProvince_np->object().set_active(new_paese == "Italy");
}

void nameplayerpanel_script::SetPlayerName(const std::string& value) {
    // Blank input only disables the confirm; the field is left as typed. Input such as "!!" gets
    // past this check, is filtered down to nothing and disables the confirm at the end.
    if (senza_spazi_ai_lati(value).empty()) {
        if (continue_btn != nullptr) continue_btn->interactable = false;
        return;
    }
    const std::string pulito = nome_filtrato(value);
    // Putting the clean text back runs this filter once more, on it.
    if (inputField != nullptr) inputField->set_text(pulito);
    if (continue_btn != nullptr) continue_btn->interactable = !pulito.empty();
}

void nameplayerpanel_script::registername() {
    if (registrazione_in_corso_) {
        platform::log::write("registername: a registration is already waiting for its reply");
        return;
    }
    const std::string id = servizio_push::get_create_userID();
    // Set before PostUser starts, because PostUser may save the avatar as the photo, and that
    // upload goes out under PlayerID.
    PlayerID = id;
    start_routine(
        PostUser(senza_spazi_ai_lati(inputField != nullptr ? inputField->text() : ""), id));
}

// Both strings are taken by value: the routine is still using them after its co_await, when the
// temporaries registername passed are gone.
platform::Routine nameplayerpanel_script::PostUser(std::string new_username, std::string userID) {
    registrazione_in_corso_ = true;
    fine_registrazione fine{registrazione_in_corso_};
    if (clessidra_panel != nullptr) clessidra_panel->set_active(true);

    // Without a photo file the avatar on show becomes the photo. This comes before the comparison
    // below, so it happens even when the profile itself is unchanged.
    if (!esiste_foto() && avatar != nullptr && avatar->picture != nullptr)
        save_picked_image(avatar->picture);

    if (c_e("PlayerAge")) age = stringa("PlayerAge");
    if (c_e("PlayerProvincia")) provincia = stringa("PlayerProvincia");
    if (c_e("PlayerPaese")) paese = stringa("PlayerPaese");
    defaultName = c_e("PlayerName") ? stringa("PlayerName") : std::string();

    // An unchanged profile opens the lobby without a request. The name compared is the trimmed
    // one, so " Anna " counts as the stored "Anna"; a single differing field sends the whole form.
    if (new_username == defaultName && new_age == age && new_provincia == provincia &&
        new_paese == paese) {
        if (clessidra_panel != nullptr) clessidra_panel->set_active(false);
        apri_lobby();
        co_return;
    }

    // Empties the message box so that text from an earlier attempt does not linger.
    if (warning != nullptr && warning->child(0) != nullptr)
        if (auto* t = warning->child(0)->get_component<platform::Text>()) t->set_text("");
    const platform::Form modulo = {{"userid", userID},
                                   {"username", new_username},
                                   {"age", new_age},
                                   {"provincia", new_provincia},
                                   {"paese", new_paese}};
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("adduser.php", modulo);
    const platform::HttpReply risposta = co_await richiesta;
    if (clessidra_panel != nullptr) clessidra_panel->set_active(false);

    if (!risposta.ok()) {
        platform::log::write("PostUser: " + risposta.message);
        mostra_warning(platform::localisation().text("problemi_rete"), false);
        // The guard is still alive during these 2 s, so a press on the confirm sends nothing until
        // the message is gone and the form is back to the stored profile.
        co_await platform::wait_seconds(2);
        if (warning != nullptr) warning->set_active(false);
        rimetti_profilo_salvato();
        co_return;
    }
    const std::string& testo = risposta.text();
    platform::SettingsStore& s = platform::settings();
    // Called only for replies that accept the profile, and before apri_lobby, which ends this
    // routine. Its captures by reference hold because nothing is awaited after this point.
    auto salva_profilo = [&] {
        s.set_string("PlayerName", new_username);
        s.set_string("PlayerAge", new_age);
        s.set_string("PlayerProvincia", new_provincia);
        s.set_string("PlayerPaese", new_paese);
    };
    // Nothing is stored and the form keeps what was typed, so the player can change the name; no
    // timer hides this message.
    if (testo == "user_exist") {
        mostra_warning(platform::localisation().text("nome_gia_utilizzato"), true);
    } else if (testo == "updated") {
        salva_profilo();
        apri_lobby();
    } else if (testo.find("new_user") != std::string::npos) {
        std::string resto = testo;
        // 8 is the length of "new_user". The marker may stand anywhere in the reply: "new_user57"
        // leaves "57", which is stored as the id. A reply without a usable number still saves the
        // profile.
        for (std::size_t p; (p = resto.find("new_user")) != std::string::npos;) resto.erase(p, 8);
        // The database id names the player's conversation files: only a
        // number is taken as one.
        if (solo_cifre(resto)) {
            s.set_string("Id_player", resto);
        } else if (!resto.empty()) {
            platform::log::write("PostUser: the database id is not a number, not stored");
        }
        salva_profilo();
        apri_lobby();
    } else if (testo == "same_user") {
        s.set_string("PlayerName", new_username);
        apri_lobby();
    } else {
        // An unrecognised reply stores nothing and leaves the panel open.
        platform::log::write("PostUser response residuo: " + testo);
    }
}

void nameplayerpanel_script::mostra_warning(const std::string& testo, bool davanti) {
    if (warning == nullptr) return;
    warning->set_active(true);
    if (davanti) warning->set_as_last_sibling();
    if (SceneObject* c = warning->child(0))
        if (auto* t = c->get_component<platform::Text>()) t->set_text(testo);
}

void nameplayerpanel_script::chiudi_warning() {
    if (warning != nullptr) warning->set_active(false);
}

// Only fields with a stored value are put back; the others keep what the player chose.
void nameplayerpanel_script::rimetti_profilo_salvato() {
    if (c_e("PlayerAge")) seleziona(m_dropdownAges_np, stringa("PlayerAge"));
    if (c_e("PlayerProvincia")) seleziona(m_dropdownProvince_np, stringa("PlayerProvincia"));
    if (c_e("PlayerPaese")) seleziona(m_dropdownPaese_np, stringa("PlayerPaese"));
    if (c_e("PlayerName")) {
        defaultName = stringa("PlayerName");
        if (inputField != nullptr) inputField->set_text(defaultName);
    }
}

void nameplayerpanel_script::apri_lobby() {
    if (multiplayerPanel != nullptr) multiplayerPanel->set_active(true);
    // Last: hiding the panel ends its routines, this one's caller included.
    object().set_active(false);
}

void nameplayerpanel_script::delete_memory() {
    platform::settings().set_string("PlayerName", "");
}

platform::Routine nameplayerpanel_script::genera_avatar_a_caso() {
    if (!esiste_foto() && avatar_creator_gmobj != nullptr)
        if (auto* c = avatar_creator_gmobj->get_component<avatar_creator_script>())
            c->confeziona_avatar_a_caso();
    // The work is done before this wait; the co_await is what makes the function a coroutine.
    co_await platform::next_frame();
}

void nameplayerpanel_script::mostra_statistiche() {
    const platform::Localisation& l = platform::localisation();
    platform::SettingsStore& s = platform::settings();
    if (punti_text != nullptr)
        punti_text->set_text(l.text("punti") + ": " +
                             std::to_string(s.get_int("punti_classifica", 0)));
    if (partite_perseTMP != nullptr)
        partite_perseTMP->set_text(l.text("partite_perse") + ":\n" +
                                   std::to_string(s.get_int("partite_perse", 0)));
    if (partite_vinteTMP != nullptr)
        partite_vinteTMP->set_text(l.text("partite_vinte") + ":\n " +
                                   std::to_string(s.get_int("partite_vinte", 0)));
    // The counters above fall back to 0, but without a stored coin count this text stays as it
    // was.
    if (monete_text != nullptr && s.has_key("monete"))
        monete_text->set_text(l.text("monete") + ": " + std::to_string(s.get_int("monete", 0)));
}

void mainmenupanel_script::on_enabled() {
    if (!platform::settings().has_key("PlayerName")) return;
    // This is the component's own member, separate from the panel's static defaultName. With no
    // stored name it keeps its previous value.
    defaultName = platform::settings().get_string("PlayerName");
    platform::log::write("main menu: player name " + defaultName);
}
