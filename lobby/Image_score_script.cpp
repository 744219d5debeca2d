/*
 * Fills a result row for two or for four players. Setup and Setup_4_player look the row's parts up
 * again, write the scores and the date, let segni place the marks and nomi_a_quattro choose the
 * visible name labels, then write the names. Scores arrive as text and are shown as received; they
 * become numbers only for the comparison. Parts that were not found stay null and are passed over
 * by mostra and scrivi.
 */
#include "lobby/Image_score_script.h"

#include "lobby/testi_social.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/settings_store.h"
#include "platform/text.h"

namespace {

template <class T>
T* parte(platform::SceneObject& riga, const char* nome) {
    platform::SceneObject* o = riga.find_descendant(nome);
    return o != nullptr ? o->get_component<T>() : nullptr;
}

// Switches the whole object that carries the component, not the component alone.
void mostra(platform::Component* c, bool si) {
    if (c != nullptr) c->object().set_active(si);
}

void scrivi(platform::Text* t, const std::string& testo) {
    if (t != nullptr) t->set_text(testo);
}

}  // namespace

void Image_score_script::collega() {
    platform::SceneObject& r = object();
    myscoreLabel = parte<platform::Image>(r, "myscoreLabel");
    enemyscorelabel = parte<platform::Image>(r, "enemyscorelabel");
    clessidra_sud_nord = parte<platform::Image>(r, "clessidra_sud_nord");
    clessidra_est_ovest = parte<platform::Image>(r, "clessidra_est_ovest");
    _punti_sud = parte<platform::Text>(r, "_punti_sud");
    _punti_nord = parte<platform::Text>(r, "_punti_nord");
    dateText = parte<platform::Text>(r, "dateText");
    _myname = parte<platform::Text>(r, "_myname");
    _enemyname = parte<platform::Text>(r, "_enemyname");
    _sudname = parte<platform::Text>(r, "_sudname");
    _nordname = parte<platform::Text>(r, "_nordname");
    _estname = parte<platform::Text>(r, "_estname");
    _ovestname = parte<platform::Text>(r, "_ovestname");
}

// The key's presence decides: a name stored empty is returned empty, and "Tu" stands only for a
// missing key.
std::string Image_score_script::nome_proprio() {
    if (platform::settings().has_key(playerNamePrefKey))
        return platform::settings().get_string(playerNamePrefKey);
    return "Tu";
}

// Marks the higher score, hides the other mark and sets the hourglass of the lower side only. With
// "850" against "-1", 850 > -1 shows myscoreLabel, hides enemyscorelabel and turns
// clessidra_est_ovest on; with "850" against "700" that hourglass goes off. Equal scores, two "-1"
// included, change nothing.
void Image_score_script::segni(const std::string& myscore, const std::string& enemyscore) {
    int mio = 0, altro = 0;
    // A score that is no number compares with nothing: no mark moves.
    if (!social::intero(myscore, mio) || !social::intero(enemyscore, altro)) return;
    if (mio > altro) {
        mostra(myscoreLabel, true);
        mostra(enemyscorelabel, false);
        mostra(clessidra_est_ovest, enemyscore == "-1");
    } else if (mio < altro) {
        mostra(enemyscorelabel, true);
        mostra(myscoreLabel, false);
        mostra(clessidra_sud_nord, myscore == "-1");
    }
}

// Both groups are set on each call, so a row filled before for the other number of players shows
// none of its old name labels.
void Image_score_script::nomi_a_quattro(bool quattro) {
    mostra(_enemyname, !quattro);
    mostra(_myname, !quattro);
    mostra(_sudname, quattro);
    mostra(_nordname, quattro);
    mostra(_estname, quattro);
    mostra(_ovestname, quattro);
}

void Image_score_script::Setup(const std::string& myscore, const std::string& enemyscore,
                               const std::string& date, const std::string& enemyname) {
    collega();
    segni(myscore, enemyscore);
    scrivi(_punti_sud, myscore);
    scrivi(_punti_nord, enemyscore);
    scrivi(dateText, date);
    nomi_a_quattro(false);
    scrivi(_enemyname, enemyname);
    scrivi(_myname, nome_proprio());
}

// The player's own name goes to the south seat, beside _punti_sud, which takes myscore.
void Image_score_script::Setup_4_player(const std::string& myscore, const std::string& enemyscore,
                                        const std::string& date, const std::string& nordname,
                                        const std::string& estname, const std::string& ovestname) {
    collega();
    platform::log::write("Setup_4_player");
    scrivi(_punti_sud, myscore);
    scrivi(_punti_nord, enemyscore);
    segni(myscore, enemyscore);
    scrivi(dateText, date);
    nomi_a_quattro(true);
    scrivi(_nordname, nordname);
    scrivi(_estname, estname);
    scrivi(_ovestname, ovestname);
    scrivi(_sudname, nome_proprio());
}
