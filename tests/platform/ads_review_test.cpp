// The desktop stand-ins of the ad network and the store review, and PNG
// files written without alpha.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/png.h"
#include "platform/reset.h"
#include "platform/review.h"
#include "platform/scene.h"

namespace platform {
namespace {

class AdsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        log::set_echo(false);
        auto b = std::make_unique<HeadlessBackend>(Vec2{1080, 1920});
        backend = b.get();
        backend->set_dots_per_inch(320);
        engine = std::make_unique<Engine>(std::move(b));
        engine->register_scene("a", [](Scene& s) { s.create("panel"); });
        engine->register_scene("b", [](Scene& s) { s.create("other"); });
        engine->load_scene("a");
        ads::Events& e = ads::events();
        e.banner_loaded.add([this] { heard.push_back("banner loaded"); });
        e.banner_load_failed.add(
            [this](int c) { heard.push_back("banner failed " + std::to_string(c)); });
        e.interstitial_ready.add([this] { heard.push_back("ready"); });
        e.interstitial_load_failed.add(
            [this](int c) { heard.push_back("load failed " + std::to_string(c)); });
        e.interstitial_shown.add([this] { heard.push_back("shown"); });
        e.interstitial_show_failed.add(
            [this](int c) { heard.push_back("show failed " + std::to_string(c)); });
        e.interstitial_opened.add([this] { heard.push_back("opened"); });
        e.interstitial_closed.add([this] { heard.push_back("closed"); });
    }

    const SceneObject* strip() const { return engine->scene().find("ad_banner", true); }

    HeadlessBackend* backend = nullptr;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> heard;
};

TEST_F(AdsTest, ABannerLoadsThenShowsAStripOfFiftyDensityPixelsOnTopOfEverything) {
    ads::initialize("0badc0de", {ads::AdUnit::interstitial, ads::AdUnit::banner});
    EXPECT_FALSE(log::contains("0badc0de"));
    ads::load_banner(ads::BannerSize::standard, ads::BannerPosition::top);
    ads::display_banner();
    engine->step_seconds(0.4);
    EXPECT_FALSE(ads::banner_shown());
    EXPECT_TRUE(heard.empty());
    engine->step_seconds(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"banner loaded"});
    ASSERT_TRUE(ads::banner_shown());
    EXPECT_FLOAT_EQ(ads::banner_height(), 100);
    const auto corners = strip()->rect().world_corners();
    EXPECT_FLOAT_EQ(corners[1].y, 1920);  // its top is the screen's
    EXPECT_FLOAT_EQ(corners[0].y, 1820);
    EXPECT_FLOAT_EQ(corners[2].x - corners[1].x, 1080);

    // Drawn over what comes later, also in the next scene.
    engine->scene().create("late");
    engine->step();
    EXPECT_EQ(engine->scene().root().children().back().get(), strip());
    engine->load_scene("b");
    engine->step();
    EXPECT_TRUE(ads::banner_shown());
    EXPECT_EQ(engine->scene().root().children().back().get(), strip());

    ads::hide_banner();
    EXPECT_FALSE(ads::banner_shown());
    EXPECT_EQ(ads::banner_height(), 0);
}

TEST_F(AdsTest, ABannerHiddenBeforeItFinishedLoadingStaysHidden) {
    ads::load_banner(ads::BannerSize::standard, ads::BannerPosition::top);
    ads::display_banner();
    engine->step_seconds(0.2);
    engine->load_scene("b");
    ads::distruggi_banner();
    engine->step_seconds(1);
    EXPECT_EQ(heard, std::vector<std::string>{"banner loaded"});
    EXPECT_FALSE(ads::banner_shown());
    // Shown again only when asked again.
    ads::display_banner();
    EXPECT_TRUE(ads::banner_shown());
}

TEST_F(AdsTest, WithNoDotsPerInchTheBannerHasNoHeight) {
    backend->set_dots_per_inch(0);
    ads::load_banner(ads::BannerSize::standard, ads::BannerPosition::bottom);
    ads::display_banner();
    engine->step_seconds(0.6);
    EXPECT_TRUE(ads::banner_shown());
    EXPECT_EQ(ads::banner_height(), 0);
}

TEST_F(AdsTest, AnInterstitialIsReadyAfterItsLoadAndShowsOnce) {
    EXPECT_FALSE(ads::show_interstitial());
    ads::load_interstitial();
    EXPECT_FALSE(ads::interstitial_loaded());
    engine->step_seconds(0.6);
    EXPECT_TRUE(ads::interstitial_loaded());
    EXPECT_TRUE(ads::show_interstitial());
    EXPECT_FALSE(ads::show_interstitial());
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "shown", "opened", "closed"}));
}

TEST_F(AdsTest, FailuresCarryTheirErrorCodes) {
    ads::set_failures({.banner_load = 3, .interstitial_load = 4, .interstitial_show = 0});
    ads::load_banner(ads::BannerSize::standard, ads::BannerPosition::top);
    ads::display_banner();
    ads::load_interstitial();
    engine->step_seconds(0.6);
    EXPECT_FALSE(ads::banner_shown());
    EXPECT_FALSE(ads::interstitial_loaded());
    ads::set_failures({.banner_load = 0, .interstitial_load = 0, .interstitial_show = 5});
    ads::load_interstitial();
    engine->step_seconds(0.6);
    EXPECT_FALSE(ads::show_interstitial());
    EXPECT_EQ(heard, (std::vector<std::string>{"banner failed 3", "load failed 4", "ready",
                                               "show failed 5"}));
}

TEST(ReviewTest, AFlowIsAskedForAndLaunchedWithItsInfoOrEndsInItsError) {
    reset_process_state();
    const Pending<review::FlowRequest> r = review::request_review_flow();
    ASSERT_TRUE(r.ready());
    EXPECT_EQ(r.value().error, review::ErrorCode::no_error);
    const Pending<review::ErrorCode> l = review::launch_review_flow(r.value().info);
    ASSERT_TRUE(l.ready());
    EXPECT_EQ(l.value(), review::ErrorCode::no_error);
    review::set_errors(review::ErrorCode::network_error, review::ErrorCode::internal_error);
    EXPECT_EQ(review::request_review_flow().value().error, review::ErrorCode::network_error);
    EXPECT_EQ(review::launch_review_flow({}).value(), review::ErrorCode::internal_error);
    EXPECT_EQ(review::flows_requested(), 2);
    EXPECT_EQ(review::flows_launched(), 2);
    EXPECT_EQ(review::error_name(review::ErrorCode::network_error), "NetworkError");
}

TEST(PngOpaqueTest, APictureWrittenWithoutAlphaReadsBackOpaqueWithItsColours) {
    Picture p;
    p.width = 3;
    p.height = 2;
    p.rgba = {10, 20, 30, 0, 40, 50, 60, 128, 70, 80, 90, 255,
              1,  2,  3,  4, 5,  6,  7,  8,   9,  10, 11, 12};
    const std::vector<std::uint8_t> bytes = png::encode(p, png::Channels::rgb);
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes[25], 2);  // the header's colour type: red, green, blue
    const png::Decoded d = png::decode(bytes);
    ASSERT_TRUE(d.ok()) << d.message;
    ASSERT_EQ(d.picture->width, 3);
    const std::vector<std::uint8_t> expected = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255,
                                                1,  2,  3,  255, 5,  6,  7,  255, 9,  10, 11, 255};
    EXPECT_EQ(d.picture->rgba, expected);
}

}  // namespace
}  // namespace platform
