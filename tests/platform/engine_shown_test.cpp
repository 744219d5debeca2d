// Show observers: objects are handed over once per showing, after the code
// that showed them has set them up, before the frame is drawn; hidden again
// in time they are not; a scene build hands over what it made before its
// first drawing. And a frame's picture, painted from its draw list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/reset.h"
#include "platform/scene.h"
#include "platform/shown.h"

namespace platform {
namespace {

struct Seen {
    std::string name;
    float x;  // the anchored x when handed over
};

class ShownTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        add_show_observer("test", [this](SceneObject& o) {
            if (o.name().rfind("p_", 0) == 0)
                seen.push_back({o.name(), o.rect().anchored_position.x});
        });
    }
    Engine engine;
    std::vector<Seen> seen;
};

// Builds in a component's start step, as a panel that fills itself would.
class Builder : public Component {
  protected:
    void on_update() override {
        if (done_) return;
        done_ = true;
        SceneObject& made = object().create_child("p_made");
        made.rect().anchored_position.x = 42;  // set after the object went live
        SceneObject& gone = object().create_child("p_gone");
        gone.set_active(false);
        SceneObject& twice = object().create_child("p_twice");
        twice.set_active(false);
        twice.set_active(true);
    }

  private:
    bool done_ = false;
};

TEST_F(ShownTest, ObjectsAreHandedOverOnceSetUpAndOncePerShowing) {
    engine.scene().create("holder").add_component<Builder>();
    engine.step();  // the builder starts
    engine.step();  // and builds
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "p_made");
    EXPECT_EQ(seen[0].x, 42);
    EXPECT_EQ(seen[1].name, "p_twice");

    // Hidden and shown between frames: handed over in the next frame.
    SceneObject& made = *engine.scene().find("p_made");
    made.set_active(false);
    made.set_active(true);
    EXPECT_EQ(seen.size(), 2u);
    engine.step();
    EXPECT_EQ(seen.size(), 3u);
    // A child shown with its parent counts as shown too; one still active
    // under an inactive parent is not shown.
    SceneObject& child = made.create_child("p_child");
    engine.step();
    made.set_active(false);
    engine.step();
    EXPECT_EQ(seen.size(), 4u);
    made.set_active(true);
    engine.step();
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[4].name, "p_made");
    EXPECT_EQ(seen[5].name, child.name());

    remove_show_observer("test");
    made.set_active(false);
    made.set_active(true);
    engine.step();
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(ShownTest, ASceneBuildHandsOverWhatItMadeBeforeItsFirstDrawing) {
    engine.register_scene("built", [](Scene& s) {
        SceneObject& o = s.create("p_panel");
        o.rect().anchored_position.x = 7;
        s.create("p_hidden").set_active(false);
    });
    engine.load_scene("built");  // between frames: at once
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, "p_panel");
    EXPECT_EQ(seen[0].x, 7);
}

TEST(FramePictureTest, AHeadlessFrameIsPaintedFromItsImagesOnceDrawn) {
    reset_process_state();
    Engine engine(std::make_unique<HeadlessBackend>(Vec2{100, 200}));
    SceneObject& red = engine.scene().create("red");
    red.rect().set_anchors({0, 0.5f}, {1, 1});
    red.rect().size_delta = {0, 0};
    red.add_component<Image>().color = {1, 0, 0, 1};
    SceneObject& veil = engine.scene().create("veil");
    veil.rect().set_anchors({0.5f, 0}, {1, 1});
    veil.rect().size_delta = {0, 0};
    veil.add_component<Image>().color = {0, 0, 1, 0.5f};

    Pending<PictureRef> frame = engine.capture_frame();
    EXPECT_FALSE(frame.ready());
    engine.step();
    ASSERT_TRUE(frame.ready());
    const Picture& p = *frame.value();
    ASSERT_EQ(p.width, 100);
    ASSERT_EQ(p.height, 200);
    auto at = [&](int x, int y) {
        const std::uint8_t* d = &p.rgba[(static_cast<std::size_t>(y) * 100 + x) * 4];
        return std::vector<int>{d[0], d[1], d[2], d[3]};
    };
    EXPECT_EQ(at(10, 10), (std::vector<int>{255, 0, 0, 255}));    // the upper half, red
    EXPECT_EQ(at(10, 190), (std::vector<int>{0, 0, 0, 255}));     // nothing: black
    EXPECT_EQ(at(90, 10), (std::vector<int>{128, 0, 128, 255}));  // half blue over red
    EXPECT_EQ(at(90, 190), (std::vector<int>{0, 0, 128, 255}));
}

}  // namespace
}  // namespace platform
