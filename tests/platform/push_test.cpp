// The desktop push stand-in: its start-up state and enable switch, and the
// game server link against a loopback server: polls every few seconds of
// game time with the player id, received notifications, sends, failures.
#include "platform/push.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/engine.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "platform/services_for_tests.h"

namespace platform {
namespace {
using namespace std::chrono_literals;

// The test's own reply format: one notification a line, "heading|content".
std::vector<push::Notification> parse_lines(std::string_view reply) {
    std::vector<push::Notification> out;
    std::istringstream lines{std::string(reply)};
    std::string line;
    while (std::getline(lines, line)) {
        // The first bar divides the line, so "a|b|c" gives heading "a" and content "b|c". Lines
        // without a bar are skipped, which makes an empty reply an empty list.
        const std::size_t bar = line.find('|');
        if (bar == std::string::npos) continue;
        push::Notification n;
        n.headings["en"] = line.substr(0, bar);
        n.contents["en"] = line.substr(bar + 1);
        out.push_back(n);
    }
    return out;
}

// Runs a real HTTP server on a thread of its own and a private engine that the tests step by hand.
// The handlers record what arrives and answer as the fields tell them; run_seconds() and settle()
// keep game time and network time apart.
class PushTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_services_for_tests(::testing::UnitTest::GetInstance()->current_test_info()->name());
        reset_process_state();
        log::set_echo(false);
        // This engine is the test's own, so the HTTP poll has to be registered on it to run as it
        // steps.
        engine.add_service_tick("http", http::poll);

        server.Post("/burraco/push_poll.php",
                    [this](const httplib::Request& req, httplib::Response& res) {
                        std::lock_guard lock(mutex);
                        polled_ids.push_back(req.get_param_value("userid"));
                        if (poll_status != 200) {
                            res.status = poll_status;
                            return;
                        }
                        // The exchange empties the field, so a waiting notification goes out with
                        // one poll and later polls get an empty reply.
                        res.set_content(std::exchange(waiting, ""), "text/plain");
                    });
        server.Post("/burraco/push_send.php",
                    [this](const httplib::Request& req, httplib::Response& res) {
                        std::lock_guard lock(mutex);
                        sent_body = req.body;
                        if (send_status != 200) {
                            res.status = send_status;
                            return;
                        }
                        res.set_content("{\"id\":\"n1\"}", "text/plain");
                    });
        // The system picks a free port, so runs side by side do not collide; link() builds the
        // address from it.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // listen_after_bind() blocks until the server is stopped, hence the thread. The loop below
        // waits for it to be up before a test can send a request.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        // Polling and open requests end before the server goes away. The join has to follow
        // stop(), which makes the listening call return; a thread still joinable when destroyed
        // would end the process.
        push::disconnect();
        http::reset();
        server.stop();
        thread.join();
    }
    push::ServerLink link() const {
        push::ServerLink l;
        l.server_base_path = "http://127.0.0.1:" + std::to_string(port) + "/burraco";
        l.player_id = "537generated";
        l.parse_reply = parse_lines;
        return l;
    }
    // Game time runs one frame at a time; a request in flight is waited out
    // with the app paused, so the clock stands still meanwhile and the count
    // of polls depends on game time alone.
    void run_seconds(double seconds) {
        // Sixty frames make a second, so 9.5 s is 570 steps. Settling after each one means a reply
        // is taken in before game time moves on.
        const std::int64_t frames = std::llround(seconds * 60);
        for (std::int64_t i = 0; i < frames; ++i) {
            engine.step();
            settle();
        }
    }
    void settle() {
        if (http::in_flight() == 0) return;
        engine.set_paused(true);
        // The cap ends the wait after some 20 seconds if a request hangs, and the test then fails
        // on its expectations.
        for (int i = 0; i < 20000 && http::in_flight() > 0; ++i) {
            engine.step();
            std::this_thread::sleep_for(1ms);
        }
        engine.step();  // the push tick takes the reply
        engine.set_paused(false);
    }
    std::size_t polls() {
        // The handler appends to the list on a server thread, so the count is read under the same
        // lock.
        std::lock_guard lock(mutex);
        return polled_ids.size();
    }

    Engine engine;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    // One entry for each poll that reached the server, refused ones included.
    std::vector<std::string> polled_ids;
    std::string waiting;  // the next poll's reply
    std::string sent_body;
    // Anything but 200 makes the handler answer with that status and no body.
    int poll_status = 200;
    int send_status = 200;
};

TEST_F(PushTest, StartsWithoutASubscriptionAndTheSwitchTellsItsListeners) {
    // There is no state at all before initialize(); afterwards there is one, but without a
    // subscription id.
    EXPECT_FALSE(push::subscription_state().has_value());
    std::vector<push::SubscriptionChange> changes;
    push::add_subscription_listener(
        [&](const push::SubscriptionChange& c) { changes.push_back(c); });
    push::initialize("0a1b2c3d");
    push::set_links_open_in_app(true);
    push::set_location_shared(false);
    const Pending<bool> permission = push::prompt_for_permission();
    // The answer is there at once, with no frame stepped in between.
    ASSERT_TRUE(permission.ready());
    EXPECT_TRUE(permission.value());
    const auto state = push::subscription_state();
    ASSERT_TRUE(state.has_value());
    EXPECT_FALSE(state->subscription_id.has_value());
    EXPECT_FALSE(state->push_disabled);
    // The id given to initialize() must stay out of the log.
    EXPECT_FALSE(log::contains("0a1b2c3d"));

    push::set_push_enabled(false);
    push::set_push_enabled(false);
    push::set_push_enabled(true);
    // Three calls make two changes: switching off what is already off tells nobody.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].now.push_disabled);
    EXPECT_FALSE(changes[0].before.push_disabled);
    EXPECT_FALSE(changes[1].now.push_disabled);

    push::pause_in_app_messages(true);
    EXPECT_TRUE(push::in_app_messages_paused());
    reset_process_state();
    EXPECT_FALSE(push::in_app_messages_paused());
    EXPECT_FALSE(push::initialized());
}

TEST_F(PushTest, PollsEveryFewSecondsOfGameTimeAndHandsOnWhatArrives) {
    std::vector<push::Notification> received;
    push::add_notification_listener([&](const push::Notification& n) { received.push_back(n); });

    // Unconnected, or connected without a parser: no poll.
    push::ServerLink no_parser = link();
    no_parser.parse_reply = nullptr;
    // Without a parser a reply could not be read, so connect() refuses and the server sees no
    // request.
    EXPECT_FALSE(push::connect(engine, no_parser));
    run_seconds(4);
    EXPECT_EQ(polls(), 0u);

    {
        std::lock_guard lock(mutex);
        waiting = "Karmalto|Mario invited you to a 2-player table Room: 2\n";
    }
    ASSERT_TRUE(push::connect(engine, link()));
    run_seconds(9.5);  // polls at 0, 3, 6 and 9 s
    EXPECT_EQ(polls(), 4u);
    EXPECT_EQ(polled_ids.front(), "537generated");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].headings.at("en"), "Karmalto");
    EXPECT_EQ(received[0].contents.at("en"), "Mario invited you to a 2-player table Room: 2");
    // The text of a notification is the players' own and must not reach the log.
    EXPECT_FALSE(log::contains("Mario"));

    // Switched off or paused: no polls; back on, they go on.
    push::set_push_enabled(false);
    run_seconds(6);
    engine.set_paused(true);
    push::set_push_enabled(true);
    // 400 frames would be more than 6 s of game time, enough for two polls. None may go out,
    // although push was switched on again during the pause.
    engine.step_frames(400);
    EXPECT_EQ(polls(), 4u);
    engine.set_paused(false);
    // Six frames are enough: a poll overdue from the pause goes out promptly, without a fresh wait
    // of 3 s.
    run_seconds(0.1);
    EXPECT_EQ(polls(), 5u);

    // A server that fails is logged once, and its recovery once.
    poll_status = 500;
    // Nine seconds hold several failing polls, yet one log line is expected for all of them.
    run_seconds(9);
    poll_status = 200;
    run_seconds(3);
    std::size_t failures = 0;
    for (const std::string& line : log::lines()) {
        if (line.rfind("push: poll failed", 0) == 0) ++failures;
    }
    EXPECT_EQ(failures, 1u);
    EXPECT_TRUE(log::contains("push: poll answered again"));

    push::disconnect();
    // Counted after disconnect(), so the comparison shows that no further poll goes out.
    const std::size_t before = polls();
    run_seconds(6);
    EXPECT_EQ(polls(), before);
}

TEST_F(PushTest, ANotificationIsPostedToTheServerAndItsAnswerComesBack) {
    push::Notification invitation;
    invitation.headings = {{"it", "Carmalto"}, {"en", "Karmalto"}};
    invitation.contents = {{"it", "Mario ti ha invitato Room: 1"}};
    invitation.data = {{"id_sender", "42"}};
    invitation.include_player_ids = {"12generated", "99generated"};

    auto unconnected = push::post_notification(invitation);
    // Without a link the result is ready at once and empty, so a caller that waits for it is not
    // left hanging.
    ASSERT_TRUE(unconnected.ready());
    EXPECT_FALSE(unconnected.value().has_value());

    ASSERT_TRUE(push::connect(engine, link()));
    auto sent = push::post_notification(invitation);
    settle();
    ASSERT_TRUE(sent.ready());
    EXPECT_EQ(sent.value(), std::optional<std::string>("{\"id\":\"n1\"}"));
    // The link's player id leads, the receivers are joined by a comma (%2C), and each heading,
    // content and data entry gets a field with its key in the name. English comes before Italian
    // although the invitation lists them the other way round.
    EXPECT_EQ(sent_body,
              "userid=537generated&include_player_ids=12generated%2C99generated"
              "&headings_en=Karmalto&headings_it=Carmalto"
              "&contents_it=Mario%20ti%20ha%20invitato%20Room%3A%201&data_id_sender=42");

    send_status = 503;
    auto refused = push::post_notification(invitation);
    settle();
    // A refusal also completes the result, but without a value.
    ASSERT_TRUE(refused.ready());
    EXPECT_FALSE(refused.value().has_value());

    // A caller's own form.
    push::ServerLink own = link();
    // This encoder supplies the whole body: even the userid field is absent from what the server
    // gets.
    own.encode_send = [](const push::Notification& n) {
        return Form{{"to", n.include_player_ids.front()}};
    };
    send_status = 200;
    // Connecting again without disconnect() puts the new link in place of the old one.
    ASSERT_TRUE(push::connect(engine, own));
    auto custom = push::post_notification(invitation);
    settle();
    EXPECT_TRUE(custom.ready());
    EXPECT_EQ(sent_body, "to=12generated");
}

}  // namespace
}  // namespace platform
