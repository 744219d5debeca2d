// The HTTP front and the request parsing: what any malformed or unknown
// request gets, and that nothing of it is stored.
#include <httplib.h>

#include "server/game/cards.h"
#include "server/game/text_rules.h"
#include "server/http/form.h"
#include "server/http/multipart.h"
#include "tests/server/server_fixture.h"

namespace servertest {
namespace {

TEST(FormParsing, DecodesEscapesAndRefusesBrokenOnes) {
    // A plus becomes a space, hex digits may be lower case, and a key without an equals sign is
    // present with an empty value.
    auto form = bserver::Form::parse("a=1+2&b=%41%3d&c=&d");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->get("a"), "1 2");
    EXPECT_EQ(form->get("b"), "A=");
    EXPECT_EQ(form->get("c"), "");
    EXPECT_EQ(form->get("d"), "");
    // Cut-off and non-hex escapes make the whole form fail, in a key as well as in a value.
    for (const char* bad : {"a=%", "a=%4", "a=%zz", "%g1=2"}) {
        EXPECT_FALSE(bserver::Form::parse(bad)) << bad;
    }
}

TEST(MultipartParsing, SplitsPartsAndRefusesTruncatedBodies) {
    std::string body =
        "--XyZ\r\nContent-Disposition: form-data; name=\"frameCount\"\r\n\r\n12\r\n"
        "--XyZ\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"p1.png\"\r\n"
        "Content-Type: image/png\r\n\r\n\x89PNG\r\n--XyZ--\r\n";
    // The boundary is passed without the two dashes that precede it in the body.
    auto parts = bserver::parse_multipart(body, "XyZ");
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 2u);
    EXPECT_EQ((*parts)[1].filename, "p1.png");
    // The line break before the closing delimiter belongs to the delimiter, so the binary content
    // must end at the G.
    EXPECT_EQ((*parts)[1].content, "\x89PNG");
    // The first part fills 64 bytes, so a cut at 80 falls inside the headers of the second. The
    // whole body is refused; the complete first part is not returned alone.
    EXPECT_FALSE(bserver::parse_multipart(body.substr(0, 80), "XyZ"));
    EXPECT_EQ(bserver::multipart_boundary("multipart/form-data; boundary=\"a b\""), "a b");
}

TEST(ReplyFields, SeparatorsNeverSurviveCleaning) {
    EXPECT_EQ(bserver::clean_field(" a#b;c,d*e\n\tf ", 100), "abcdef");
    // The limit counts characters, not bytes: three accented letters take six bytes in UTF-8 and
    // still fit.
    EXPECT_EQ(bserver::clean_field("àèìòù", 3), "àèì");
    // Bytes that are not valid UTF-8 are dropped, and the space left at the front goes too.
    EXPECT_EQ(bserver::clean_field("\xff\xfe ok", 10), "ok");
}

TEST(Cards, MeldStringsAndDecks) {
    EXPECT_TRUE(bserver::is_meld_string(""));
    // A comma closes every card and a semicolon every meld, so the last card also needs both. The
    // bad strings below leave one out, hold an empty meld, or use an unknown value, suit or
    // colour.
    EXPECT_TRUE(
        bserver::is_meld_string("05_cuori_rosso,04_cuori_rosso,03_cuori_rosso,;"
                                "15_jolly1_blue,09_fiori_blue,;"));
    for (const char* bad :
         {"05_cuori_rosso,", "05_cuori_rosso;", ";", "16_cuori_rosso,;", "00_fiori_blue,;",
          "05_coppe_rosso,;", "05_cuori_verde,;", "05_cuori_rosso,#,;"}) {
        EXPECT_FALSE(bserver::is_meld_string(bad)) << bad;
    }
    auto classic = bserver::full_deck(1);
    auto reale = bserver::full_deck(2);
    EXPECT_EQ(classic.size(), 108u);
    EXPECT_EQ(reale.size(), 104u);
    for (const auto& code : classic) EXPECT_TRUE(bserver::is_card_code(code)) << code;
}

TEST(Cards, ShuffledDeckIsAFullDeckInAnotherOrder) {
    auto deck = split(bserver::shuffled_deck_string(1), ',', true);
    // Sorting copies of both decks compares them card by card, repeated cards included, without
    // depending on the order.
    auto sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    auto full = bserver::full_deck(1);
    std::sort(full.begin(), full.end());
    EXPECT_EQ(sorted, full);
    // Two equal shuffles are possible in principle, but for a deck of 108 cards the chance is
    // negligible.
    EXPECT_NE(bserver::shuffled_deck_string(1), bserver::shuffled_deck_string(1));
}

class HttpTest : public ServerTest {};

TEST_P(HttpTest, UnknownMalformedAndEmptyRequestsAreRefusedAndStoreNothing) {
    struct Case {
        std::string script, body, type;
        int status;
    } cases[] = {
        {"nothing.php", "", "application/x-www-form-urlencoded", 404},
        {"../etc/passwd", "", "application/x-www-form-urlencoded", 404},
        {"adduser.php", "", "application/x-www-form-urlencoded", 400},
        {"adduser.php", "userid=%zz&username=a", "application/x-www-form-urlencoded", 400},
        {"adduser.php", "userid=../../x&username=Ann", "application/x-www-form-urlencoded", 400},
        {"adduser.php", "userid=p1&username=Ann%2C%3B", "application/x-www-form-urlencoded", 400},
        {"upload_file.php", "--b\r\nbroken", "multipart/form-data; boundary=b", 400},
        {"generate_deck.php", "password_game=x&action=9", "application/x-www-form-urlencoded", 400},
        {"getallnotifications4.php", "author=p1&stanza=4", "application/x-www-form-urlencoded",
         400},
    };
    // post_raw sends the body as written, so broken escapes and a cut multipart body reach the
    // server unchanged.
    for (const auto& c : cases) {
        Reply r = client_->post_raw(c.script, c.body, c.type);
        EXPECT_EQ(r.status, c.status) << c.script << " " << c.body << ": " << r.body;
    }
    // An empty user list after the loop shows that no refused adduser request left a row behind.
    EXPECT_EQ(client_->get("getusers_v2020.php?name=all").body, "");
    EXPECT_EQ(client_->get("adduser.php").status, 405);
}

TEST_P(HttpTest, OverLongBodiesAreRefused) {
    // 200 KiB goes over the body limit and gets 413. The 65-character id below is a small body, so
    // it gets as far as the field checks and gets 400.
    std::string huge(200 * 1024, 'a');
    Reply r = post("adduser.php", {{"userid", "p1"}, {"username", huge}});
    EXPECT_EQ(r.status, 413);
    r = post("adduser.php", {{"userid", std::string(65, 'a')}, {"username", "Ann"}});
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(client_->get("getusers_v2020.php?name=all").body, "");
}

TEST_P(HttpTest, ManyRequestsShareOneKeepAliveConnection) {
    httplib::Client http("127.0.0.1", server_->port());
    http.set_keep_alive(true);
    std::atomic<int> connections{0};
    // httplib calls this for each socket it opens, so the counter shows how many connections the
    // 20 posts used.
    http.set_socket_options([&](socket_t) { ++connections; });
    for (int i = 0; i < 20; ++i) {
        auto res =
            http.Post("/displayscore.php", "version=87", "application/x-www-form-urlencoded");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
    }
    EXPECT_EQ(connections.load(), 1);
}

SERVER_TEST_ON_ENGINES(HttpTest);

// The server gets the prefix with a slash at both ends while the test client uses it without the
// last one; both forms have to lead to the same scripts.
class BasePathTest : public ServerTest {
    std::vector<std::string> server_args() override { return {"--base-path", "/burraco/"}; }
};

TEST_P(BasePathTest, ScriptsLiveUnderTheBasePathOnly) {
    Client under(server_->port(), "/burraco");
    EXPECT_EQ(under.post("displayscore.php", {{"version", "87"}}).status, 200);
    // The fixture's own client sends no prefix, so the same script is not found.
    EXPECT_EQ(post("displayscore.php", {{"version", "87"}}).status, 404);
    // "addscore.php?" and "getscore_multi.php?" carry a trailing "?".
    EXPECT_EQ(under.post("addscore.php?", {{"name", "Ann"}, {"score", "10"}}).status, 200);
}

SERVER_TEST_ON_ENGINES(BasePathTest);

// Runs the server with a throwaway self-signed certificate, written to the test's database folder
// when the arguments are built. That folder must therefore exist by then, and the openssl command
// must be available on the machine.
class HttpsTest : public ServerTest {
    std::vector<std::string> server_args() override {
        std::string cert = (db_.folder / "cert.pem").string(),
                    key = (db_.folder / "key.pem").string();
        std::string command =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost -keyout " + key +
            " -out " + cert + " >/dev/null 2>&1";
        // An ASSERT can't be used here, because it returns void and this method returns a value.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return {"--cert", cert, "--key", key};
    }
};

TEST_P(HttpsTest, ACertificateAndKeyServeTheScriptsOverTls) {
    httplib::SSLClient tls("127.0.0.1", server_->port());
    // The certificate is self-signed, so verification would reject it before any request was sent.
    tls.enable_server_certificate_verification(false);
    auto res = tls.Post("/adduser.php", "userid=p1&username=Anna&age=-&provincia=-&paese=-",
                        "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body.rfind("new_user", 0), 0u);
    // Status 0 means that the plain HTTP client got no answer from the TLS port.
    EXPECT_EQ(post("displayscore.php", {{"version", "87"}}).status, 0);  // no plain HTTP
}

SERVER_TEST_ON_ENGINES(HttpsTest);

// Starts the server with a small allowance for each id, a burst of three, so that a short loop is
// enough to pass it.
class RateLimitTest : public ServerTest {
    std::vector<std::string> server_args() override {
        return {"--rate-per-id", "1", "--burst-per-id", "3"};
    }
};

TEST_P(RateLimitTest, AnIdBeyondItsRateIsToldToSlowDown) {
    int limited = 0;
    for (int i = 0; i < 10; ++i) {
        limited +=
            post("getallnotification.php", {{"userid", "p1"}, {"invitation", "0"}}).status == 429;
    }
    // Three of the ten requests fit in the burst, which leaves about seven to refuse. Asking for
    // only five leaves room for allowance regained while the loop runs.
    EXPECT_GE(limited, 5);
    // The allowance is kept per id, so p2 still gets through after p1 has used up its own.
    EXPECT_EQ(post("getallnotification.php", {{"userid", "p2"}, {"invitation", "0"}}).status, 200);
}

SERVER_TEST_ON_ENGINES(RateLimitTest);

}  // namespace
}  // namespace servertest
