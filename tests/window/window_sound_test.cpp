// Sound through SDL2_mixer: WAV clips load as 16-bit samples, play, loop,
// change volume and stop; without a sound device the window plays silently.
#include <SDL.h>

#include <cstdlib>

#include "assets/asset_paths.h"
#include "platform/log.h"
#include "platform/wav.h"
#include "tests/window/window_fixture.h"

namespace platform::testing {
namespace {

TEST(WavClip, LoadsTheGeneratedSounds) {
    const AudioClipRef clip = wav::load_file(assets::sound_path("sound"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "sound");
    EXPECT_GT(clip->sample_rate, 0);
    EXPECT_GT(clip->seconds(), 0.01);
    EXPECT_LT(clip->seconds(), 10.0);
    bool any_sound = false;
    for (auto s : clip->samples) any_sound = any_sound || std::abs(s) > 100;
    EXPECT_TRUE(any_sound);

    log::reset();
    EXPECT_EQ(wav::load_file("/nonexistent/clip.wav"), nullptr);
    EXPECT_TRUE(log::contains("/nonexistent/clip.wav"));
}

bool eventually(const std::function<bool()>& f) {
    for (int i = 0; i < 500; ++i) {
        if (f()) return true;
        SDL_Delay(10);
    }
    return false;
}

TEST_F(WindowTest, ClipsPlayLoopAndStop) {
    open(0.5f);
    engine->step();  // the sound device opens once the first frame is on screen
    ASSERT_TRUE(view->stats().sound_device);
    const AudioClipRef clip = wav::load_file(assets::sound_path("tik_clock"));
    ASSERT_NE(clip, nullptr);
    AudioOutput& out = engine->audio();

    const int once = out.play(clip, 1.0f, false);
    const int looped = out.play(clip, 0.5f, true);
    ASSERT_NE(once, 0);
    ASSERT_NE(looped, 0);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(out.is_playing(once));
    EXPECT_TRUE(out.is_playing(looped));
    out.set_volume(looped, 0.0f);  // muted, still playing
    // The one-shot ends by itself; the loop goes on past the clip's end.
    EXPECT_TRUE(eventually([&] { return !out.is_playing(once); }));
    EXPECT_TRUE(out.is_playing(looped));
    out.stop(looped);
    EXPECT_FALSE(out.is_playing(looped));
    EXPECT_EQ(out.play(nullptr, 1.0f, false), 0);
}

// The music starts with the table, before the device opens after the first
// frame: it goes on on the device, under the voice id it was given, while a
// short sound played before then is left to end silently.
TEST_F(WindowTest, ALoopBegunBeforeTheDeviceOpensGoesOnOnIt) {
    open(0.5f);
    const AudioClipRef music = wav::load_file(assets::sound_path("tik_clock"));
    ASSERT_NE(music, nullptr);
    AudioOutput& out = engine->audio();
    const int loop = out.play(music, 0.5f, true);
    const int once = out.play(music, 1.0f, false);
    ASSERT_NE(loop, 0);
    ASSERT_NE(once, 0);
    EXPECT_TRUE(out.is_playing(loop));
    engine->step();
    ASSERT_TRUE(view->stats().sound_device);
    engine->step();
    EXPECT_TRUE(out.is_playing(loop));
    out.set_volume(loop, 0.0f);
    // The silent one ends on the game's clock.
    for (int frame = 0; frame < 60 && out.is_playing(once); ++frame) engine->step();
    EXPECT_FALSE(out.is_playing(once));
    EXPECT_TRUE(out.is_playing(loop));
    out.stop(loop);
    EXPECT_FALSE(out.is_playing(loop));
}

TEST_F(WindowTest, NoSoundDevicePlaysSilently) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    log::reset();
    open(0.5f);
    engine->step();  // the sound device opens once the first frame is on screen,
    view->stats();   // on a thread of its own, done by the time its state is asked
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    int lines = 0;
    for (const std::string& l : log::lines())
        lines += l.find("no sound device") != std::string::npos;
    EXPECT_EQ(lines, 1);
    const AudioClipRef clip = wav::load_file(assets::sound_path("sound"));
    ASSERT_NE(clip, nullptr);
    const int voice = engine->audio().play(clip, 1.0f, false);
    EXPECT_NE(voice, 0);
    engine->step();
}

}  // namespace
}  // namespace platform::testing
