/*
 * A single-line text field: it edits a UTF-8 string at a byte caret and mirrors the result into
 * its child objects. The caret moves in steps, where a step is one character or, in rich text, a
 * whole tag. Typing, keys and set_text change the string, then refresh the look, then tell the
 * change listeners. The keyboard owned by the engine hands out focus, and focus_changed records
 * it. make_text_entry builds the children, which the methods find by path.
 */
#include "platform/text_entry.h"

#include <algorithm>
#include <cmath>

#include "platform/button.h"
#include "platform/clip_rect.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/text.h"
#include "platform/utf8.h"

namespace platform {

namespace {
constexpr double blink_half_period = 0.5;
constexpr float caret_width = 3;

// The ASCII control codes, DEL, and the second control block from 0x80 to 0x9F.
bool is_control(char32_t cp) {
    return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0);
}

SceneObject* part(const SceneObject& entry, std::string_view path) {
    return entry.find_child(path);
}

// Byte offsets where the caret's steps begin, and the text's end. In rich
// text a tag is one step, and so is a typed '<' with its guard.
std::vector<std::size_t> step_boundaries(std::string_view text, bool rich) {
    // In rich text "a<b>c" gives 0, 1, 4, 5; in plain text it gives every offset from 0 to 5. Even
    // an empty text yields one boundary, 0.
    std::vector<std::size_t> out;
    std::string guard;
    utf8::append(guard, TextEntry::tag_guard);
    std::size_t i = 0;
    while (i < text.size()) {
        out.push_back(i);
        if (rich && text[i] == '<') {
            // The guard is the character that type() puts after a typed '<' to keep it from
            // opening a tag; both are stepped over and deleted together.
            if (text.substr(i + 1, guard.size()) == guard) {
                i += 1 + guard.size();
                continue;
            }
            // Without a '>' before the next '<' this is no tag, the same rule parse_rich_text
            // uses, and the '<' is a step by itself.
            const std::size_t close = text.find('>', i + 1);
            const std::size_t next_open = text.find('<', i + 1);
            if (close != std::string_view::npos &&
                (next_open == std::string_view::npos || close < next_open)) {
                i = close + 1;
                continue;
            }
        }
        i += utf8::decode(text, i).length;
    }
    out.push_back(text.size());
    return out;
}
}  // namespace

// Copies settings, text and caret. The listeners, the focus and the slide are not carried over, so
// a copy does not report to the original's listeners.
TextEntry::TextEntry(const TextEntry& other)
    : Component(other),
      PointerHandler(other),
      accepts(other.accepts),
      max_length(other.max_length),
      interactable(other.interactable),
      rich_text(other.rich_text),
      sprites(other.sprites),
      text_(other.text_),
      placeholder_(other.placeholder_),
      caret_(other.caret_) {}

std::vector<std::size_t> TextEntry::steps() const {
    return step_boundaries(text_, rich_text);
}

// The cap counts tag characters too. With a cap of 4, "ab<b>c" is cut to "ab", because the tag
// would end at 5.
std::string TextEntry::cut_to_cap(std::string text) const {
    if (max_length == 0 || utf8::count(text) <= max_length) return text;
    // Cut between steps, so a tag is kept whole or dropped whole.
    std::size_t keep = 0;
    for (std::size_t b : step_boundaries(text, rich_text)) {
        if (utf8::count(std::string_view(text).substr(0, b)) > max_length) break;
        keep = b;
    }
    text.resize(keep);
    return text;
}

void TextEntry::replace_text(std::string text, bool tell) {
    text = cut_to_cap(std::move(text));
    // Also ends the recursion when a change listener sets the same text again.
    if (text == text_) return;  // the caret stays where the player put it
    text_ = std::move(text);
    caret_ = text_.size();
    edited();
    if (tell) changed_.call(text_);
}

void TextEntry::set_text(std::string text) {
    replace_text(std::move(text), true);
}

void TextEntry::set_text_silently(std::string text) {
    replace_text(std::move(text), false);
}

void TextEntry::set_placeholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh_look();
}

// Snaps back to the nearest boundary at or before the byte: with steps 0, 1, 4, 5, byte 3 gives 1,
// so the caret does not land inside a tag or a character.
void TextEntry::set_caret(std::size_t byte) {
    std::size_t at = 0;
    for (std::size_t b : steps()) {
        if (b > byte) break;
        at = b;
    }
    caret_ = at;
    blink_from_ = now();
    refresh_look();
}

bool TextEntry::focused() const {
    return focused_;
}

// Only asks the keyboard for the focus; focused_ changes when focus_changed is called.
void TextEntry::focus() {
    if (Engine* e = engine(); e != nullptr && is_active_and_enabled() && interactable) {
        e->keyboard().set_focus(this);
    }
}

void TextEntry::unfocus() {
    if (Engine* e = engine(); e != nullptr && focused_) e->keyboard().set_focus(nullptr);
}

void TextEntry::focus_changed(bool focused) {
    focused_ = focused;
    blink_from_ = now();
    refresh_look();
}

void TextEntry::type(std::string_view typed) {
    if (!interactable) return;
    // Without a cap, room is the largest size_t. The min keeps the subtraction from wrapping when
    // the text is already longer than the cap.
    std::size_t room = max_length == 0 ? static_cast<std::size_t>(-1)
                                       : max_length - std::min(max_length, utf8::count(text_));
    std::string cleaned;
    for (std::size_t i = 0; i < typed.size();) {
        const utf8::Decoded d = utf8::decode(typed, i);
        i += d.length;
        char32_t cp = d.code_point;
        if (cp == '\r' || cp == utf8::replacement) continue;
        // Done before the control test, which would drop them. As '\r' is skipped above, a pasted
        // "\r\n" becomes one space.
        if (cp == '\n' || cp == '\t') cp = ' ';
        if (is_control(cp)) continue;
        if (accepts && !accepts(cp)) continue;
        // A '<' in rich text brings its guard along and so costs two. With room for one, typing
        // stops here and the rest of the input is dropped.
        const std::size_t chars = rich_text && cp == '<' ? 2 : 1;
        if (chars > room) break;
        room -= chars;
        utf8::append(cleaned, cp);
        if (rich_text && cp == '<') utf8::append(cleaned, tag_guard);
    }
    if (cleaned.empty()) return;
    text_.insert(caret_, cleaned);
    caret_ += cleaned.size();
    edited();
    changed_.call(text_);
}

// Finds the boundaries on either side of the caret. At the ends of the text, before or after
// equals caret_, which the deletions take as nothing to do. With steps 0, 1, 4, 5 and the caret at
// 4, backspace removes bytes 1 to 3, a whole tag.
void TextEntry::press(Key key) {
    if (!interactable) return;
    const std::vector<std::size_t> at = steps();
    const auto here = std::find(at.begin(), at.end(), caret_);
    const std::size_t before = here != at.begin() ? *(here - 1) : caret_;
    const std::size_t after = here + 1 < at.end() ? *(here + 1) : caret_;
    switch (key) {
        case Key::backspace:
            if (before == caret_) return;
            text_.erase(before, caret_ - before);
            caret_ = before;
            edited();
            changed_.call(text_);
            return;
        case Key::delete_forward:
            if (after == caret_) return;
            text_.erase(caret_, after - caret_);
            edited();
            changed_.call(text_);
            return;
        case Key::left:
            set_caret(before);
            return;
        case Key::right:
            set_caret(after);
            return;
        case Key::home:
            set_caret(0);
            return;
        case Key::end:
            set_caret(text_.size());
            return;
        case Key::enter:
            submit();
            return;
        case Key::escape:
            unfocus();
            return;
    }
}

void TextEntry::submit() {
    submitted_.call(text_);
}

void TextEntry::on_pointer_press(const PointerInfo& p) {
    if (!interactable || !interactable_in_groups(object())) return;
    focus();
    // The request for focus can be refused, for instance when the entry is disabled; the caret
    // then stays put.
    if (!focused_) return;
    // The caret goes to the step boundary nearest the press.
    Text* shown = text_component();
    Engine* e = engine();
    if (shown == nullptr || e == nullptr) {
        set_caret(text_.size());
        return;
    }
    // Measured from the left edge of the text object, where text_width also starts. That object is
    // itself shifted by the slide, so no correction is needed here.
    SceneObject& text_object = shown->object();
    const float x = text_object.rect().world_to_local().apply(p.position).x -
                    text_object.rect().local_rect().min.x;
    // Widths grow with the prefix: halve the steps to the first boundary at
    // or past the press, then take the nearer of it and the one before.
    const std::vector<std::size_t> at = steps();
    auto width_to = [&](std::size_t i) {
        return e->backend().text_width(*shown, std::string_view(text_).substr(0, at[i]));
    };
    // With widths 0, 10, 20, 30 and a press at 14, the search ends on 20; 10 is nearer, so the
    // step before is taken. A tie goes to the earlier one, and a press past the end gives the last
    // boundary.
    std::size_t lo = 0, hi = at.size() - 1;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (width_to(mid) < x) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    std::size_t best = at[lo];
    if (lo > 0 && std::fabs(width_to(lo - 1) - x) <= std::fabs(width_to(lo) - x)) {
        best = at[lo - 1];
    }
    set_caret(best);
}

void TextEntry::on_update() {
    SceneObject* caret = part(object(), "Text Area/Caret");
    if (caret == nullptr) return;
    // Lit for the first half of each one-second cycle: 0.7 seconds after the last edit it is dark,
    // at 1.2 it is lit again.
    const bool lit =
        focused_ && std::fmod(time() - blink_from_, 2 * blink_half_period) < blink_half_period;
    if (caret->active_self() != lit) caret->set_active(lit);
}

double TextEntry::next_update_due(double now) const {
    // Only the caret blinks; an entry without the focus keeps it off.
    if (focused_) return now;
    const SceneObject* caret = part(object(), "Text Area/Caret");
    return caret != nullptr && caret->active_self() ? now : not_due;
}

void TextEntry::on_disabled() {
    if (focused_) unfocus();
    // Set here as well, because unfocus does nothing when there is no engine.
    focused_ = false;
    if (SceneObject* caret = part(object(), "Text Area/Caret")) caret->set_active(false);
}

double TextEntry::now() const {
    const Engine* e = engine();
    return e != nullptr ? e->clock().time() : 0.0;
}

// Restarting the blink keeps the caret lit for the first half second after an edit.
void TextEntry::edited() {
    blink_from_ = now();
    refresh_look();
}

Text* TextEntry::text_component() const {
    SceneObject* shown = part(object(), "Text Area/Text");
    return shown != nullptr ? shown->get_component<Text>() : nullptr;
}

// Copies text, style and caret into the child objects and works out the horizontal slide. Missing
// children are passed over, and without an engine nothing can be measured, so it stops after
// setting the text.
void TextEntry::refresh_look() {
    if (SceneObject* placeholder = part(object(), "Text Area/Placeholder")) {
        if (Text* t = placeholder->get_component<Text>()) t->set_text(placeholder_);
        placeholder->set_active(text_.empty());
    }
    Text* shown = text_component();
    if (shown == nullptr) return;
    // The style has to be in place before the widths are measured, as the measuring takes this
    // component.
    shown->rich_text = rich_text;
    shown->sprites = sprites;
    shown->set_text(text_);
    Engine* e = engine();
    SceneObject* area = part(object(), "Text Area");
    if (e == nullptr || area == nullptr) return;

    const float width = area->rect().size().x;
    const float full = e->backend().text_width(*shown, text_);
    const float caret_x =
        e->backend().text_width(*shown, std::string_view(text_).substr(0, caret_));
    // Slides just enough to keep the caret in view: with width 100, caret width 3 and caret_x 150,
    // the slide becomes 53 and the caret is drawn at 97.
    if (caret_x - slide_ > width - caret_width) slide_ = caret_x - width + caret_width;
    if (caret_x - slide_ < 0) slide_ = caret_x;
    // After a deletion this pulls the text back, so no gap is left at the right; text that fits
    // has no slide.
    slide_ = std::clamp(slide_, 0.0f, std::max(0.0f, full + caret_width - width));
    RectTransform& r = shown->object().rect();
    r.anchored_position.x = -slide_;
    if (SceneObject* caret = part(object(), "Text Area/Caret")) {
        caret->rect().anchored_position.x = caret_x - slide_;
        caret->rect().size_delta = Vec2{caret_width, shown->font_size * 1.2f};
        // Lit at once after every edit or move, then blinking.
        caret->set_active(focused_);
    }
}

namespace {
constexpr Color field_color{1, 1, 1, 1};
constexpr Color ink{0.1f, 0.1f, 0.12f, 1};
constexpr Color placeholder_ink{0.55f, 0.55f, 0.58f, 1};
}  // namespace

// The child names and their nesting must match the paths used by the methods above, which
// otherwise find nothing to update.
SceneObject& make_text_entry(SceneObject& parent, std::string name, Vec2 size, float font_size) {
    SceneObject& entry = parent.create_child(std::move(name));
    entry.rect().size_delta = size;
    entry.add_component<Image>().color = field_color;

    SceneObject& area = entry.create_child("Text Area");
    area.rect().stretch_to_parent();
    const float inset = std::max(6.0f, font_size * 0.3f);
    // On a stretched rect a negative size shrinks it: font size 40 gives an inset of 12 and an
    // area 24 narrower and 12 lower than the entry.
    area.rect().size_delta = Vec2{-2 * inset, -inset};
    area.add_component<ClipRect>();

    auto text_child = [&](const char* child, Color color) -> SceneObject& {
        SceneObject& o = area.create_child(child);
        o.rect().stretch_to_parent();
        Text& t = o.add_component<Text>();
        t.font_size = font_size;
        t.color = color;
        t.alignment = TextAlign::middle_left;
        t.rich_text = false;
        // Keeps the label from catching the pointer in front of the entry.
        t.raycast_target = false;
        return o;
    };
    text_child("Placeholder", placeholder_ink);
    text_child("Text", ink);

    SceneObject& caret = area.create_child("Caret");
    // Anchor and pivot both lie on the left edge, so the caret's x is its distance from there, as
    // refresh_look sets it.
    caret.rect().set_anchors(Vec2{0, 0.5f}, Vec2{0, 0.5f});
    caret.rect().pivot = Vec2{0, 0.5f};
    caret.rect().size_delta = Vec2{caret_width, font_size * 1.2f};
    Image& bar = caret.add_component<Image>();
    bar.color = ink;
    bar.raycast_target = false;
    caret.set_active(false);

    entry.add_component<TextEntry>();
    return entry;
}

}  // namespace platform
