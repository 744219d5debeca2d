#pragma once
// Code that hears of every scene object as it is shown: an object that goes
// live in a scene (made under an active parent, activated, or moved under an
// active parent) is handed to each observer once per showing, after the code
// of the moment has set it up: at the end of the scene build that made it,
// or else after the layouts of the frame in which it was shown (shown
// between frames: of the next frame). An object hidden or destroyed again by
// then is not handed over. So behaviour bound to objects by their names
// reaches every object, whoever builds it and whenever.
//
// Observers are process-wide and named; adding a name again replaces its
// observer, and a process reset removes them all.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;

using ShowObserver = std::function<void(SceneObject&)>;

void add_show_observer(std::string name, ShowObserver observer);
void remove_show_observer(std::string_view name);
bool has_show_observers();
// Hands the object to every observer, in the order they were added.
void tell_show_observers(SceneObject& object);

}  // namespace platform
