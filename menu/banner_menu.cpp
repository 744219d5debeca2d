// The fit of the menu's panels under (or over) the banner.
#include <sstream>

#include "menu/network_manager.h"
#include "platform/log.h"
#include "platform/object.h"

namespace {

using platform::RectTransform;
using platform::Vec2;

// The corners' offsets from the anchor box, kept as size and position.
Vec2 scarto_superiore_destro(const RectTransform& r) {
    // With position 10, size 100 and pivot 0.5 the upper corner is at 10 + 50 = 60 and the lower
    // one at 10 - 50 = -40.
    return {r.anchored_position.x + r.size_delta.x * (1 - r.pivot.x),
            r.anchored_position.y + r.size_delta.y * (1 - r.pivot.y)};
}
Vec2 scarto_inferiore_sinistro(const RectTransform& r) {
    return {r.anchored_position.x - r.size_delta.x * r.pivot.x,
            r.anchored_position.y - r.size_delta.y * r.pivot.y};
}
// Moves one corner and keeps the opposite one: from 60 to 0, d is -60, the size becomes 40 and the
// position -20, so the lower corner is still at -40.
void imposta_scarto_superiore_destro(RectTransform& r, Vec2 v) {
    const Vec2 d = v - scarto_superiore_destro(r);
    r.size_delta = r.size_delta + d;
    r.anchored_position = r.anchored_position + Vec2{d.x * r.pivot.x, d.y * r.pivot.y};
}
void imposta_scarto_inferiore_sinistro(RectTransform& r, Vec2 v) {
    const Vec2 d = v - scarto_inferiore_sinistro(r);
    // Raising the lower corner shrinks the size, hence the minus; the position then moves by the
    // share that holds the upper corner still.
    r.size_delta = r.size_delta - d;
    r.anchored_position = r.anchored_position + Vec2{d.x * (1 - r.pivot.x), d.y * (1 - r.pivot.y)};
}

}  // namespace

void NetworkManager::adatta_al_banner(float height, int top) {
    std::ostringstream riga;
    riga << "banner fit: height " << height << ", top " << top;
    platform::log::write(riga.str());
    // Written as a negation so that a NaN height is refused too.
    if (!(height > 0) || (top != 0 && top != 1)) return;
    SceneObject* const pannelli[] = {
        MainMenupanel,   scorepanel,        MultiPlayerPanel,   HSpanel,
        NamePlayerPanel, FindFriendPanel,   FindFriend_4_Panel, NotificationPanel,
        panelsetting,    panelrules,        confirmplay_panel,  Message_panel,
        Chat_panel,      Lista_amici_panel, Privacy_panel,      warning_notifications,
    };
    for (SceneObject* p : pannelli) {
        if (p == nullptr) continue;
        if (top == 1) {
            // The offset is set, not added, so repeating the call with the same height changes
            // nothing.
            imposta_scarto_superiore_destro(p->rect(), {0, -height});
        } else {
            imposta_scarto_inferiore_sinistro(p->rect(), {0, height});
        }
    }
}
