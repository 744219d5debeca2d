#pragma once
// Two small components for coins on screen.
//
// coin_script spins its object: every frame it turns it by (speedx, speedy,
// speedz) degrees per second about its own x, y and z axes, in that order of
// Euler angles as a 3D turn (z, then x, then y). The screen is flat: the turned
// object is drawn as its face seen from the front, so a turn about x or y
// narrows it, and past 90 degrees shows it mirrored (its back).
//
// monete_script hides its object 2 s after it starts.
#include <array>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/routine.h"

class coin_script : public platform::Component {
  public:
    float speedx = 60;
    float speedy = 0;
    float speedz = 60;

    // The object's turn as a 3D rotation, rows of a 3 x 3 matrix.
    using Matrice = std::array<std::array<float, 3>, 3>;
    const Matrice& orientamento() const { return orientamento_; }

  protected:
    void on_start() override;
    void on_update() override;
    double next_update_due(double now) const override;

  private:
    void applica();

    Matrice orientamento_{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    platform::Vec2 scala_iniziale_{1, 1};
};

class monete_script : public platform::Component {
  public:
    platform::Routine disattiva_monete();

  protected:
    void on_start() override;
};
