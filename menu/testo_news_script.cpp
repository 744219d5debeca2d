/*
 * Turns news with link marks into coloured text and finds the link under a tap by measuring that
 * text again. imposta_notizie records the lines as shown and where each link sits in them; link_in
 * combines this with the font size and alignment, and on_tap swaps the news for the list. Every
 * load replaces the lines and links, so a Link pointer is good only until the next one.
 */
#include "menu/testo_news_script.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/text.h"

namespace {

constexpr std::string_view apri = "<link=\"";
constexpr std::string_view chiudi = "</link>";
constexpr std::string_view colore_link = "<color=#7FD4FF>";
// The font's line advance, in font sizes (DejaVu Sans, as the window draws it).
constexpr float passo_riga = 1.164f;

}  // namespace

void testo_news_script::imposta_notizie(std::string_view sorgente) {
    links_.clear();
    // Starts with one empty line, because righe_.back() is used before any line break has been
    // read.
    righe_.assign(1, "");
    std::string mostrato;
    std::size_t i = 0;
    while (i < sorgente.size()) {
        if (sorgente.compare(i, apri.size(), apri) == 0) {
            const std::size_t fine_id = sorgente.find("\">", i + apri.size());
            const std::size_t fine = fine_id == std::string_view::npos
                                         ? std::string_view::npos
                                         : sorgente.find(chiudi, fine_id + 2);
            // A mark without its end is not a link: its characters are shown as ordinary text.
            if (fine != std::string_view::npos) {
                Link l;
                l.id = std::string(sorgente.substr(i + apri.size(), fine_id - i - apri.size()));
                l.testo = std::string(sorgente.substr(fine_id + 2, fine - fine_id - 2));
                l.riga = static_cast<int>(righe_.size()) - 1;
                // Taken before the coloured words join the line, so it ends where the link begins.
                // For a first line "A" and a second "B " followed by a link on "C", `riga` is 1
                // and `prima` is "B ".
                l.prima = righe_.back();
                const std::string colorato = std::string(colore_link) + l.testo + "</color>";
                mostrato += colorato;
                righe_.back() += colorato;
                links_.push_back(std::move(l));
                i = fine + chiudi.size();
                continue;
            }
        }
        const char c = sorgente[i++];
        mostrato += c;
        if (c == '\n') {
            righe_.emplace_back();
        } else {
            righe_.back() += c;
        }
    }
    if (testo_new != nullptr) testo_new->set_text(std::move(mostrato));
}

const testo_news_script::Link* testo_news_script::link_in(platform::Vec2 punto) const {
    if (testo_new == nullptr || engine() == nullptr || righe_.empty()) return nullptr;
    const platform::Text& t = *testo_new;
    const platform::RectTransform& r = t.object().rect();
    const platform::Vec2 qui = r.world_to_local().apply(punto);
    const platform::Rect box = r.local_rect();
    const platform::Backend& b = engine()->backend();

    // Lines laid from the top, the block placed as the text's alignment says.
    const float riga = t.font_size * passo_riga;
    const float alto_blocco = riga * static_cast<float>(righe_.size());
    // The alignment is read as a grid of three by three, row by row: 4 is row 1, column 1, the
    // centre.
    const int fila = static_cast<int>(t.alignment) / 3, colonna = static_cast<int>(t.alignment) % 3;
    const float cima = fila == 0   ? box.max.y
                       : fila == 1 ? box.center().y + alto_blocco / 2
                                   : box.min.y + alto_blocco;
    if (qui.y > cima || qui.y < cima - alto_blocco) return nullptr;
    const int n = static_cast<int>((cima - qui.y) / riga);
    for (const Link& l : links_) {
        // A tap on the block's very bottom edge can give an `n` one past the last line; no link
        // has that line, so righe_ is not indexed with it.
        if (l.riga != n) continue;
        const float larga = b.text_width(t, righe_[static_cast<std::size_t>(n)]);
        const float inizio_riga = colonna == 0   ? box.min.x
                                  : colonna == 1 ? box.center().x - larga / 2
                                                 : box.max.x - larga;
        const float da = inizio_riga + b.text_width(t, l.prima);
        const float a = da + b.text_width(t, std::string(colore_link) + l.testo + "</color>");
        if (qui.x >= da && qui.x <= a) return &l;
    }
    return nullptr;
}

void testo_news_script::on_created() {
    // The listener captures `this`, so on_destroyed must remove it, or a later language change
    // would call into a destroyed component.
    ascolto_ = platform::localisation().add_language_listener([this](platform::Language) {
        if (!chiave.empty()) imposta_notizie(platform::localisation().text(chiave));
    });
}

void testo_news_script::on_enabled() {
    if (!chiave.empty()) imposta_notizie(platform::localisation().text(chiave));
    if (testo_new != nullptr) testo_new->object().set_active(true);
    if (testo_elenco != nullptr) testo_elenco->set_active(false);
}

void testo_news_script::on_destroyed() {
    platform::localisation().remove_language_listener(ascolto_);
}

void testo_news_script::on_tap(const platform::PointerInfo& p) {
    platform::log::write("response new:");
    const Link* l = link_in(p.position);
    if (l == nullptr || l->id.empty()) return;
    platform::log::write("Open link " + l->id);
    platform::log::write("selectedLink text " + l->testo);
    // The texts' own objects are switched, not the one holding this component, so on_enabled does
    // not run and bring the news straight back.
    if (testo_new != nullptr) testo_new->object().set_active(false);
    if (testo_elenco != nullptr) testo_elenco->set_active(true);
}
