// The widgets as the window draws them, driven through SDL's own events: a
// text entry that took typed and pasted text, an open dropdown over the
// screen, and a scrolled list clipped to its viewport.
#include <SDL.h>

#include <string>

#include "assets/asset_names.h"
#include "assets/asset_paths.h"
#include "platform/dropdown.h"
#include "platform/log.h"
#include "platform/png.h"
#include "platform/scroll_list.h"
#include "platform/text.h"
#include "platform/text_entry.h"
#include "tests/window/window_fixture.h"

namespace platform::testing {
namespace {

void push_mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void push_text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    SDL_PushEvent(&e);
}

void push_key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

void push_wheel(int x, int y, int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
    e.wheel.y = notches;
    e.wheel.preciseY = static_cast<float>(notches);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
#else
    SDL_WarpMouseInWindow(SDL_GetWindowFromID(1), x, y);
#endif
    SDL_PushEvent(&e);
}

// Pixels of a box of the screenshot (logical coordinates) darker than `limit`
// in every channel: the ink of text.
int dark_pixels(const Picture& shot, Rect box, int limit = 90) {
    int n = 0;
    for (int y = static_cast<int>(1920 - box.max.y); y < static_cast<int>(1920 - box.min.y); ++y) {
        for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
            const Rgb p = pixel(shot, x, y);
            if (p.r < limit && p.g < limit && p.b < limit) ++n;
        }
    }
    return n;
}

TEST_F(WindowTest, TypedEntryOpenDropdownAndScrolledListAreDrawnReadably) {
    open(1.0f);
    SceneObject& felt_obj = table();

    SceneObject& name = make_text_entry(felt_obj, "InputFieldNamePlayerP", {700, 100}, 44);
    name.rect().anchored_position = {0, 760};  // 190..890 across, 1670..1770 up
    TextEntry& entry = *name.get_component<TextEntry>();
    entry.set_placeholder("Il tuo nome");
    entry.max_length = 16;

    SceneObject& search = make_text_entry(felt_obj, "inputfield_search_friend", {700, 100}, 44);
    search.rect().anchored_position = {0, -880};  // 30..130 up
    search.get_component<TextEntry>()->set_placeholder("Cerca un amico");

    SceneObject& chat = make_text_entry(felt_obj, "inputfield_tmp", {700, 80}, 40);
    chat.rect().anchored_position = {0, 620};  // 1540..1620 up
    TextEntry& chat_entry = *chat.get_component<TextEntry>();
    chat_entry.rich_text = true;
    const png::Decoded sheet = png::load_file(assets::emoji_sheet_path());
    ASSERT_TRUE(sheet.ok()) << sheet.message;
    chat_entry.sprites = std::make_shared<SpriteSheet>(
        SpriteSheet{sheet.picture, assets::emoji_columns, assets::emoji_rows});
    chat_entry.set_text("Ciao <sprite=1>");

    SceneObject& language = make_dropdown(felt_obj, "drop_language", {500, 90}, 40);
    language.rect().anchored_position = {0, 500};  // 1415..1505 up
    Dropdown& dropdown = *language.get_component<Dropdown>();
    dropdown.set_options({"Italian", "Portuguese", "Spanish", "English"});
    dropdown.set_value_silently(3);

    SceneObject& friends = make_scroll_list(felt_obj, "Content_lista_amici", {800, 560}, 8);
    friends.rect().anchored_position = {0, -500};  // 140..940 across, 180..740 up
    auto row = SceneObject::make("friend_row");
    row->rect().set_anchors({0, 1}, {1, 1});
    row->rect().size_delta = {-16, 90};
    row->add_component<Image>().color = Color{1, 0.97f, 0.85f, 1};
    Text& row_text = row->create_child("_user").add_component<Text>();
    row_text.object().rect().stretch_to_parent();
    row_text.object().rect().size_delta = {-40, 0};
    row_text.font_size = 40;
    row_text.alignment = TextAlign::middle_left;
    ScrollList& list = *friends.get_component<ScrollList>();
    list.row_template = std::shared_ptr<SceneObject>(std::move(row));
    for (int i = 0; i < 30; ++i) {
        list.add_row()->find_child("_user")->get_component<Text>()->set_text("Giocatore " +
                                                                             std::to_string(i + 1));
    }
    engine->step();

    // Typed through the window: a click on the entry, text input, an edit
    // key and a paste from the clipboard.
    push_mouse(SDL_MOUSEBUTTONDOWN, 540, 1920 - 1720);
    push_mouse(SDL_MOUSEBUTTONUP, 540, 1920 - 1720);
    engine->step();
    ASSERT_TRUE(entry.focused());
    EXPECT_EQ(SDL_IsTextInputActive(), SDL_TRUE);
    push_text("Mario");
    push_text("x");
    push_key(SDLK_BACKSPACE);
    push_text(" ");
    engine->step();
    ASSERT_EQ(SDL_SetClipboardText("Rossi"), 0);
    push_key(SDLK_v, KMOD_LCTRL);
    engine->step();
    EXPECT_EQ(entry.text(), "Mario Rossi");

    engine->step();  // the caret is lit after an edit; this frame shows it
    const Picture typed = view->screenshot();
    ASSERT_EQ(typed.width, 1080);
    EXPECT_TRUE(view->save_screenshot(test_folder() / "widgets_typed.png"));

    // The entry: dark text on white, no placeholder, the caret after the text.
    const Rgb white{255, 255, 255};
    EXPECT_LE(difference(at_logical(typed, {880, 1760}), white), 2);
    EXPECT_GT(dark_pixels(typed, Rect{{205, 1690}, {520, 1750}}), 400);
    const SceneObject& caret = *name.find_child("Text Area/Caret");
    ASSERT_TRUE(caret.active());
    const Vec2 caret_at = caret.rect().world_position();
    EXPECT_GT(caret_at.x, 400);
    EXPECT_LT(caret_at.x, 600);
    EXPECT_LE(difference(at_logical(typed, caret_at + Vec2{1.5f, 0}), Rgb{26, 26, 31}), 6);
    EXPECT_LE(difference(at_logical(typed, caret_at + Vec2{8, 0}), white), 2);
    // The empty entry shows its placeholder in grey, and no caret.
    int grey = 0;
    for (int y = 1920 - 120; y < 1920 - 40; ++y) {
        for (int x = 205; x < 600; ++x) {
            const Rgb p = pixel(typed, x, y);
            if (p.r < 200 && p.r > 100 && std::abs(p.r - p.b) < 12) ++grey;
        }
    }
    EXPECT_GT(grey, 300);
    EXPECT_FALSE(search.find_child("Text Area/Caret")->active());

    // The chat's entry: the emoji drawn in the line, the caret after it.
    chat_entry.focus();
    engine->step();
    const Picture chatting = view->screenshot();
    const SceneObject& chat_caret = *chat.find_child("Text Area/Caret");
    ASSERT_TRUE(chat_caret.active());
    const float after_words = engine->backend().text_width(
        *chat.find_child("Text Area/Text")->get_component<Text>(), "Ciao ");
    const float caret_x = chat_caret.rect().world_position().x;
    const float text_left = chat.find_child("Text Area")->rect().world_corners()[0].x;
    EXPECT_GT(caret_x - text_left, after_words + 20);  // the emoji takes room
    int coloured = 0;
    for (int x = static_cast<int>(text_left + after_words); x < static_cast<int>(caret_x); ++x) {
        for (int y = 1920 - 1610; y < 1920 - 1550; ++y) {
            const Rgb p = pixel(chatting, x, y);
            if (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80) ++coloured;
        }
    }
    EXPECT_GT(coloured, 300);  // the smiling face
    EXPECT_TRUE(view->save_screenshot(test_folder() / "widgets_chat.png"));

    // The list scrolled by the wheel; the dropdown opened by a click.
    push_wheel(540, 1920 - 460, -3);
    engine->step();
    EXPECT_FLOAT_EQ(list.scroll(), 3 * list.wheel_step);
    push_mouse(SDL_MOUSEBUTTONDOWN, 540, 1920 - 1460);
    push_mouse(SDL_MOUSEBUTTONUP, 540, 1920 - 1460);
    engine->step();
    ASSERT_TRUE(dropdown.is_open());
    EXPECT_FALSE(entry.focused());
    engine->step();
    const Picture shot = view->screenshot();
    EXPECT_TRUE(view->save_screenshot(test_folder() / "widgets_open.png"));
    EXPECT_GT(dark_pixels(shot, Rect{{205, 1690}, {520, 1750}}), 400);  // the text stays

    // The open list: four rows under the box, the shown one tinted.
    const auto list_corners = dropdown.list()->rect().world_corners();
    EXPECT_FLOAT_EQ(list_corners[1].y, 1415);
    EXPECT_FLOAT_EQ(list_corners[0].y, 1415 - 4 * 90 - 4);
    for (int i = 0; i < 4; ++i) {
        const float top = 1415 - 2 - 90.0f * static_cast<float>(i);
        EXPECT_GT(dark_pixels(shot, Rect{{300, top - 80}, {700, top - 10}}), 150) << "row " << i;
    }
    const Rgb chosen = at_logical(shot, {720, 1415 - 2 - 3 * 90 - 45});
    EXPECT_LE(difference(chosen, Rgb{214, 232, 255}), 3);

    // The list: scrolled by 360, so the first row seen is the fifth; rows
    // stop at the viewport's edges, where the felt shows again.
    const Rgb row_rgb{255, 247, 217};
    EXPECT_LE(difference(at_logical(shot, {900, 735}), row_rgb), 3);
    EXPECT_LE(difference(at_logical(shot, {900, 745}), felt_rgb), 3);
    EXPECT_LE(difference(at_logical(shot, {900, 185}), row_rgb), 3);
    EXPECT_LE(difference(at_logical(shot, {900, 175}), felt_rgb), 3);
    EXPECT_GT(dark_pixels(shot, Rect{{170, 640}, {600, 720}}), 300);
    const SceneObject* first_seen = nullptr;
    for (SceneObject* r : list.rows()) {
        if (r->rect().world_corners()[1].y <= 740) {
            first_seen = r;
            break;
        }
    }
    ASSERT_NE(first_seen, nullptr);
    EXPECT_EQ(first_seen->find_child("_user")->get_component<Text>()->text(), "Giocatore 5");
}

}  // namespace
}  // namespace platform::testing
