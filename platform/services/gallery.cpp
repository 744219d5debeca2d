/*
 * Lets the player pick a picture file, and loads pictures scaled down to a limit. pick_image()
 * starts the desktop's chooser as a child process, and forward_choosers(), run as a service tick,
 * turns the child's outcome into a Pick; with no chooser, or one that does not start, open_panel()
 * puts up a panel for typing a path. Both ways end in answer(), which resolves a Pick once. The
 * Pending given to the caller shares its state with the copies held by the list and the panel.
 */
#include "platform/gallery.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/button.h"
#include "platform/child_process.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "platform/text.h"
#include "platform/text_entry.h"

namespace platform::gallery {
namespace fs = std::filesystem;

namespace {

// A chooser that has not been answered yet. engine and title are kept in case it fails to start
// and the typing panel has to take its place.
struct ChooserPick {
    Pending<child_process::Outcome> outcome;
    Pending<Pick> pick;
    Engine* engine = nullptr;
    std::string title;
};

std::vector<ChooserPick>& chooser_picks() {
    static std::vector<ChooserPick> list;
    return list;
}

// Entries hold a plain pointer to the engine, so they must not outlast it.
[[maybe_unused]] const bool hook = [] {
    register_reset_hook("gallery", [] { chooser_picks().clear(); });
    return true;
}();

std::string trimmed(std::string text) {
    // isspace() is undefined for negative values, so bytes above 127 have to come in as unsigned
    // char.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

fs::path home_folder() {
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? fs::path(home) : fs::path("/");
}

// "~/..." means the home folder, as in a desktop's own dialogs.
fs::path typed_path(std::string text) {
    text = trimmed(std::move(text));
    if (text == "~") return home_folder();
    // rfind at position 0 tests for a leading "~/". Two characters are cut, not one, because a
    // rest of "/a.png" would be absolute and replace the home folder when joined. "~other/a.png"
    // stays as typed.
    if (text.rfind("~/", 0) == 0) return home_folder() / text.substr(2);
    return fs::path(text);
}

// The first answer counts. choose() and cancel() answer and then destroy the panel, whose
// on_destroyed() comes here again and finds the Pending ready. Permission is granted even when
// nothing was chosen.
void answer(const Pending<Pick>& pick, std::optional<fs::path> path) {
    if (pick.ready()) return;
    if (path) {
        log::write("gallery: picture chosen");
    } else {
        log::write("gallery: no picture chosen");
    }
    pick.resolve(Pick{Permission::granted, std::move(path)});
}

// The panel in which a path is typed when the desktop has no chooser.
class PathPanel : public Component {
  public:
    explicit PathPanel(Pending<Pick> pick) : pick_(std::move(pick)) {}
    PathPanel(const PathPanel&) = delete;

    void choose(const std::string& text) {
        // Blank text leaves the panel open for another try.
        if (trimmed(text).empty()) return;
        answer(pick_, typed_path(text));
        destroy(object());
    }
    void cancel() {
        answer(pick_, std::nullopt);
        destroy(object());
    }

  protected:
    // A panel that goes away unanswered, for example with its scene, counts as no choice, so the
    // caller is not left waiting.
    void on_destroyed() override { answer(pick_, std::nullopt); }

  private:
    Pending<Pick> pick_;
};

constexpr Color dim{0, 0, 0, 0.55f};
constexpr Color panel_color{0.97f, 0.97f, 0.98f, 1};
constexpr Color ink{0.1f, 0.1f, 0.12f, 1};
constexpr Color ok_color{0.18f, 0.49f, 0.2f, 1};
constexpr Color cancel_color{0.62f, 0.62f, 0.66f, 1};

SceneObject& add_text(SceneObject& parent, const char* name, const std::string& text, float size,
                      Color color, bool bold) {
    SceneObject& o = parent.create_child(name);
    Text& t = o.add_component<Text>();
    t.font_size = size;
    t.color = color;
    t.bold = bold;
    t.rich_text = false;
    t.alignment = TextAlign::middle_center;
    // The label must not take the taps meant for the button beneath it.
    t.raycast_target = false;
    t.set_text(text);
    return o;
}

// x is the button's centre, measured from the middle of the parent: -170 and 170 with a width of
// 300 leave a gap of 40 between the two buttons.
SceneObject& add_button(SceneObject& parent, const char* name, const char* label, Color color,
                        float x) {
    SceneObject& b = parent.create_child(name);
    b.rect().set_anchors(Vec2{0.5f, 0}, Vec2{0.5f, 0});
    b.rect().pivot = Vec2{0.5f, 0};
    b.rect().size_delta = Vec2{300, 100};
    b.rect().anchored_position = Vec2{x, 40};
    b.add_component<Image>().color = color;
    b.add_component<Button>();
    add_text(b, "Label", label, 40, Color{1, 1, 1, 1}, true).rect().stretch_to_parent();
    return b;
}

void open_panel(Engine& engine, const std::string& title, const Pending<Pick>& pick) {
    SceneObject& cover = engine.scene().create("Gallery Picker");
    cover.rect().stretch_to_parent();
    cover.add_component<Image>().color = dim;  // takes the taps meant for what is below
    PathPanel& panel = cover.add_component<PathPanel>(pick);
    // Listeners hold a handle instead of a reference, so one that runs after the panel is gone
    // finds no object and does nothing.
    const ObjectHandle self(&cover);
    auto with_panel = [self](auto act) {
        if (SceneObject* o = self.get()) {
            if (auto* p = o->get_component<PathPanel>()) act(*p);
        }
    };

    SceneObject& box = cover.create_child("Panel");
    box.rect().size_delta = Vec2{920, 520};
    box.add_component<Image>().color = panel_color;
    SceneObject& heading = add_text(box, "Title", title, 46, ink, true);
    heading.rect().set_anchors(Vec2{0, 1}, Vec2{1, 1});
    heading.rect().pivot = Vec2{0.5f, 1};
    // The anchors stretch over the box and the negative width is taken off: 920 - 60 = 860, which
    // leaves 30 on each side.
    heading.rect().size_delta = Vec2{-60, 90};
    heading.rect().anchored_position = Vec2{0, -30};
    SceneObject& hint =
        add_text(box, "Hint", "The path of a PNG picture", 34, Color{0.35f, 0.35f, 0.4f, 1}, false);
    hint.rect().set_anchors(Vec2{0, 1}, Vec2{1, 1});
    hint.rect().pivot = Vec2{0.5f, 1};
    hint.rect().size_delta = Vec2{-60, 60};
    hint.rect().anchored_position = Vec2{0, -120};

    SceneObject& path = make_text_entry(box, "Path", Vec2{840, 100}, 38);
    path.rect().anchored_position = Vec2{0, 10};
    path.get_component<Image>()->color = Color{1, 1, 1, 1};
    TextEntry& entry = *path.get_component<TextEntry>();
    entry.set_placeholder("~/Pictures/photo.png");
    entry.add_submit_listener([with_panel](const std::string& text) {
        with_panel([&](PathPanel& p) { p.choose(text); });
    });

    add_button(box, "Cancel", "Cancel", cancel_color, -170)
        .get_component<Button>()
        ->add_listener([with_panel] { with_panel([](PathPanel& p) { p.cancel(); }); });
    add_button(box, "OK", "OK", ok_color, 170)
        .get_component<Button>()
        ->add_listener([with_panel, &entry, self] {
            // entry lives inside the cover, so the captured reference is good only while the
            // handle still finds the cover.
            if (!self.get()) return;
            // A copy is needed because choose() destroys the entry along with the panel.
            const std::string text = entry.text();
            with_panel([&](PathPanel& p) { p.choose(text); });
        });
    (void)panel;
    entry.focus();
}

void forward_choosers() {
    auto& picks = chooser_picks();
    for (auto it = picks.begin(); it != picks.end();) {
        if (!it->outcome.ready()) {
            ++it;
            continue;
        }
        const child_process::Outcome& o = it->outcome.value();
        if (!o.started) {
            // The chooser is there but would not start: fall back to typing.
            if (it->engine != nullptr) open_panel(*it->engine, it->title, it->pick);
        } else {
            const std::string chosen = trimmed(o.output);
            // A chooser that ends with another code or prints no path counts as no choice. The
            // trimming has removed the line break after a printed path.
            if (o.exit_code == 0 && !chosen.empty()) {
                answer(it->pick, fs::path(chosen));
            } else {
                answer(it->pick, std::nullopt);
            }
        }
        it = picks.erase(it);
    }
}

}  // namespace

std::string_view permission_name(Permission permission) {
    return permission == Permission::granted ? "Granted" : "Denied";
}

// Tries zenity first, then kdialog. The arguments reach the child as a list, without a shell, so a
// title with spaces or quotes needs no escaping. The PNG filter is set for exactly "image/png";
// with other types no filter narrows the choice.
Pending<Pick> pick_image(Engine& engine, std::string title, std::string mime_type) {
    Pending<Pick> pick;
    const bool png_only = mime_type == "image/png";
    std::vector<std::string> args;
    std::optional<fs::path> chooser = child_process::find_program("zenity");
    if (chooser) {
        args = {"--file-selection", "--title=" + title};
        if (png_only) args.push_back("--file-filter=PNG | *.png *.PNG");
    } else if ((chooser = child_process::find_program("kdialog"))) {
        args = {"--title", title, "--getopenfilename", home_folder().string(),
                png_only ? "*.png *.PNG|PNG pictures" : "*"};
    }
    if (!chooser) {
        log::write("gallery: no file chooser on this desktop; the path is typed");
        open_panel(engine, title, pick);
        return pick;
    }
    log::write("gallery: " + chooser->filename().string() + " opened");
    child_process::tick_with(engine);
    engine.add_service_tick("gallery", forward_choosers);
    // Braces evaluate from left to right, so run() has started the chooser before title is moved;
    // args hold their own copy of it.
    chooser_picks().push_back(
        ChooserPick{child_process::run(*chooser, args), pick, &engine, std::move(title)});
    return pick;
}

// Keeps the proportions by taking the smaller ratio: 4000 x 3000 with a limit of 1000 gives
// min(0.25, 0.333) = 0.25, so 1000 x 750. A thin picture keeps at least one pixel: at 5000 x 1 the
// height of 0.2 rounds to 0 and becomes 1. A limit of zero or less, a picture that fits and an
// empty one come back unchanged.
Picture scaled_down(const Picture& picture, int max_size) {
    const int w = picture.width;
    const int h = picture.height;
    if (max_size <= 0 || (w <= max_size && h <= max_size) || w <= 0 || h <= 0) return picture;
    const double scale =
        std::min(static_cast<double>(max_size) / w, static_cast<double>(max_size) / h);
    return scaled_to(picture, std::max(1, static_cast<int>(std::lround(w * scale))),
                     std::max(1, static_cast<int>(std::lround(h * scale))));
}

png::Decoded load_image(const fs::path& path, int max_size) {
    png::Decoded d = png::load_file(path);
    if (!d.ok()) {
        log::write("gallery: picture not loaded: " + d.message);
        return d;
    }
    // Tested here as well, so a picture that fits keeps its decoded pixels without being copied.
    if (max_size > 0 && (d.picture->width > max_size || d.picture->height > max_size)) {
        d.picture = std::make_shared<const Picture>(scaled_down(*d.picture, max_size));
    }
    return d;
}

}  // namespace platform::gallery
