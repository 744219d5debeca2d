#pragma once
// The animation of a speech-bubble frame: each seat's frame has one state
// (named for the seat) that makes the frame pop in; playing it again starts
// it over from its beginning.
#include <string>

#include "platform/component.h"

class animazione_fumetto : public platform::Component {
  public:
    static constexpr double durata = 0.25;

    void play(std::string stato);
    // The state last played, and how many times any was played.
    const std::string& stato() const { return stato_; }
    int volte() const { return volte_; }

  protected:
    void on_update() override;
    double next_update_due(double now) const override { return inizio_ < 0 ? not_due : now; }

  private:
    std::string stato_;
    int volte_ = 0;
    double inizio_ = -1;
};
