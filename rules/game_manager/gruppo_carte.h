#pragma once
// The cards of a group being laid: the group root followed by the cards it
// carries, in child order. The laying, the bounce and the meld flight all
// walk a group the same way.
#include <vector>

#include "platform/object.h"

namespace gruppo_carte {

inline void aggiungi_discendenti(platform::SceneObject& o,
                                 std::vector<platform::SceneObject*>& out) {
    for (const auto& c : o.children()) {
        if (c->tag() != "Card") continue;
        out.push_back(c.get());
        aggiungi_discendenti(*c, out);
    }
}

inline std::vector<platform::SceneObject*> carte_del_gruppo(platform::SceneObject& radice) {
    std::vector<platform::SceneObject*> out{&radice};
    aggiungi_discendenti(radice, out);
    return out;
}

}  // namespace gruppo_carte
