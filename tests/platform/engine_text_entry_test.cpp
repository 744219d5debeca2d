// The text entry: typing and pasting through the keyboard with the caller's
// filter and cap, caret editing over UTF-8 and tags, change and submit
// events, the focus, and the look (placeholder, caret, sliding text).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "platform/text.h"
#include "platform/text_entry.h"

namespace platform {
namespace {

// A letter a-z or A-Z, a digit, a blank or "-": the profile name's characters.
bool name_character(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-';
}

class TextEntryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        log::set_echo(false);
        headless = new HeadlessBackend({1080, 1920});
        engine = std::make_unique<Engine>(std::unique_ptr<Backend>(headless));
        field = &make_text_entry(engine->scene().root(), "InputFieldNamePlayerP", {600, 100}, 40);
        field->rect().anchored_position = {0, 300};  // centred at (540, 1260)
        entry = field->get_component<TextEntry>();
        entry->add_change_listener([this](const std::string& t) { changes.push_back(t); });
        entry->add_submit_listener([this](const std::string& t) { submits.push_back(t); });
        engine->step();
    }
    void click(Vec2 at) {
        engine->input().tap(at);
        engine->step();
    }
    void type(std::string_view text) {
        engine->keyboard().type(text);
        engine->step();
    }
    void key(Key k, int times = 1) {
        for (int i = 0; i < times; ++i) engine->keyboard().press(k);
        engine->step();
    }
    SceneObject& part(const char* path) { return *field->find_child(path); }

    HeadlessBackend* headless = nullptr;
    std::unique_ptr<Engine> engine;
    SceneObject* field = nullptr;
    TextEntry* entry = nullptr;
    std::vector<std::string> changes, submits;
    const Vec2 centre{540, 1260};
};

TEST_F(TextEntryTest, FilterAndCapHoldForTypedAndPastedText) {
    entry->accepts = name_character;
    entry->max_length = 12;
    click(centre);
    ASSERT_TRUE(entry->focused());

    struct Step {
        const char* what;
        std::string input;
        bool paste;
        std::string text;
    };
    const Step steps[] = {
        {"typed characters the filter refuses are dropped", "Ma!r@io", false, "Mario"},
        {"a paste is filtered, and cut where the cap falls", "  Rossi-99#99999", true,
         "Mario  Rossi"},
        {"nothing goes in past the cap", "x", false, "Mario  Rossi"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.paste) {
            engine->keyboard().paste(s.input);
            engine->step();
        } else {
            type(s.input);
        }
        EXPECT_EQ(entry->text(), s.text);
    }
    // One change per typing and per paste that changed something.
    EXPECT_EQ(changes, (std::vector<std::string>{"Mario", "Mario  Rossi"}));

    // Without a filter: line breaks and tabs become blanks, other control
    // characters and broken UTF-8 go; a character of several bytes counts once.
    entry->accepts = nullptr;
    entry->max_length = 8;
    entry->set_text("");
    click(centre);
    engine->keyboard().paste("Ciò\r\nè\tun\x07\xff test");
    engine->step();
    EXPECT_EQ(entry->text(), "Ciò è un");

    // Text set by code is cut to the cap too, but not filtered.
    entry->accepts = name_character;
    entry->set_text("User1234.5678");
    EXPECT_EQ(entry->text(), "User1234");
}

TEST_F(TextEntryTest, CaretEditsStepOverWholeCharacters) {
    click(centre);
    type("perché");  // the é is two bytes
    EXPECT_EQ(entry->caret(), entry->text().size());
    key(Key::backspace);
    EXPECT_EQ(entry->text(), "perch");
    type("è!");
    key(Key::left, 2);  // before the è
    key(Key::delete_forward);
    EXPECT_EQ(entry->text(), "perch!");
    key(Key::home);
    type("«");
    key(Key::end);
    type("»");
    EXPECT_EQ(entry->text(), "«perch!»");
    key(Key::home);
    key(Key::backspace);  // nothing before the caret
    key(Key::left);
    key(Key::end);
    key(Key::right);  // nothing after it
    key(Key::delete_forward);
    EXPECT_EQ(entry->text(), "«perch!»");
    EXPECT_EQ(entry->caret(), entry->text().size());
    entry->set_caret(1);  // inside the « : back to its start
    EXPECT_EQ(entry->caret(), 0u);
}

TEST_F(TextEntryTest, ChangeListenersSeeEveryChangeAndEnterSubmits) {
    // A listener that cleans the text and puts it back, as the profile's name
    // filter does: its own change is heard once more and then nothing changes.
    entry->add_change_listener([this](const std::string& t) {
        std::string clean;
        for (char c : t) {
            if (c != '.') clean += c;
        }
        entry->set_text(clean);
    });
    entry->set_text("User123.45");
    EXPECT_EQ(entry->text(), "User12345");
    EXPECT_EQ(changes, (std::vector<std::string>{"User123.45", "User12345"}));
    entry->set_caret(4);
    entry->set_text("User12345");  // no change: nobody told, the caret stays
    EXPECT_EQ(entry->caret(), 4u);
    entry->set_text_silently("quiet");
    EXPECT_EQ(changes.size(), 2u);

    click(centre);
    key(Key::enter);
    EXPECT_EQ(submits, (std::vector<std::string>{"quiet"}));
    EXPECT_TRUE(entry->focused());

    // The same through the backend's events, as a window delivers them.
    headless->queue_text("!");
    headless->queue_key(Key::enter);
    engine->step();
    EXPECT_EQ(submits, (std::vector<std::string>{"quiet", "quiet!"}));
}

TEST_F(TextEntryTest, TheFocusComesWithAPressOnTheEntryAndGoesWithAnyOther) {
    SceneObject& send = engine->scene().create("send_button");
    send.rect().size_delta = {200, 100};
    send.rect().anchored_position = {0, -300};
    send.add_component<Image>();
    int sent = 0;
    send.add_component<Button>().add_listener([&] { ++sent; });
    engine->step();

    type("lost");  // nobody has the focus
    EXPECT_EQ(entry->text(), "");
    EXPECT_FALSE(headless->text_input());

    click(centre);
    EXPECT_TRUE(headless->text_input());
    type("ciao");
    click({540, 660});  // the send button: it gets its tap, the entry loses the focus
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(entry->focused());
    EXPECT_FALSE(headless->text_input());
    type(" lost");
    EXPECT_EQ(entry->text(), "ciao");

    struct Case {
        const char* what;
        std::function<void()> take_away;
    };
    const Case cases[] = {
        {"escape", [&] { key(Key::escape); }},
        {"a press on nothing",
         [&] {
             click({50, 50});
         }},
        {"hiding the entry",
         [&] {
             field->set_active(false);
             engine->step();
             field->set_active(true);
         }},
        {"another entry's press",
         [&] {
             SceneObject& other = make_text_entry(engine->scene().root(), "other", {600, 100});
             other.rect().anchored_position = {0, 0};
             engine->step();
             click({540, 960});
             EXPECT_TRUE(other.get_component<TextEntry>()->focused());
             destroy(other);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(centre);
        ASSERT_TRUE(entry->focused());
        c.take_away();
        EXPECT_FALSE(entry->focused());
        type("x");
        EXPECT_EQ(entry->text(), "ciao");
    }

    // Code can give the focus (the table's write button does), and not to a
    // hidden or locked entry.
    entry->focus();
    engine->step();
    EXPECT_TRUE(headless->text_input());
    entry->unfocus();
    entry->interactable = false;
    entry->focus();
    click(centre);
    EXPECT_FALSE(entry->focused());
}

TEST_F(TextEntryTest, TypedMarkupStaysTextWhileTagsSetByCodeAreOneStep) {
    entry->rich_text = true;
    click(centre);
    type("<b>hi</b> ");
    for (const TextRun& run : parse_rich_text(entry->text())) EXPECT_FALSE(run.bold) << run.text;
    EXPECT_TRUE(log::contains("rich text") == false);
    key(Key::backspace, 2);  // the blank, then ">" of the typed "</b>"
    key(Key::backspace);     // "b"
    key(Key::backspace);     // "/"
    key(Key::backspace);     // "<" with its guard
    EXPECT_EQ(entry->text().find("</"), std::string::npos);

    entry->set_text(entry->text() + "<sprite=3>");  // an emoji button
    const std::string with_emoji = entry->text();
    EXPECT_NE(with_emoji.find("<sprite=3>"), std::string::npos);
    key(Key::end);
    key(Key::backspace);
    EXPECT_EQ(entry->text(), with_emoji.substr(0, with_emoji.size() - 10));

    // Shown with rich text on, as the chat's entry is.
    EXPECT_TRUE(part("Text Area/Text").get_component<Text>()->rich_text);
}

TEST_F(TextEntryTest, PlaceholderCaretAndSlidingText) {
    entry->set_placeholder("Scrivi il tuo nome");
    engine->step();
    SceneObject& placeholder = part("Text Area/Placeholder");
    SceneObject& caret = part("Text Area/Caret");
    SceneObject& shown = part("Text Area/Text");
    EXPECT_TRUE(placeholder.active());
    EXPECT_EQ(placeholder.get_component<Text>()->text(), "Scrivi il tuo nome");
    EXPECT_FALSE(caret.active());

    click(centre);
    EXPECT_TRUE(caret.active());
    EXPECT_TRUE(placeholder.active());  // shown until something is typed
    type("abc");
    EXPECT_FALSE(placeholder.active());
    EXPECT_EQ(shown.get_component<Text>()->text(), "abc");
    // The headless backend sets 40-unit text at 20 units a character.
    EXPECT_FLOAT_EQ(caret.rect().anchored_position.x, 60);
    engine->step_seconds(0.5);
    EXPECT_FALSE(caret.active());  // blinking
    engine->step_seconds(0.5);
    EXPECT_TRUE(caret.active());

    // The area is 600 - 2 * 12 wide: 40 characters run past it, so the text
    // slides left and the caret stays at the area's right edge.
    type(std::string(37, 'x'));
    const float area = part("Text Area").rect().size().x;
    EXPECT_FLOAT_EQ(shown.rect().anchored_position.x, -(800 + 3 - area));
    EXPECT_FLOAT_EQ(caret.rect().anchored_position.x, area - 3);
    key(Key::home);
    EXPECT_FLOAT_EQ(shown.rect().anchored_position.x, 0);
    EXPECT_FLOAT_EQ(caret.rect().anchored_position.x, 0);

    // A press puts the caret at the nearest character boundary.
    entry->set_text("abcdef");
    const float left = part("Text Area").rect().world_corners()[0].x;
    click({left + 2 * 20 + 7, 1260});
    EXPECT_EQ(entry->caret(), 2u);
    click({left + 2 * 20 + 13, 1260});
    EXPECT_EQ(entry->caret(), 3u);
}

TEST_F(TextEntryTest, ACopyOfAnEntryKeepsItsSettingsButNotTheFocusOrListeners) {
    entry->max_length = 5;
    entry->set_text("abc");
    click(centre);
    SceneObject& copy = instantiate(*field, engine->scene().root());
    TextEntry& other = *copy.get_component<TextEntry>();
    EXPECT_EQ(other.text(), "abc");
    EXPECT_EQ(other.max_length, 5u);
    EXPECT_FALSE(other.focused());
    other.set_text("zz");
    EXPECT_EQ(changes.size(), 1u);  // only the original's set_text
}

}  // namespace
}  // namespace platform
