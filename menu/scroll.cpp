#include "menu/scroll.h"

#include <cmath>
#include <string>

#include "platform/clip_rect.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/reset.h"

float scroll::timeLeft = 0;

namespace {
[[maybe_unused]] const bool statici_iniziali = [] {
    platform::register_reset_hook("scroll", [] { scroll::timeLeft = 0; });
    return true;
}();
}  // namespace

void scroll::on_start() {
    max_time = 5;
    speed = 0.02f;
    keepTime = true;
    const float adesso = static_cast<float>(time());
    endTime = adesso + static_cast<float>(max_time);
    startTime = adesso;

    sorgente_ = get_component<platform::Image>();
    if (sorgente_ == nullptr) {
        platform::log::write("scroll: " + object().name() + " has no picture to scroll");
        return;
    }
    if (get_component<platform::ClipRect>() == nullptr)
        object().add_component<platform::ClipRect>();
    for (int i = 0; i < 2; ++i) {
        platform::SceneObject& copia = object().create_child("scroll_" + std::to_string(i));
        copia.rect().stretch_to_parent();
        copie_[i] = &copia.add_component<platform::Image>();
        copie_[i]->raycast_target = false;
    }
    disponi();
}

void scroll::restartTime() {
    endTime = static_cast<float>(time()) + static_cast<float>(max_time);
}

void scroll::on_update() {
    if (keepTime) conto_alla_rovescia();
    const double giri = time() * static_cast<double>(speed);
    offset_ = {0, static_cast<float>(giri - std::floor(giri))};
    disponi();
}

void scroll::conto_alla_rovescia() {
    const float adesso = static_cast<float>(time());
    timeLeft = endTime - adesso;
    if (timeLeft < 0) endTime = adesso + static_cast<float>(max_time);
    timeLeft = std::round(timeLeft);
    // Once a second, not every frame.
    const int secondi = static_cast<int>(timeLeft);
    if (secondi != secondi_scritti_) {
        secondi_scritti_ = secondi;
        platform::log::write("scroll: " + std::to_string(secondi));
    }
}

// A texture offset v shows the picture's point v at the rect's bottom edge:
// the first copy moved down by v of the height, the second right above it.
void scroll::disponi() {
    if (sorgente_ == nullptr || copie_[0] == nullptr) return;
    const float altezza = object().rect().size().y;
    for (int i = 0; i < 2; ++i) {
        platform::Image& c = *copie_[i];
        c.picture = sorgente_->picture;
        c.color = sorgente_->color;
        c.object().rect().anchored_position = {0, (static_cast<float>(i) - offset_.y) * altezza};
    }
    // The source is what the copies show; drawn itself it would show twice.
    if (sorgente_->enabled()) sorgente_->set_enabled(false);
}
