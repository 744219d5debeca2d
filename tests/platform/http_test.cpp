/*
 * Runs the HTTP client against an httplib server on the loopback address, which listens on a
 * thread of its own while the test thread plays the game's frame loop. A request returns a Pending
 * reply, and the tests call http::poll until it is ready, then compare it with what the server's
 * handlers recorded. Those records are shared between the threads under one mutex, and gates let a
 * test decide when a handler may answer. Where the server would be too well behaved, raw sockets
 * provide a refused connection or a broken reply.
 */
#include "platform/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/log.h"
#include "platform/services_for_tests.h"

namespace {
using namespace std::chrono_literals;
using platform::HttpError;
using platform::HttpReply;
using platform::MultipartPart;
using platform::Pending;
namespace http = platform::http;

// Lets a server handler hold its answer until the test's frame loop opens it.
class Gate {
  public:
    // The flag stays set, so one call frees all the present waiters and lets later ones pass at
    // once.
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        // The predicate covers both a spurious wake-up and a gate opened before the wait began.
        // After 20 seconds the handler goes on even if the gate is shut, so a failed test cannot
        // leave the server thread stuck.
        changed_.wait_for(lock, 20s, [this] { return open_; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// The handlers capture the fixture and run on other threads, so the server has to be stopped and
// its thread joined in TearDown, before the members are destroyed.
class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::reset_services_for_tests(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        http::reset();
        platform::log::set_echo(false);

        server_.Post("/notifica_mossa_al_server.php",
                     [this](const httplib::Request& req, httplib::Response& res) {
                         // Waits before locking: a handler held at the gate with the mutex taken
                         // would block the test and the other handlers that need it.
                         gate_.wait();
                         std::lock_guard lock(mutex_);
                         // The raw body shows the exact encoding sent, while the parameter below
                         // shows what a server decodes from it.
                         received_body_ = req.body;
                         received_password_ = req.get_param_value("password_game");
                         ++posts_;
                         res.set_content("ok", "text/plain");
                     });
        server_.Post("/upload_file.php", [this](const httplib::Request&, httplib::Response& res,
                                                const httplib::ContentReader& reader) {
            // The first callback starts a part and the second appends to it, since the content may
            // come in several pieces. The header comes before its content, so back() has a part to
            // refer to. The list is built locally and stored under the lock only when complete.
            std::vector<httplib::MultipartFormData> parts;
            reader(
                [&](const httplib::MultipartFormData& part) {
                    parts.push_back(part);
                    return true;
                },
                [&](const char* data, std::size_t size) {
                    parts.back().content.append(data, size);
                    return true;
                });
            std::lock_guard lock(mutex_);
            parts_ = parts;
            res.set_content("response ok", "text/plain");
        });
        server_.Get("/images_profile/12generated.png",
                    [this](const httplib::Request& req, httplib::Response& res) {
                        std::lock_guard lock(mutex_);
                        received_query_ = req.get_param_value("q");
                        res.set_content(binary_, "image/png");
                    });
        server_.Get("/missing.php", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        // n bytes of a repeating pattern, with their length declared or sent
        // in chunks without one.
        server_.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(pattern(std::stoul(req.get_param_value("n"))),
                            "application/octet-stream");
        });
        server_.Get("/chunked", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t n = std::stoul(req.get_param_value("n"));
            // Called again with the offset reached so far until done() is called. For n = 20000 it
            // sends 8192, 8192 and 3616 bytes, and the call at offset 20000 ends the reply.
            res.set_chunked_content_provider(
                "application/octet-stream", [n](std::size_t offset, httplib::DataSink& sink) {
                    if (offset >= n) {
                        sink.done();
                        return true;
                    }
                    const std::string piece = pattern(n).substr(offset, 8192);
                    return sink.write(piece.data(), piece.size());
                });
        });
        // Answers with the secret header it got, and redirects elsewhere.
        server_.Get("/echo_header", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Burraco-Secret"), "text/plain");
        });
        server_.Post("/echo_header", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Burraco-Secret"), "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            // httplib answers with status 302 by default, which the header test expects to see
            // when the redirect is not followed.
            res.set_redirect("/echo_header");
        });
        server_.Post("/slow.php", [this](const httplib::Request&, httplib::Response& res) {
            // This gate opens only in TearDown, so during a test the client's time-out of 0.3
            // seconds comes well before any answer.
            slow_gate_.wait();
            res.set_content("too late", "text/plain");
        });

        // The system picks a free port, so test runs side by side do not collide. Binding apart
        // from listening makes the number known before the thread starts.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        // Listening blocks until stop() is called, hence the thread. SetUp then waits for the
        // server to run, so that neither a request nor stop() can come too early.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }

    void TearDown() override {
        // The gates open first, because a handler still waiting at one would hold up the end of
        // the server for up to 20 seconds. The join comes last: it returns only when listening has
        // ended, and destroying a joinable std::thread would terminate the program.
        gate_.open();
        slow_gate_.open();
        http::reset();
        server_.stop();
        thread_.join();
        platform::log::set_echo(true);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // The frame loop: one poll per frame, counting frames, until the reply is
    // there. `open_after` frames in, the server's gate opens.
    int step_frames(const Pending<HttpReply>& reply, int open_after = -1) {
        // Gives up after 30000 frames, at least 30 seconds, and returns the count either way, so
        // callers check ready() themselves. The count is at least 1 when compared, so the default
        // of -1 leaves the gate alone.
        int frames = 0;
        while (!reply.ready() && frames < 30000) {
            http::poll();
            ++frames;
            if (frames == open_after) gate_.open();
            std::this_thread::sleep_for(1ms);
        }
        return frames;
    }

    // i * 7 alone would repeat every 256 bytes; i / 251 shifts it slowly, so byte 0 is 0 but byte
    // 256 is 1793, kept as 1. A lost, doubled or swapped piece of 8192 bytes therefore changes the
    // result.
    static std::string pattern(std::size_t n) {
        std::string s(n, '\0');
        for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + i / 251);
        return s;
    }

    // Gives a port on which nothing listens, so that connecting to it is refused. The port is left
    // at 0 for bind, the system picks a free one, getsockname reads it back, and closing the
    // socket releases it.
    static int closed_port() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    Gate gate_, slow_gate_;
    // Guards the received values, the parts and the post count, which handlers write on the
    // server's threads and tests read on their own.
    std::mutex mutex_;
    std::string received_body_, received_password_, received_query_;
    std::vector<httplib::MultipartFormData> parts_;
    int posts_ = 0;
    // The length is given because the text holds zero bytes: built from the literal alone, the
    // string would end after 8 of its 16 bytes.
    const std::string binary_{"\x89PNG\r\n\x1a\n\0\0\xff\x00tail", 16};
};

TEST_F(HttpTest, FormPostKeepsFieldOrderAndFramesRunWhileWaiting) {
    auto reply = http::post_form(url("/notifica_mossa_al_server.php"),
                                 {{"player", "player1"},
                                  {"password_game", "a b&c=d+e"},
                                  {"myid", "12generated"},
                                  {"string_da_notificare", "05_cuori_rosso,;"},
                                  {"message", "Però ✓"},
                                  {"numero_giocatori", "2"}});
    EXPECT_FALSE(reply.ready());
    // The server answers only once the loop has run 20 frames: a poll that
    // waited on the network would never get there.
    int frames = step_frames(reply, 20);
    ASSERT_TRUE(reply.ready());
    EXPECT_GT(frames, 20);

    const HttpReply& r = reply.value();
    EXPECT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.text(), "ok");
    std::lock_guard lock(mutex_);
    // A space becomes %20 and a real plus sign %2B, so neither can be taken for the other. An
    // encoded & or = cannot split a field, and letters outside ASCII go out as their UTF-8 bytes:
    // "ò" is %C3%B2.
    EXPECT_EQ(received_body_,
              "player=player1&password_game=a%20b%26c%3Dd%2Be&myid=12generated&"
              "string_da_notificare=05_cuori_rosso%2C%3B&message=Per%C3%B2%20%E2%9C%93&"
              "numero_giocatori=2");
    EXPECT_EQ(received_password_, "a b&c=d+e");
    EXPECT_EQ(http::in_flight(), 0u);
}

TEST_F(HttpTest, MultipartPostSendsFieldsAndFileInOrder) {
    // The zero byte would cut the content if it were handled as a C string, and CR LF is also what
    // multipart uses around its boundaries.
    const std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0, 0xff, 0x0d, 0x0a};
    auto reply =
        http::post_multipart(url("/upload_file.php"),
                             {MultipartPart::text("frameCount", "123"),
                              MultipartPart::file("upload", "12generated.png", "image/png", png)});
    step_frames(reply);
    ASSERT_TRUE(reply.ready());
    EXPECT_TRUE(reply.value().ok()) << reply.value().message;
    EXPECT_EQ(reply.value().text(), "response ok");

    std::lock_guard lock(mutex_);
    ASSERT_EQ(parts_.size(), 2u);
    EXPECT_EQ(parts_[0].name, "frameCount");
    EXPECT_EQ(parts_[0].content, "123");
    // A plain field carries no file name, which is how a server tells it from an upload.
    EXPECT_TRUE(parts_[0].filename.empty());
    EXPECT_EQ(parts_[1].name, "upload");
    EXPECT_EQ(parts_[1].filename, "12generated.png");
    EXPECT_EQ(parts_[1].content_type, "image/png");
    EXPECT_EQ(parts_[1].content, std::string(reinterpret_cast<const char*>(png), sizeof png));
}

TEST_F(HttpTest, GetReturnsBytesUnchanged) {
    // Only the value is encoded; encoding the whole URL would also change its slashes and question
    // mark.
    auto reply = http::get(url("/images_profile/12generated.png?q=") + http::percent_encode("a b"));
    step_frames(reply);
    ASSERT_TRUE(reply.ready());
    const HttpReply& r = reply.value();
    EXPECT_TRUE(r.ok()) << r.message;
    // Has to stop the test on a mismatch, because std::equal below reads as many bytes from
    // binary_ as the reply has.
    ASSERT_EQ(r.bytes().size(), binary_.size());
    EXPECT_TRUE(std::equal(r.bytes().begin(), r.bytes().end(),
                           reinterpret_cast<const std::uint8_t*>(binary_.data())));
    std::lock_guard lock(mutex_);
    EXPECT_EQ(received_query_, "a b");
}

TEST_F(HttpTest, FailuresGiveDefinedRepliesAndLogLinesWithoutValues) {
    struct Case {
        const char* name;
        std::string url;
        HttpError error;
        int status;
        std::string body;
        const char* logged;
        double timeout = 10;
    };
    // An error status keeps the server's code and body. The other two never got a reply, so their
    // status is 0 and their body empty. Only the last case shortens the time-out.
    const Case cases[] = {
        {"error status", url("/missing.php?userid=secret-query"), HttpError::http_status, 404,
         "not here", "HTTP status 404"},
        {"refused", "http://127.0.0.1:" + std::to_string(closed_port()) + "/adduser.php",
         HttpError::network, 0, "", "adduser.php failed"},
        {"time-out", url("/slow.php"), HttpError::timeout, 0, "", "time-out", 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a line logged by an earlier one cannot satisfy the checks
        // below.
        platform::log::reset();
        http::set_timeout_seconds(c.timeout);
        // The secret travels in the query of the GET and in a form field of the POSTs, so the log
        // check at the end covers both places.
        auto reply = c.status == 404 ? http::get(c.url)
                                     : http::post_form(c.url, {{"myid", "secret-player-id"}});
        step_frames(reply);
        ASSERT_TRUE(reply.ready());
        const HttpReply& r = reply.value();
        EXPECT_EQ(r.error, c.error);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.text(), c.body);
        EXPECT_FALSE(r.message.empty());
        EXPECT_TRUE(platform::log::contains(c.logged));
        EXPECT_FALSE(platform::log::contains("secret"));
    }
}

TEST_F(HttpTest, ExtraHeadersReachTheServerButNeitherTheLogNorARedirect) {
    const platform::Headers secret = {{"X-Burraco-Secret", "top-secret-value"}};
    platform::log::reset();
    auto posted = http::post_form(url("/echo_header"), {{"a", "1"}}, secret);
    auto got = http::get(url("/echo_header"), secret);
    auto multipart =
        http::post_multipart(url("/echo_header"), {MultipartPart::text("a", "1")}, secret);
    auto moved_plain = http::get(url("/moved"));
    auto moved_secret = http::get(url("/moved"), secret);
    // All five requests are already under way, and a poll is not tied to one of them, so waiting
    // for the first also moves the others on. Later waits may take no frames at all.
    for (auto* reply : {&posted, &got, &multipart, &moved_plain, &moved_secret})
        step_frames(*reply);
    EXPECT_EQ(posted.value().text(), "top-secret-value");
    EXPECT_EQ(got.value().text(), "top-secret-value");
    EXPECT_EQ(multipart.value().text(), "top-secret-value");
    // Without headers a redirect is followed; with them it is not.
    EXPECT_EQ(moved_plain.value().status, 200);
    // The redirect itself is the reply. Following it would pass the header on to whatever address
    // the server names, and here /echo_header would send the value back, which the next check
    // would find.
    EXPECT_EQ(moved_secret.value().status, 302);
    EXPECT_TRUE(moved_secret.value().text().find("top-secret") == std::string::npos);

    // A value that would start a second header line never goes out.
    auto injected = http::get(url("/echo_header"), {{"X-Burraco-Secret", "a\r\nX-Evil: 1"}});
    auto bad_name = http::get(url("/echo_header"), {{"X Evil", "1"}});
    ASSERT_TRUE(injected.ready() && bad_name.ready());
    EXPECT_EQ(injected.value().error, HttpError::network);
    EXPECT_EQ(bad_name.value().error, HttpError::network);
    // The log names the refused header but leaves out its value.
    EXPECT_TRUE(platform::log::contains("header X-Burraco-Secret refused"));
    EXPECT_FALSE(platform::log::contains("top-secret"));
    EXPECT_FALSE(platform::log::contains("X-Evil"));
}

TEST_F(HttpTest, RepliesOverTheSizeCapEndAsTooLargeWithoutBeingKept) {
    // 65536 bytes, the number expected in the log line below.
    constexpr std::size_t cap = 64 * 1024;
    struct Case {
        const char* path;
        std::size_t size;
        bool fits;
        std::size_t most_taken;  // reply bytes the client may take in
    };
    // A reply of exactly the cap still fits and one byte more does not. With a declared length the
    // client can refuse before it takes any of the body; a chunked reply shows its size only as it
    // arrives, so up to the cap may be taken in first.
    const Case cases[] = {
        {"/sized", cap, true, cap},
        {"/sized", cap + 1, false, 0},  // refused on its declared length
        {"/sized", 64 * cap, false, 0},
        {"/chunked", cap, true, cap},
        {"/chunked", 16 * cap, false, cap},  // no length: cut off at the cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.size));
        platform::log::reset();
        http::set_max_reply_bytes(cap);
        // The counter keeps running over requests, so only the difference belongs to this one.
        const std::uint64_t before = http::bytes_received();
        auto reply = http::get(url(c.path) + "?n=" + std::to_string(c.size));
        step_frames(reply);
        ASSERT_TRUE(reply.ready());
        const HttpReply& r = reply.value();
        EXPECT_LE(http::bytes_received() - before, c.most_taken);
        if (c.fits) {
            EXPECT_TRUE(r.ok()) << r.message;
            EXPECT_EQ(r.body, pattern(c.size));
        } else {
            EXPECT_EQ(r.error, HttpError::too_large) << r.message;
            // What had already arrived is dropped, so a caller does not mistake part of a reply
            // for the whole.
            EXPECT_TRUE(r.body.empty());
            EXPECT_TRUE(platform::log::contains("larger than 65536 bytes"));
        }
    }
}

// The largest reply the game reads, a profile picture just under the
// server's 2 MiB, fits the default cap and comes in over several frames.
TEST_F(HttpTest, OnePollTakesInABoundedAmountOfAReply) {
    constexpr std::size_t picture = 2 * 1024 * 1024 - 1;
    // Two replies run at once, one with a declared length and one chunked, so the limit on each
    // poll is measured over both together.
    auto large = http::get(url("/sized?n=") + std::to_string(picture));
    auto chunked = http::get(url("/chunked?n=") + std::to_string(picture / 2));
    std::uint64_t most = 0;
    int frames_with_data = 0;
    for (int frames = 0; (!large.ready() || !chunked.ready()) && frames < 30000; ++frames) {
        const std::uint64_t before = http::bytes_received();
        http::poll();
        const std::uint64_t taken = http::bytes_received() - before;
        most = std::max(most, taken);
        frames_with_data += taken > 0;
        // Time for the server to fill the socket, as a slow frame gives it.
        std::this_thread::sleep_for(3ms);
    }
    ASSERT_TRUE(large.ready() && chunked.ready());
    EXPECT_TRUE(large.value().ok()) << large.value().message;
    EXPECT_EQ(large.value().body, pattern(picture));
    EXPECT_EQ(chunked.value().body, pattern(picture / 2));
    // curl hands over at most CURL_MAX_WRITE_SIZE bytes in one write, so a poll that is just under
    // its budget can go over it by no more than one such piece.
    EXPECT_LE(most, http::poll_byte_budget + CURL_MAX_WRITE_SIZE);
    // The two replies add up to one and a half pictures, 3145726 bytes. Divided by the most a
    // single poll may take, that gives the fewest frames that can have brought data.
    EXPECT_GE(frames_with_data,
              static_cast<int>(picture * 3 / 2 / (http::poll_byte_budget + CURL_MAX_WRITE_SIZE)));
}

// A raw socket answers one request with a broken status line that curl reads
// as status 1.
TEST_F(HttpTest, AReplyWithoutAValidStatusIsANetworkError) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Listening starts before the thread does, so the client's connection is queued even if accept
    // has not been reached yet.
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::thread answer([listener] {
        const int fd = ::accept(listener, nullptr, nullptr);
        char buffer[2048];
        (void)::recv(fd, buffer, sizeof buffer, 0);
        // Sent with MSG_NOSIGNAL, since a client that has already hung up would otherwise raise
        // SIGPIPE and end the whole test program.
        const std::string reply = "HTTP/21.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        (void)::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(fd);
    });
    auto reply = http::get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x");
    step_frames(reply);
    // Joined before the listener is closed, because the thread still uses that descriptor in
    // accept.
    answer.join();
    ::close(listener);
    ASSERT_TRUE(reply.ready());
    EXPECT_EQ(reply.value().error, HttpError::network) << reply.value().status;
    EXPECT_TRUE(platform::log::contains("no valid HTTP status"));
}

TEST_F(HttpTest, DroppedRequestStillReachesTheServer) {
    // Opened beforehand, as the loop below has no gate to open and the handler would wait out its
    // 20 seconds.
    gate_.open();
    (void)http::post_form(url("/notifica_mossa_al_server.php"), {{"message_control", "1"}});
    // The Pending is gone by now, yet the request still counts as in flight.
    EXPECT_EQ(http::in_flight(), 1u);
    // With no reply to ask, the number of requests in flight tells when the work is done. The
    // polls are still needed, since they carry the request forward.
    for (int frames = 0; http::in_flight() > 0 && frames < 30000; ++frames) {
        http::poll();
        std::this_thread::sleep_for(1ms);
    }
    std::lock_guard lock(mutex_);
    EXPECT_EQ(posts_, 1);
    EXPECT_EQ(received_body_, "message_control=1");
}

}  // namespace
