#pragma once
// The rows of the social lists, as children of the object that holds them.
#include <vector>

#include "platform/object.h"

namespace social {

// Destroys every child of `o` (they leave it at once).
inline void distruggi_righe(platform::SceneObject& o) {
    std::vector<platform::SceneObject*> figli;
    for (const auto& f : o.children()) figli.push_back(f.get());
    for (platform::SceneObject* f : figli) platform::destroy(*f);
}

}  // namespace social
