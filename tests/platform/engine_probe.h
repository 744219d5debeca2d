/*
 * Records the life of a component as "label:event" lines in a journal that the test supplies, so
 * the order of calls can be compared with an expected list. Start and update lines also carry the
 * frame number, as in "probe:update@3".
 */
#pragma once
// A component whose steps write to a shared journal, for tests of the frame loop.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/object.h"

namespace platform::testing {

using Journal = std::vector<std::string>;

class Probe : public Component {
  public:
    // Not owned. Null turns recording off; otherwise it must outlive the probe, which still writes
    // when it is disabled and destroyed.
    Journal* journal = nullptr;
    std::string label = "probe";

    Probe() = default;
    Probe(Journal* j, std::string l) : journal(j), label(std::move(l)) {}
    // Runs after the update line is written, so whatever it triggers is journalled behind that
    // line.
    std::function<void()> on_update_do;

    void note(const std::string& what) const {
        if (journal != nullptr) journal->push_back(label + ":" + what);
    }
    std::string frame_note(const std::string& what) const {
        return what + "@" + std::to_string(engine()->clock().frame());
    }

  protected:
    void on_created() override { note("created"); }
    void on_enabled() override { note("enabled"); }
    void on_start() override { note(frame_note("start")); }
    void on_update() override {
        note(frame_note("update"));
        if (on_update_do) on_update_do();
    }
    void on_disabled() override { note("disabled"); }
    void on_destroyed() override { note("destroyed"); }
    void on_rect_size_changed() override { note("size"); }
};

}  // namespace platform::testing
