// The widgets in a window of their own, to try them by hand or from a script
// of clicks and keys: a name entry, a language dropdown and a list of thirty
// players. Every change, submit and tap is written to stdout.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/engine.h"
#include "platform/gallery.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/scroll_list.h"
#include "platform/text.h"
#include "platform/text_entry.h"
#include "platform/window_backend.h"

using namespace platform;

// Builds the widgets under one full-window object, wires their listeners to stdout through `say`,
// then gives control to the engine loop until it ends. The listeners hold references to locals of
// this function, so those locals have to stay in scope for as long as the loop runs. Choosing a
// photo spans several frames: the button starts it and a service tick collects the result.
int main() {
    WindowOptions options;
    options.title = "widget sampler";
    options.display_scale = 1;
    options.sound = false;
    auto window = WindowBackend::create(options);
    if (!window) return 1;
    // The engine takes ownership here, so `window` is null from this line on.
    Engine engine(std::move(window));
    log::set_echo(false);
    auto say = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Piped stdout is block buffered; without the flush a script driving the window would see
        // the lines late.
        std::fflush(stdout);
    };

    SceneObject& felt = engine.scene().create("felt");
    felt.rect().stretch_to_parent();
    felt.add_component<Image>().color = Color{0, 0.4f, 0.2f, 1};

    SceneObject& name = make_text_entry(felt, "name", {700, 100}, 44);
    name.rect().anchored_position = {0, 760};
    TextEntry& entry = *name.get_component<TextEntry>();
    entry.set_placeholder("Il tuo nome");
    entry.max_length = 20;
    entry.accepts = [](char32_t c) { return c != '@' && c != '!'; };
    entry.add_change_listener([&](const std::string& t) { say("changed: " + t); });
    entry.add_submit_listener([&](const std::string& t) { say("submitted: " + t); });

    SceneObject& language = make_dropdown(felt, "language", {500, 90}, 40);
    language.rect().anchored_position = {0, 500};
    Dropdown& dropdown = *language.get_component<Dropdown>();
    dropdown.set_options({"Italian", "Portuguese", "Spanish", "English"});
    // `v` is an index into the options, so 0 prints "language: Italian".
    dropdown.add_listener([&](int v) { say("language: " + dropdown.options()[v]); });

    SceneObject& players = make_scroll_list(felt, "players", {800, 560}, 8);
    players.rect().anchored_position = {0, -500};
    auto row = SceneObject::make("row");
    row->rect().set_anchors({0, 1}, {1, 1});
    // The anchors span the parent's width but share one height, so -16 is relative and 90
    // absolute: a parent 800 wide gives a row of 784 by 90.
    row->rect().size_delta = {-16, 90};
    row->add_component<Image>().color = Color{1, 0.97f, 0.85f, 1};
    row->add_component<Button>();
    Text& label = row->create_child("label").add_component<Text>();
    label.object().rect().stretch_to_parent();
    label.object().rect().size_delta = {-40, 0};
    label.font_size = 40;
    label.alignment = TextAlign::middle_left;
    ScrollList& list = *players.get_component<ScrollList>();
    // The move leaves `row` null, so the template has to be set up through it before this line.
    list.row_template = std::shared_ptr<SceneObject>(std::move(row));
    for (int i = 1; i <= 30; ++i) {
        SceneObject* r = list.add_row();
        const std::string text = "Giocatore " + std::to_string(i);
        r->find_child("label")->get_component<Text>()->set_text(text);
        // `text` belongs to one pass of the loop and is captured by value; `say` outlives the
        // loop, so a reference is enough.
        r->get_component<Button>()->add_listener([&say, text] { say("tapped: " + text); });
    }

    // A photo button: the desktop's chooser, or the typed-path panel.
    SceneObject& photo = felt.create_child("photo");
    photo.rect().size_delta = {300, 90};
    photo.rect().anchored_position = {0, -880};
    photo.add_component<Image>().color = Color{0.18f, 0.49f, 0.2f, 1};
    Text& photo_label = photo.create_child("label").add_component<Text>();
    photo_label.object().rect().stretch_to_parent();
    photo_label.font_size = 40;
    photo_label.color = Color{1, 1, 1, 1};
    photo_label.alignment = TextAlign::middle_center;
    photo_label.raycast_target = false;
    photo_label.set_text("Foto");
    // Shared by the button's listener, which fills them, and the tick below, which reads them.
    Pending<gallery::Pick> pick;
    bool picking = false;
    photo.add_component<Button>().add_listener([&] {
        pick = gallery::pick_image(engine, "Select a PNG image");
        picking = true;
    });
    engine.add_service_tick("sampler", [&] {
        if (!picking || !pick.ready()) return;
        // Cleared before the result is handled, so each early return below still leaves one pick
        // reported once.
        picking = false;
        const auto& p = pick.value();
        if (!p.path) {
            say("photo: none");
            return;
        }
        const png::Decoded d = gallery::load_image(*p.path, 256);
        // `d.picture` is read only when decoding succeeded; a 200 by 100 picture adds " 200x100"
        // after the path.
        say("photo: " + p.path->string() +
            (d.ok()
                 ? " " + std::to_string(d.picture->width) + "x" + std::to_string(d.picture->height)
                 : " not loaded"));
    });

    engine.run();
    // The engine is still in scope after the loop, so the widgets can be read for their last
    // values.
    say("closed with name \"" + entry.text() + "\" and language " + dropdown.value_text());
    return 0;
}
