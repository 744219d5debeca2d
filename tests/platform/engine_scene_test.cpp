// The scene tree and the frame loop: steps and their frames, deferred
// destroy, templates, scene loads, re-parenting and lookups.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/group.h"
#include "platform/headless_backend.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "platform/text.h"
#include "tests/platform/engine_probe.h"

namespace platform {
namespace {

using testing::Journal;
using testing::Probe;

// Each test gets a fresh engine and journal. Probes write "label:event" entries, with "@frame"
// after start and update, so comparing the whole list checks order, presence and absence at once.
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Google Test calls this after the members are constructed, so the engine already exists
        // when the process state is reset.
        reset_process_state();
        log::set_echo(false);
    }
    // The journal goes in by address, so probes, and clones made from them, all report into the
    // same list.
    Probe& probe(SceneObject& o, const std::string& label) {
        return o.add_component<Probe>(&journal, label);
    }
    Journal journal;  // outlives the engine, whose teardown still reports
    // Callbacks in the tests capture locals by reference, and those locals are gone before this
    // engine is torn down, so none of the callbacks may run during teardown.
    Engine engine;
};

TEST_F(SceneTest, StartRunsInTheFrameAfterCreationBeforeTheFirstUpdate) {
    SceneObject& o = engine.scene().create("o");
    probe(o, "a");
    // The object is active, so both events come from add_component itself; start waits for a step.
    EXPECT_EQ(journal, (Journal{"a:created", "a:enabled"}));
    engine.step();
    // Made during frame 1's update: starts in frame 2.
    SceneObject* made_later = nullptr;
    // Set after frame 1, so it first runs in frame 2: "b" is created right behind a:update@2 and
    // starts in frame 3.
    o.get_component<Probe>()->on_update_do = [&] {
        // The callback runs again in frame 3; the null check keeps it to one new object.
        if (made_later == nullptr) {
            made_later = &engine.scene().create("later");
            probe(*made_later, "b");
        }
    };
    engine.step_frames(2);
    // In frame 3 b:start comes ahead of a:update: waiting starts run before the updates, even
    // those of older components.
    EXPECT_EQ(journal,
              (Journal{"a:created", "a:enabled", "a:start@1", "a:update@1", "a:update@2",
                       "b:created", "b:enabled", "b:start@3", "a:update@3", "b:update@3"}));
}

TEST_F(SceneTest, StartWaitsWhileTheObjectIsInactiveAndCreatedWaitsForActivation) {
    SceneObject& o = engine.scene().create("o");
    // Must come before the probe is added; on an active object created and enabled would be
    // reported at once.
    o.set_active(false);
    probe(o, "a");
    engine.step_frames(2);
    EXPECT_TRUE(journal.empty());
    // Two frames have passed unseen, so the next step is frame 3, which is where start and the
    // first update land.
    o.set_active(true);
    engine.step();
    // Disabled is reported within this call, as no step follows it.
    o.set_active(false);
    EXPECT_EQ(journal,
              (Journal{"a:created", "a:enabled", "a:start@3", "a:update@3", "a:disabled"}));
}

TEST_F(SceneTest, FrameLoopRunsItsPhasesInOrder) {
    SceneObject& o = engine.scene().create("o");
    o.add_component<Image>();
    Probe& p = probe(o, "p");
    o.add_component<Button>().add_listener([&] { journal.push_back("input"); });
    SceneObject& victim = engine.scene().create("victim");
    probe(victim, "v");
    SceneObject& sized = engine.scene().create("sized");
    probe(sized, "s");
    engine.add_service_tick("service", [&] { journal.push_back("service"); });
    engine.register_scene("next", [&](Scene&) { journal.push_back("load"); });
    // Frame 1 uses up the start events; clearing the journal leaves frame 2 alone to be compared.
    engine.step();
    journal.clear();

    // The lambda stays in a named local because a coroutine reaches its captures through the
    // closure object; a temporary closure would be gone when the routine resumes.
    auto r = [&]() -> Routine {
        co_await next_frame();
        journal.push_back("routine");
        // Only changes the value here: s:size appears later in the frame, after "call", so size
        // changes are gathered and reported once the routines and calls are through.
        sized.rect().size_delta = {50, 50};
        // Splits into two events: v:disabled follows at once, v:destroyed only after the size
        // pass.
        destroy(victim);
        engine.load_scene("next");
        // The starting scene has an empty name, so the name tells whether load_scene acted at once
        // or waited for the end of the frame.
        journal.push_back(engine.scene().name().empty() ? "still old scene" : "loaded too early");
    };
    p.start_routine(r());
    // Due at the same time as the routine's wait, scheduled after it.
    p.call_after("call", 0.0001, [&] { journal.push_back("call"); });
    engine.input().tap(o.rect().world_position());
    auto& backend = static_cast<HeadlessBackend&>(engine.backend());
    const int drawn = backend.frames_drawn();
    engine.step();
    // The old scene goes in reverse order of creation, "s" before "p", and both are disabled
    // before either is destroyed; "load" is last, so the new scene is built after the old one is
    // gone.
    EXPECT_EQ(journal,
              (Journal{"service", "input", "p:update@2", "v:update@2", "s:update@2", "routine",
                       "v:disabled", "still old scene", "call", "s:size", "v:destroyed",
                       "s:disabled", "p:disabled", "s:destroyed", "p:destroyed", "load"}));
    // A frame that changes scenes is still drawn exactly once.
    EXPECT_EQ(backend.frames_drawn(), drawn + 1);
    EXPECT_EQ(engine.scene().name(), "next");
}

TEST_F(SceneTest, DrawListFollowsChildOrderWithGroupTransparency) {
    auto& backend = static_cast<HeadlessBackend&>(engine.backend());
    // Switched on before the step, so that the list of that frame is still there to read
    // afterwards.
    backend.set_keep_draw_list(true);
    SceneObject& panel = engine.scene().create("panel");
    panel.add_component<Image>();
    // Counts for the panel's own image as well as its children, so item 0 is at 0.5.
    panel.add_component<GroupTransparency>().alpha = 0.5f;
    SceneObject& a = panel.create_child("a");
    a.add_component<Image>();
    SceneObject& hidden = panel.create_child("hidden");
    hidden.add_component<Image>();
    hidden.set_active(false);
    SceneObject& b = panel.create_child("b");
    b.add_component<Text>().set_text("x");
    // Nested groups multiply: 0.5 from the panel times 0.5 here gives the 0.25 expected for "b".
    b.add_component<GroupTransparency>().alpha = 0.5f;
    panel.create_child("empty");  // nothing to draw
    // The children become hidden, b, empty, a. With the inactive and the empty one left out, the
    // list is panel, b, a: a parent comes before its children, and siblings keep their order.
    a.set_as_last_sibling();
    engine.step();
    const auto& items = backend.last_draw_list().items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].object, &panel);
    EXPECT_EQ(items[1].object, &b);
    EXPECT_EQ(items[2].object, &a);
    EXPECT_FLOAT_EQ(items[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(items[1].alpha, 0.25f);
    EXPECT_NE(items[1].text, nullptr);
    EXPECT_EQ(items[1].image, nullptr);
    // The item's transform takes the local origin to the object's world position.
    EXPECT_EQ(items[2].world.apply({0, 0}), a.rect().world_position());
}

TEST_F(SceneTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    SceneObject& parent = engine.scene().create("parent");
    SceneObject& child = parent.create_child("child");
    probe(parent, "parent");
    probe(child, "child");
    // A handle turns false as soon as its object is marked, while the plain reference can still be
    // read until the frame ends.
    const ObjectHandle handle(&child);
    engine.step();
    journal.clear();
    // Called between frames, so the objects live until the end of the next step.
    destroy(parent);
    // Marked at once: out of lookups and steps, routines over; not yet freed.
    EXPECT_TRUE(child.destroyed());
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.scene().find("parent"), nullptr);
    EXPECT_EQ(engine.scene().root().child_count(), 0u);
    EXPECT_EQ(journal, (Journal{"parent:disabled", "child:disabled"}));
    EXPECT_EQ(child.name(), "child");  // still a valid object this frame
    // Frees both objects; parent and child must not be used from here on.
    engine.step();
    EXPECT_EQ(journal, (Journal{"parent:disabled", "child:disabled", "parent:destroyed",
                                "child:destroyed"}));
}

TEST_F(SceneTest, ClonesAreNamedAfterTheTemplateAndCarryCopiesOfItsComponents) {
    // Owned by this pointer and not by a scene, so it lasts through the test, and scene lookups
    // pass it by.
    auto card_template = SceneObject::make("Card");
    card_template->set_tag("Card");
    card_template->rect().size_delta = {70, 120};
    probe(*card_template, "tpl");
    card_template->create_child("face").add_component<Image>().color = {1, 0, 0, 1};
    // A template is not in a scene: its components live no steps.
    EXPECT_TRUE(journal.empty());

    SceneObject& hand = engine.scene().create("hand");
    SceneObject& a = instantiate(*card_template, hand);
    SceneObject& b = instantiate(*card_template, hand);
    // Renaming one clone leaves a single "Card(Clone)", so each find below has one possible
    // answer.
    b.set_name("05_cuori_rosso");
    EXPECT_EQ(a.name(), "Card(Clone)");
    EXPECT_EQ(a.tag(), "Card");
    EXPECT_EQ(a.rect().size(), (Vec2{70, 120}));
    ASSERT_NE(a.find_child("face"), nullptr);
    EXPECT_EQ(a.find_child("face")->get_component<Image>()->color, (Color{1, 0, 0, 1}));
    EXPECT_NE(a.get_component<Probe>(), card_template->get_component<Probe>());
    EXPECT_EQ(engine.scene().find("Card(Clone)"), &a);
    EXPECT_EQ(engine.scene().find("05_cuori_rosso"), &b);
    // The template carries the tag too, yet the count is 2: only the clones are in the scene.
    EXPECT_EQ(engine.scene().find_all_with_tag("Card").size(), 2u);
    // One pair per clone: the probe's label and journal pointer were copied along, and the
    // template itself reported nothing.
    EXPECT_EQ(journal, (Journal{"tpl:created", "tpl:enabled", "tpl:created", "tpl:enabled"}));

    // The unique_ptr member makes this component impossible to copy.
    struct Unique : Component {
        std::unique_ptr<int> owned = std::make_unique<int>(1);
    };
    card_template->add_component<Unique>();
    // Such a component is left out and logged; the clone is still made, with the others in place.
    SceneObject& c = instantiate(*card_template, hand);
    EXPECT_EQ(c.get_component<Unique>(), nullptr);
    EXPECT_NE(c.get_component<Probe>(), nullptr);
    EXPECT_TRUE(log::contains("cannot be copied"));
}

TEST_F(SceneTest, SceneLoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
    engine.register_scene("menu_scene", [&](Scene& s) { probe(s.create("menu_panel"), "menu"); });
    engine.register_scene("level1", [&](Scene& s) {
        // Looks for the survivor from inside the build, which shows that it is already in the new
        // scene at that point.
        journal.push_back(s.find("network") != nullptr ? "network found" : "network missing");
        probe(s.create("table"), "table");
    });
    engine.load_scene("menu_scene");  // between frames: at once
    ASSERT_NE(engine.scene().find("menu_panel"), nullptr);
    SceneObject& network = engine.scene().create("network");
    network.set_survives_scene_load(true);
    Probe& net = probe(network, "net");
    int ticks = 0;
    // Never ends by itself, so the tick count shows whether the routine outlived the load.
    auto r = [&]() -> Routine {
        for (;;) {
            co_await next_frame();
            ++ticks;
        }
    };
    net.start_routine(r());
    engine.step();
    journal.clear();

    net.on_update_do = [&] {
        // The name check stops "level1" from being requested again in each frame after the load.
        if (engine.scene().name() == "menu_scene") engine.load_scene("level1");
    };
    engine.step();
    EXPECT_EQ(engine.scene().name(), "level1");
    EXPECT_EQ(engine.scene().find("menu_panel"), nullptr);
    EXPECT_EQ(engine.scene().find("network"), &network);
    // The survivor has no disabled or enabled entry: it moves across without being switched off.
    // "table" has no start yet, because it was built after this frame's starts.
    EXPECT_EQ(journal, (Journal{"menu:update@2", "net:update@2", "menu:disabled", "menu:destroyed",
                                "network found", "table:created", "table:enabled"}));
    engine.step();
    // One tick in each of the three steps, the one that changed scenes included.
    EXPECT_EQ(ticks, 3);  // the survivor's routine goes on in the new scene
}

TEST_F(SceneTest, LoadingAnUnknownSceneIsLoggedAndChangesNothing) {
    engine.scene().create("keep");
    // Between frames a known scene would load at once, so the checks can follow without a step.
    engine.load_scene("nowhere");
    EXPECT_NE(engine.scene().find("keep"), nullptr);
    EXPECT_TRUE(log::contains("nowhere"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPositionOrTheLocalValues) {
    SceneObject& left = engine.scene().create("left");
    left.rect().anchored_position = {-300, 0};
    SceneObject& right = engine.scene().create("right");
    right.rect().anchored_position = {300, 200};
    right.rect().rotation = 90;
    SceneObject& card = left.create_child("card");
    card.rect().anchored_position = {10, 20};
    const Vec2 world = card.rect().world_position();
    // The root's centre is (540, 960) on the default 1080 x 1920 screen, with y pointing up. The
    // card ends at (250, 980).
    EXPECT_EQ(world, (Vec2{540 - 300 + 10, 960 + 20}));

    ASSERT_TRUE(card.set_parent(right, true));
    EXPECT_EQ(card.parent(), &right);
    EXPECT_NEAR(card.rect().world_position().x, world.x, 1e-3);
    EXPECT_NEAR(card.rect().world_position().y, world.y, 1e-3);
    // The new parent is turned by 90, so the card's own rotation becomes 0 - 90 to keep its world
    // angle.
    EXPECT_NEAR(card.rect().rotation, -90, 1e-3);  // still upright on screen

    SceneObject& other = left.create_child("other");
    other.rect().anchored_position = {10, 20};
    // Index 0 puts it ahead of the card, which moves to 1. With false the local values stay, so
    // the world position changes: (10, 20) turned by 90 is (-20, 10), added to the parent's (840,
    // 1160).
    ASSERT_TRUE(other.set_parent(right, 0, false));
    EXPECT_EQ(other.rect().anchored_position, (Vec2{10, 20}));
    EXPECT_EQ(other.sibling_index(), 0);
    EXPECT_EQ(card.sibling_index(), 1);
    // 90 degrees counter-clockwise: local +x is world +y.
    EXPECT_NEAR(other.rect().world_position().x, 540 + 300 - 20, 1e-3);
    EXPECT_NEAR(other.rect().world_position().y, 960 + 200 + 10, 1e-3);

    EXPECT_FALSE(right.set_parent(other, true));  // under its own child
    // A refused move leaves the old parent in place.
    EXPECT_EQ(right.parent(), &engine.scene().root());
}

TEST_F(SceneTest, SiblingOrderAndLookupsByPathTagAndComponent) {
    SceneObject& hand = engine.scene().create("hand");
    for (const char* n : {"a", "b", "c", "d"}) hand.create_child(n);
    // From abcd this gives dabc; the next line then moves "a", now at index 1, to the end: dbca.
    hand.child(3)->set_sibling_index(0);
    hand.child(1)->set_as_last_sibling();
    std::string order;
    for (const auto& c : hand.children()) order += c->name();
    EXPECT_EQ(order, "dbca");
    // Setting the same parent again only reorders. The index counts with "d" already taken out: in
    // bca, index 2 lies between "c" and "a".
    hand.child(0)->set_parent(hand, 2, false);
    order.clear();
    for (const auto& c : hand.children()) order += c->name();
    EXPECT_EQ(order, "bcda");

    SceneObject& deep = hand.find_child("c")->create_child("deep");
    deep.set_tag("GameController");
    probe(deep, "deep");
    EXPECT_EQ(hand.find_child("c/deep"), &deep);
    EXPECT_EQ(hand.find_child("c/none"), nullptr);
    EXPECT_EQ(engine.scene().find_with_tag("GameController"), &deep);
    EXPECT_EQ(engine.scene().find_component<Probe>(), deep.get_component<Probe>());
    EXPECT_EQ(hand.get_component_in_children<Probe>(), deep.get_component<Probe>());
    // The search upwards begins with the object itself, so it finds the probe on "deep".
    EXPECT_EQ(deep.get_component_in_parent<Probe>(), deep.get_component<Probe>());

    // "deep" keeps its own active flag; an inactive parent is enough to hide it from the lookups.
    hand.find_child("c")->set_active(false);
    // Inactive objects are out of scene lookups, but not out of child paths.
    EXPECT_EQ(engine.scene().find("deep"), nullptr);
    EXPECT_EQ(engine.scene().find("deep", true), &deep);
    EXPECT_EQ(engine.scene().find_with_tag("GameController"), nullptr);
    EXPECT_EQ(engine.scene().find_component<Probe>(), nullptr);
    EXPECT_EQ(hand.find_child("c/deep"), &deep);
}

// Lookups by type answer as dynamic_cast would: bases, interfaces beside
// Component, exact types, on clones too, asked in any order and again.
TEST_F(SceneTest, LookupsByTypeFindBasesInterfacesAndClones) {
    auto prototype = SceneObject::make("row");
    auto& row = prototype->add_component<RowLayout>();
    auto& button = prototype->add_component<Button>();
    prototype->add_component<Image>();
    SceneObject& copy = instantiate(*prototype, engine.scene().root());
    // The second round repeats the same questions, so an answer remembered from the first must be
    // right as well.
    for (int round = 0; round < 2; ++round) {
        for (SceneObject* o : {prototype.get(), &copy}) {
            SCOPED_TRACE(o->name());
            EXPECT_EQ(o->get_component<LayoutGroup>(), o->get_component<RowLayout>());
            EXPECT_NE(o->get_component<LayoutGroup>(), nullptr);
            EXPECT_EQ(o->get_component<ColumnLayout>(), nullptr);
            EXPECT_EQ(o->get_component<Text>(), nullptr);
            ASSERT_EQ(o->get_components<PointerHandler>().size(), 1u);
            // The cast matters: an interface beside Component can sit at another address inside
            // the button, so the pointers are compared as PointerHandler.
            EXPECT_EQ(o->get_components<PointerHandler>()[0],
                      static_cast<PointerHandler*>(o->get_component<Button>()));
            // Asking for the common base returns everything on the object: the layout, the button
            // and the image.
            EXPECT_EQ(o->get_components<Component>().size(), 3u);
        }
    }
    EXPECT_EQ(prototype->get_component<RowLayout>(), &row);
    EXPECT_EQ(prototype->get_component<Button>(), &button);
    EXPECT_NE(copy.get_component<Button>(), &button);
}

TEST_F(SceneTest, AComponentDestroyedAloneGoesAtTheEndOfTheFrame) {
    SceneObject& o = engine.scene().create("o");
    Probe& p = probe(o, "p");
    o.add_component<Image>();
    // With a first delay of 0.1 s the schedule is still pending after one step, so its end below
    // comes from the destroy.
    p.schedule("tick", 0.1, 0.1, [] {});
    engine.step();
    journal.clear();
    o.destroy_component(p);
    EXPECT_EQ(o.get_component<Probe>(), nullptr);
    // Has to be asked before the next step, which frees the component and leaves p dangling.
    EXPECT_FALSE(p.is_scheduled("tick"));
    engine.step();
    EXPECT_EQ(journal, (Journal{"p:disabled", "p:destroyed"}));
    EXPECT_EQ(o.components().size(), 1u);
}

TEST_F(SceneTest, PauseTellsComponentsAndHoldsTheClock) {
    struct PauseProbe : Component {
        // Followed without a null check, so it must be set before the first pause is reported.
        std::vector<bool>* heard = nullptr;
        void on_application_pause(bool paused) override { heard->push_back(paused); }
    };
    std::vector<bool> heard;
    engine.scene().create("o").add_component<PauseProbe>().heard = &heard;
    engine.step();
    engine.set_paused(true);
    engine.step_frames(5);
    // Five steps while paused leave the frame number at 1.
    EXPECT_EQ(engine.clock().frame(), 1);
    engine.set_paused(false);
    engine.step();
    EXPECT_EQ(engine.clock().frame(), 2);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // From the backend, as a window would report it.
    auto& backend = static_cast<HeadlessBackend&>(engine.backend());
    int updates = 0;
    probe(engine.scene().create("u"), "u").on_update_do = [&] { ++updates; };
    engine.step();
    // Drops the update of the step above, so only updates after the pause request are counted.
    updates = 0;
    const std::int64_t before = engine.clock().frame();
    backend.queue_pause(true);
    engine.step();  // this frame hears the pause and runs no steps
    engine.step_frames(3);
    backend.queue_pause(false);
    engine.step();  // began paused: the resume alone, no steps
    EXPECT_EQ(updates, 0);
    // The frame number rises once, for the step that began unpaused and heard the pause; the three
    // paused steps and the resuming one add nothing.
    EXPECT_EQ(engine.clock().frame(), before + 1);
    engine.step();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(engine.clock().frame(), before + 2);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SceneTest, ScreenSizeAndOrientationResizeTheRootAndNotify) {
    struct ScreenProbe : Component {
        Vec2 heard;
        void on_screen_size_changed(Vec2 s) override { heard = s; }
    };
    SceneObject& panel = engine.scene().create("panel");
    // Ties the panel's size to the root's, so it shows that the root was resized.
    panel.rect().stretch_to_parent();
    auto& sp = panel.add_component<ScreenProbe>();
    Journal sizes;
    probe(panel, "panel");
    EXPECT_EQ(engine.orientation(), Orientation::portrait);
    engine.step();
    // Acts at once: the size, the component's call and the layout are all checked before any step.
    engine.set_orientation(Orientation::landscape);
    EXPECT_EQ(engine.screen_size(), (Vec2{1920, 1080}));
    EXPECT_EQ(sp.heard, (Vec2{1920, 1080}));
    EXPECT_EQ(panel.rect().size(), (Vec2{1920, 1080}));
    journal.clear();
    engine.step();
    // The probe's size event waits for the step. The journal also holds other events of that
    // frame, so the entry is searched for.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "panel:size"), journal.end());
    // A window backend reports a resize through its event sink.
    static_cast<HeadlessBackend&>(engine.backend()).queue_resize({480, 800});
    engine.step();
    EXPECT_EQ(engine.screen_size(), (Vec2{480, 800}));
}

}  // namespace
}  // namespace platform
