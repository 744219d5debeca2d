/*
 * Builds an avatar picture from a body, a hair style, a kit and a face, either picked on the
 * composer's screen or drawn at random. The lists and the current parts are static, so the screen
 * and the static random path read and write the same set; the indices belong to each component.
 * Arrows and the random button pick an index, a set_ method turns it into a current part and a
 * preview, and componi reads the pixels and merges them. The lists must be loaded before an index
 * means anything: on_created does so for the screen, scelta_a_caso for a caller without one.
 */
#include "menu/avatar_creator_script.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "assets/asset_names.h"
#include "assets/asset_paths.h"
#include "menu/canvas_extensions.h"
#include "menu/nameplayerpanel_script.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/png.h"
#include "platform/random.h"
#include "platform/reset.h"

std::vector<platform::PictureRef> avatar_creator_script::imageArray_hairs;
std::vector<platform::PictureRef> avatar_creator_script::imageArray_faces;
std::vector<platform::PictureRef> avatar_creator_script::imageArray_bodies;
std::vector<platform::PictureRef> avatar_creator_script::imageArray_kit;
platform::PictureRef avatar_creator_script::tex_hairs;
platform::PictureRef avatar_creator_script::tex_face;
platform::PictureRef avatar_creator_script::tex_body;
platform::PictureRef avatar_creator_script::tex_kit;

namespace {

// Set after a load even if the folders gave no picture, so scelta_a_caso does not search the disk
// again for every avatar.
bool caricate = false;

// The constant exists for its initialiser, which registers the hook once at program start.
[[maybe_unused]] const bool azzeramento = [] {
    platform::register_reset_hook("avatar_creator_script", [] {
        avatar_creator_script::imageArray_hairs.clear();
        avatar_creator_script::imageArray_faces.clear();
        avatar_creator_script::imageArray_bodies.clear();
        avatar_creator_script::imageArray_kit.clear();
        avatar_creator_script::tex_hairs = avatar_creator_script::tex_face = nullptr;
        avatar_creator_script::tex_body = avatar_creator_script::tex_kit = nullptr;
        // Must fall together with the lists: left true, scelta_a_caso would skip the load and draw
        // from empty lists.
        caricate = false;
    });
    return true;
}();

// Every PNG of the folder, in name order, kept as its file: the composer's
// screen reads a part when it shows it and a merge reads the four it merges,
// so a random avatar at the table does not hold every part decoded. One that
// cannot be opened is left out with a log line.
std::vector<platform::PictureRef> leggi_cartella(std::string_view cartella) {
    std::vector<platform::PictureRef> out;
    const std::string path = assets::avatar_part_folder_path(cartella);
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the list simply stays empty.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(path, ec))
        if (e.is_regular_file() && e.path().extension() == ".png") files.push_back(e.path());
    if (ec) platform::log::write("avatar parts: no folder " + path);
    // The directory iterator promises no order; sorting makes an index mean the same part on each
    // load of the same files.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        platform::png::Decoded d = platform::png::open_file(f);
        if (d.ok()) {
            out.push_back(d.picture);
        } else {
            platform::log::write("avatar part not loaded: " + f.string() + " (" + d.message + ")");
        }
    }
    return out;
}

// A part's pixels for a merge: a part kept as its file is read now and let
// go with the merge; one that cannot be read is left out with a log line.
platform::PictureRef pixels_of(const platform::PictureRef& part) {
    // Nothing to read: no part, a part without a file behind it, or one that already carries its
    // pixels.
    if (part == nullptr || !part->file || !part->rgba.empty()) return part;
    platform::png::Decoded d = platform::png::read_pixels(*part, 0, 0);
    if (!d.ok()) {
        platform::log::write("avatar part not read: " + part->name + " (" + d.message + ")");
        return nullptr;
    }
    return d.picture;
}

// Turns any index into a part, null when it is negative or past the end, so an empty list needs no
// special case in the callers. The static null gives the returned reference something lasting to
// point to; a reference into the list ends with the next reload, so callers copy it at once.
const platform::PictureRef& di(const std::vector<platform::PictureRef>& lista, int index) {
    static const platform::PictureRef nessuna;
    if (index < 0 || static_cast<std::size_t>(index) >= lista.size()) return nessuna;
    return lista[static_cast<std::size_t>(index)];
}

// For an empty list no index is valid, and di answers null whatever number comes back.
int a_caso(const std::vector<platform::PictureRef>& lista) {
    return platform::random::range(0, static_cast<int>(lista.size()));
}

// Steps forward and wraps: with 3 parts 1 gives 2 and 2 gives 0. An empty list gives 0.
int a_destra(int index, const std::vector<platform::PictureRef>& lista) {
    const int n = static_cast<int>(lista.size());
    return index + 1 >= n ? 0 : index + 1;
}

// Steps back and wraps: with 3 parts 0 gives 2. For an empty list n - 1 would be -1, so max holds
// the result at 0.
int a_sinistra(int index, const std::vector<platform::PictureRef>& lista) {
    platform::log::write("select_left");
    const int n = static_cast<int>(lista.size());
    return index <= 0 ? std::max(n - 1, 0) : index - 1;
}

}  // namespace

// Replaces the lists only; the current parts hold their own references and stay valid, though they
// may no longer be entries of the new lists.
void avatar_creator_script::carica_imagearray() {
    imageArray_hairs = leggi_cartella("Hairs");
    imageArray_faces = leggi_cartella("Faces");
    imageArray_bodies = leggi_cartella("Bodies");
    imageArray_kit = leggi_cartella("Kits");
    caricate = true;
    platform::log::write("avatar parts: " + std::to_string(imageArray_hairs.size()) + " hairs, " +
                         std::to_string(imageArray_faces.size()) + " faces, " +
                         std::to_string(imageArray_bodies.size()) + " bodies, " +
                         std::to_string(imageArray_kit.size()) + " kits");
}

bool avatar_creator_script::liste_caricate() {
    return caricate;
}

platform::PictureRef avatar_creator_script::MergeTextures(const platform::Picture& texture_1,
                                                          const platform::Picture& texture_2) {
    auto out = std::make_shared<platform::Picture>();
    // Negative sizes are cut to 0 before the conversion to size_t, which would turn them into huge
    // numbers.
    out->width = std::max(texture_1.width, 0);
    out->height = std::max(texture_1.height, 0);
    out->name = "avatar_composto";
    const std::size_t n = static_cast<std::size_t>(out->width) * out->height * 4;
    out->rgba.assign(n, 0);
    // Pixel bytes that do not match the stated size cannot be indexed, so the result stays fully
    // transparent. A part still kept as its file has no pixels, which is why componi passes its
    // parts through pixels_of first.
    if (texture_1.rgba.size() != n) return out;
    // An upper picture whose bytes do not match its size counts as absent everywhere, and the
    // lower one is copied unchanged.
    const bool secondo_valido =
        texture_2.width >= 0 && texture_2.height >= 0 &&
        texture_2.rgba.size() == static_cast<std::size_t>(texture_2.width) * texture_2.height * 4;
    for (int x = 0; x < out->width; ++x)
        for (int y = 0; y < out->height; ++y) {
            // Rows follow one another with 4 bytes a pixel: at width 10, x = 3, y = 2 starts at
            // byte (20 + 3) * 4 = 92.
            const std::size_t i = (static_cast<std::size_t>(y) * out->width + x) * 4;
            const bool dentro = secondo_valido && x < texture_2.width && y < texture_2.height;
            if (!dentro) {
                std::copy_n(&texture_1.rgba[i], 4, &out->rgba[i]);
                continue;
            }
            // The same x and y, but with the second picture's own row length; the two are aligned
            // at pixel (0, 0), not centred.
            const std::size_t j = (static_cast<std::size_t>(y) * texture_2.width + x) * 4;
            const float alfa = texture_2.rgba[j + 3] / 255.0f;
            // Alpha is mixed like the colours: a lower alpha of 255 under an upper one of 128
            // becomes 255 - 127 * 0.502, rounded to 191.
            for (int k = 0; k < 4; ++k) {
                const float a = texture_1.rgba[i + k], b = texture_2.rgba[j + k];
                // The mix lies between a and b, so it fits a byte; lround keeps 149.8 as 150 where
                // a plain cast would give 149.
                out->rgba[i + k] = static_cast<std::uint8_t>(std::lround(a + (b - a) * alfa));
            }
        }
    return out;
}

platform::PictureRef avatar_creator_script::componi(const platform::PictureRef& body_part,
                                                    const platform::PictureRef& hairs_part,
                                                    const platform::PictureRef& kit_part,
                                                    const platform::PictureRef& face_part) {
    // Pixels are fetched once here; a part that cannot be read becomes null and is then treated
    // like a missing one.
    const platform::PictureRef body = pixels_of(body_part), hairs = pixels_of(hairs_part),
                               kit = pixels_of(kit_part), face = pixels_of(face_part);
    // With one side missing the other is returned itself, not a copy, which the identity check
    // further down relies on.
    auto sopra = [](const platform::PictureRef& sotto, const platform::PictureRef& sopra_) {
        if (sotto == nullptr) return sopra_;
        if (sopra_ == nullptr) return sotto;
        return MergeTextures(*sotto, *sopra_);
    };
    platform::PictureRef primo = sopra(body, hairs);
    // The grouping affects the result: a face pixel of alpha 128 over an empty kit pixel leaves
    // alpha 64, and only that weight counts against the body.
    platform::PictureRef secondo = sopra(kit, face);
    platform::PictureRef avatar = sopra(primo, secondo);
    if (avatar == nullptr) {
        auto vuota = std::make_shared<platform::Picture>();
        vuota->width = vuota->height = assets::avatar_part_side;
        vuota->rgba.assign(static_cast<std::size_t>(vuota->width) * vuota->height * 4, 0);
        vuota->name = "avatar_composto";
        platform::log::write("avatar composer: no parts, a transparent picture");
        return vuota;
    }
    // A single part is the list's own picture: the caller gets a new one.
    if (avatar == body || avatar == hairs || avatar == kit || avatar == face) {
        // The new name goes on the copy, so a part shared with the list keeps its own.
        auto copia = std::make_shared<platform::Picture>(*avatar);
        copia->name = "avatar_composto";
        return copia;
    }
    return avatar;
}

// Changes the shared current parts but no component's indices or previews, since it is static.
platform::PictureRef avatar_creator_script::scelta_a_caso() {
    if (!caricate) carica_imagearray();
    // The draws consume random numbers in this order, the same as in select_random; another order
    // would give other avatars from the same sequence.
    tex_face = di(imageArray_faces, a_caso(imageArray_faces));
    tex_hairs = di(imageArray_hairs, a_caso(imageArray_hairs));
    tex_body = di(imageArray_bodies, a_caso(imageArray_bodies));
    tex_kit = di(imageArray_kit, a_caso(imageArray_kit));
    return componi(tex_body, tex_hairs, tex_kit, tex_face);
}

platform::PictureRef avatar_creator_script::restituisci_avatar_a_caso() {
    platform::log::write("restituisci_avatar_a_caso");
    return scelta_a_caso();
}

// Looks at the direct parent only; null without a parent or without the component there, which
// both callers check.
nameplayerpanel_script* avatar_creator_script::pannello() const {
    platform::SceneObject* genitore = object().parent();
    return genitore != nullptr ? genitore->get_component<nameplayerpanel_script>() : nullptr;
}

void avatar_creator_script::confeziona_avatar_a_caso() {
    platform::log::write("confeziona_avatar_a_caso");
    platform::PictureRef avatar = scelta_a_caso();
    nameplayerpanel_script* p = pannello();
    if (p == nullptr || p->avatar == nullptr) return;
    // The picture goes in before the sizing because SizeToParent takes the proportions from it.
    p->avatar->picture = avatar;
    CanvasExtensions::SizeToParent(*p->avatar, 0);
    p->avatar->picture = nameplayerpanel_script::duplicateTexture(avatar);
}

void avatar_creator_script::ok_mrge_click() {
    platform::PictureRef avatar = componi(tex_body, tex_hairs, tex_kit, tex_face);
    nameplayerpanel_script* p = pannello();
    if (p != nullptr && p->avatar != nullptr) {
        p->avatar->picture = avatar;
        CanvasExtensions::SizeToParent(*p->avatar, 0);
        // The duplicate is made before avatar is moved into save_picked_image; after the move
        // avatar must not be read.
        platform::PictureRef copia = nameplayerpanel_script::duplicateTexture(avatar);
        p->save_picked_image(std::move(avatar));
        p->avatar->picture = copia;
    }
    // Closes the screen even when no panel was found to take the picture.
    object().set_active(false);
}

void avatar_creator_script::mostra(platform::Image* anteprima, const platform::PictureRef& parte) {
    if (anteprima == nullptr) return;
    anteprima->picture = parte;
    anteprima->keep_aspect = true;
    // An alpha of 0 hides the preview while there is no part to show.
    anteprima->color = parte != nullptr ? platform::Color{1, 1, 1, 1} : platform::Color{1, 1, 1, 0};
}

// Leaves body_index alone: callers store the index themselves, and an invalid one clears the part
// and hides its preview.
void avatar_creator_script::set_body(int index) {
    tex_body = di(imageArray_bodies, index);
    mostra(body_img, tex_body);
}

void avatar_creator_script::set_face(int index) {
    tex_face = di(imageArray_faces, index);
    mostra(face_img, tex_face);
    // Reports only that the index has a part; its pixels are not read here.
    platform::log::write(std::string("face readable: ") + (tex_face != nullptr ? "yes" : "no"));
}

void avatar_creator_script::set_hairs(int index) {
    tex_hairs = di(imageArray_hairs, index);
    mostra(hair_img, tex_hairs);
}

void avatar_creator_script::set_kit(int index) {
    tex_kit = di(imageArray_kit, index);
    mostra(kit_img, tex_kit);
    platform::log::write(std::string("kit readable: ") + (tex_kit != nullptr ? "yes" : "no"));
}

// The eight arrow methods share this pattern: store the wrapped index first, then show it, so the
// next step starts from what is on screen.
void avatar_creator_script::select_right_hair() {
    hairs_index = a_destra(hairs_index, imageArray_hairs);
    set_hairs(hairs_index);
}
void avatar_creator_script::select_left_hair() {
    hairs_index = a_sinistra(hairs_index, imageArray_hairs);
    set_hairs(hairs_index);
}
void avatar_creator_script::select_right_face() {
    faces_index = a_destra(faces_index, imageArray_faces);
    set_face(faces_index);
}
void avatar_creator_script::select_left_face() {
    faces_index = a_sinistra(faces_index, imageArray_faces);
    set_face(faces_index);
}
void avatar_creator_script::select_right_body() {
    body_index = a_destra(body_index, imageArray_bodies);
    set_body(body_index);
}
void avatar_creator_script::select_left_body() {
    body_index = a_sinistra(body_index, imageArray_bodies);
    set_body(body_index);
}
void avatar_creator_script::select_right_kit() {
    kit_index = a_destra(kit_index, imageArray_kit);
    set_kit(kit_index);
}
void avatar_creator_script::select_left_kit() {
    kit_index = a_sinistra(kit_index, imageArray_kit);
    set_kit(kit_index);
}

void avatar_creator_script::select_random() {
    faces_index = a_caso(imageArray_faces);
    hairs_index = a_caso(imageArray_hairs);
    body_index = a_caso(imageArray_bodies);
    kit_index = a_caso(imageArray_kit);
    set_face(faces_index);
    set_hairs(hairs_index);
    set_body(body_index);
    set_kit(kit_index);
}

void avatar_creator_script::on_created() {
    // Reloads even if a random avatar has already loaded the lists.
    carica_imagearray();
}

void avatar_creator_script::on_enabled() {
    // Only the first enabling starts at part 0; opening the screen again leaves the indices and
    // previews as they were.
    if (mostrato_) return;
    mostrato_ = true;
    hairs_index = faces_index = body_index = kit_index = 0;
    set_body(0);
    set_face(0);
    set_hairs(0);
    set_kit(0);
}
