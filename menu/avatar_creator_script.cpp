#include "menu/avatar_creator_script.h"

#include <memory>

#include "assets/asset_names.h"
#include "assets/asset_paths.h"
#include "platform/log.h"
#include "platform/png.h"
#include "platform/random.h"

namespace {

// Straight-alpha "over": the layer's pixel painted onto the picture's.
void dipingi_sopra(platform::Picture& base, const platform::Picture& strato) {
    if (strato.width != base.width || strato.height != base.height) return;
    for (std::size_t i = 0; i + 3 < base.rgba.size(); i += 4) {
        const float sa = strato.rgba[i + 3] / 255.0f;
        if (sa <= 0) continue;
        const float da = base.rgba[i + 3] / 255.0f;
        const float oa = sa + da * (1 - sa);
        for (std::size_t k = 0; k < 3; ++k) {
            const float c = (strato.rgba[i + k] * sa + base.rgba[i + k] * da * (1 - sa)) / oa;
            base.rgba[i + k] = static_cast<std::uint8_t>(c + 0.5f);
        }
        base.rgba[i + 3] = static_cast<std::uint8_t>(oa * 255 + 0.5f);
    }
}

}  // namespace

const std::array<std::vector<platform::PictureRef>, 4>& avatar_creator_script::parti() {
    static const std::array<std::vector<platform::PictureRef>, 4> insiemi = [] {
        std::array<std::vector<platform::PictureRef>, 4> out;
        for (std::size_t s = 0; s < assets::avatar_part_sets.size(); ++s)
            for (int i = 0; i < assets::avatar_parts_per_set; ++i) {
                const std::string path = assets::avatar_part_path(assets::avatar_part_sets[s], i);
                platform::png::Decoded d = platform::png::load_file(path);
                if (d.ok()) {
                    out[s].push_back(d.picture);
                } else {
                    platform::log::write("avatar part not loaded: " + path + " (" + d.message +
                                         ")");
                }
            }
        return out;
    }();
    return insiemi;
}

platform::PictureRef avatar_creator_script::restituisci_avatar_a_caso() {
    std::shared_ptr<platform::Picture> avatar;
    for (const std::vector<platform::PictureRef>& insieme : parti()) {
        if (insieme.empty()) continue;
        const platform::PictureRef& parte = insieme[static_cast<std::size_t>(
            platform::random::range(0, static_cast<int>(insieme.size())))];
        if (avatar == nullptr) {
            avatar = std::make_shared<platform::Picture>(*parte);
            avatar->name = "avatar_composto";
        } else {
            dipingi_sopra(*avatar, *parte);
        }
    }
    return avatar;
}
