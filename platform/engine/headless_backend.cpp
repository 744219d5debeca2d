/*
 * Stands in for a screen without opening one: queued events are delivered at the next poll, and
 * drawing just counts frames and items, keeping the list on request. Text width is an estimate
 * from the number of characters.
 */
#include "platform/headless_backend.h"

#include "platform/text.h"
#include "platform/utf8.h"

namespace platform {

// Each character counts as half the font size, so five letters at size 40 are 100 wide.
float Backend::text_width(const Text& style, std::string_view content) const {
    std::size_t shown = 0;
    if (style.rich_text) {
        for (const TextRun& run : parse_rich_text(content)) {
            shown += utf8::count(run.text);
            // A sprite of the sheet is about as wide as two letters.
            if (run.sprite >= 0 && style.sprites && run.sprite < style.sprites->count()) shown += 2;
        }
    } else {
        shown = utf8::count(content);
    }
    return 0.5f * style.font_size * static_cast<float>(shown);
}

void HeadlessBackend::queue_resize(Vec2 size) {
    resize_queued_ = true;
    queued_size_ = size;
}

void HeadlessBackend::poll_events(BackendEvents& events) {
    if (resize_queued_) {
        resize_queued_ = false;
        screen_ = queued_size_;
        events.screen_resized(screen_);
    }
    std::vector<bool> pauses;
    // Swapped out before delivery, so a pause queued by a handler waits for the next poll and
    // cannot disturb the loop.
    pauses.swap(queued_pauses_);
    for (bool p : pauses) events.application_paused(p);
    std::vector<PointerEvent> batch;
    batch.swap(queued_);
    for (const PointerEvent& e : batch) events.pointer_event(e);
    std::vector<KeyInput> keys;
    keys.swap(queued_keys_);
    for (const KeyInput& k : keys) {
        if (k.is_key) {
            events.key_pressed(k.key);
        } else {
            events.text_typed(k.text);
        }
    }
}

void HeadlessBackend::draw(const DrawList& list) {
    ++frames_drawn_;
    last_items_ = list.items.size();
    // The items hold pointers into the scene, so a kept list is usable only while those objects
    // live.
    if (keep_list_) last_list_ = list;
}

}  // namespace platform
