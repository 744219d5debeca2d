#include "lobby/confirm_play_script.h"

#include "platform/reset.h"

std::string confirm_play_script::friendtoinvite_id;
std::string confirm_play_script::friendtoinvite_name;
std::string confirm_play_script::age;
std::string confirm_play_script::provincia;
std::string confirm_play_script::paese;
bool confirm_play_script::players_4_tag = false;

namespace {

[[maybe_unused]] const bool statici_iniziali = [] {
    platform::register_reset_hook("confirm_play_script", [] {
        confirm_play_script::friendtoinvite_id.clear();
        confirm_play_script::friendtoinvite_name.clear();
        confirm_play_script::age.clear();
        confirm_play_script::provincia.clear();
        confirm_play_script::paese.clear();
        confirm_play_script::players_4_tag = false;
    });
    return true;
}();

}  // namespace
