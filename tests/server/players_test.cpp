// Registration, the player search, the picture upload and download, and the
// secret that binds a player id.
#include <png.h>

#include "tests/server/server_fixture.h"

namespace servertest {
namespace {

// The size of the compressed file is not known beforehand, so libpng's simplified API runs twice:
// the first call has no buffer and only sets size, the second writes into a string of that length.
std::string png_of(int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows are packed without gaps, so the buffer must
    // hold exactly width * height * 4 bytes: 192 for 8 by 6. The cast comes first so that the
    // product is reckoned in size_t, not int.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 200);
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::string out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
    out.resize(size);
    return out;
}

// The boundary BnD must match the one in the content type the callers pass. The filename and the
// bytes go in raw, so that a test can send names such as "../p2.png" unchanged.
std::string upload_body(const std::string& filename, const std::string& bytes) {
    return "--BnD\r\nContent-Disposition: form-data; name=\"frameCount\"\r\n\r\n42\r\n"
           "--BnD\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"" +
           filename + "\"\r\nContent-Type: image/png\r\n\r\n" + bytes + "\r\n--BnD--\r\n";
}

class PlayersTest : public ServerTest {};

TEST_P(PlayersTest, RegistrationRepliesAsTheProfileReadsThem) {
    Fields first = {{"userid", "p1"},
                    {"username", "Mario"},
                    {"age", "30"},
                    {"provincia", " Ancona"},
                    {"paese", "Italy"}};
    std::string reply = ok("adduser.php", first);
    // "new_user" is 8 characters long, so substr(8) is what follows it: digits only. The check for
    // an empty rest is needed as well, because find_first_not_of also returns npos on an empty
    // string.
    ASSERT_EQ(reply.rfind("new_user", 0), 0u);
    EXPECT_FALSE(reply.substr(8).empty());
    EXPECT_EQ(reply.substr(8).find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(ok("adduser.php", first), "same_user");
    // Fields is an ordered vector, so index 1 is the username. One changed value is enough to turn
    // the reply from "same_user" into "updated".
    first[1].second = "Mario Bros";
    EXPECT_EQ(ok("adduser.php", first), "updated");
    // Another id may not take the name, whatever its case.
    EXPECT_EQ(ok("adduser.php", {{"userid", "p2"},
                                 {"username", "mario bros"},
                                 {"age", "-"},
                                 {"provincia", "-"},
                                 {"paese", "-"}}),
              "user_exist");
}

TEST_P(PlayersTest, SearchListsRecordsOfEightFieldsAndTreatsMetacharactersAsText) {
    register_player("p1", "Anna");
    register_player("p2", "Bruno");
    register_player("p3", "Anselmo");
    auto records = split(client_->get("getusers_v2020.php?name=all").body, ',', false);
    ASSERT_EQ(records.size(), 3u);
    // This split drops empty pieces, so a record with a blank field would count fewer than 8: each
    // field must hold something.
    for (const auto& r : records) EXPECT_EQ(split(r, ';', false).size(), 8u) << r;
    // "Ans" is in Anselmo but not in Anna, which leaves one record.
    auto found = split(client_->get("getusers_v2020.php?name=Ans").body, ',', false);
    ASSERT_EQ(found.size(), 1u);
    auto fields = split(found[0], ';', false);
    EXPECT_EQ(fields[0], "Anselmo");
    EXPECT_EQ(fields[1], "p3");
    EXPECT_EQ(fields[5], "30");
    EXPECT_EQ(fields[6], " Ancona");
    // The texts arrive percent-encoded: "%25" is a plain % and, like _, a wildcard of SQL's LIKE,
    // which would match players if it were not escaped. The other two decode to quotes followed by
    // SQL. None of the three names contains such text, so each search must come back empty.
    for (const char* tricky : {"%25", "_", "'%20OR%20'1'='1", "%22%3B%20DROP%20TABLE%20players"}) {
        Reply r = client_->get(std::string("getusers_v2020.php?name=") + tricky);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, "") << tricky;
    }
    // Still three records, so the DROP TABLE text above did not run.
    EXPECT_EQ(split(client_->get("getusers_v2020.php?name=all").body, ',', false).size(), 3u);
}

TEST_P(PlayersTest, UploadTakesOnlyASmallDecodablePngUnderItsOwnId) {
    std::string type = "multipart/form-data; boundary=BnD";
    std::string picture = png_of(8, 6);
    EXPECT_EQ(client_->post_raw("upload_file.php", upload_body("p1.png", picture), type).status,
              200);
    Reply back = client_->get("images_profile/p1.png");
    EXPECT_EQ(back.status, 200);
    // The server must hand back the very bytes that were uploaded, not a re-encoded picture.
    EXPECT_EQ(back.body, picture);

    // Half of the file still begins with the PNG signature, so only a server that decodes the
    // whole picture can refuse it.
    std::string broken = picture.substr(0, picture.size() / 2);
    struct Case {
        std::string filename, bytes;
        int status;
    } refused[] = {
        {"p2.png", "not a picture", 400}, {"p2.png", broken, 400},
        {"p2.png", png_of(1025, 4), 400}, {"../p2.png", picture, 400},
        {"p2.png.exe", picture, 400},     {"a/b.png", picture, 400},
        {".png", picture, 400},
    };
    // The cases with a bad filename carry the good picture, so the name alone can cause their 400.
    // The 1025 by 4 picture is a valid PNG under a valid name, so there it is the size.
    for (const auto& c : refused) {
        EXPECT_EQ(
            client_->post_raw("upload_file.php", upload_body(c.filename, c.bytes), type).status,
            c.status)
            << c.filename;
    }
    // p2 was the target of several refused uploads; a 404 shows that none of them left a picture
    // behind.
    EXPECT_EQ(client_->get("images_profile/p2.png").status, 404);
    EXPECT_EQ(client_->get("images_profile/sedia1.png").status, 404);
    EXPECT_EQ(client_->get("images_profile/..%2Fserver.sqlite.png").status, 404);
    // On SQLite, server.sqlite lies in the folder above the pictures, so this path would reach the
    // database itself if ".." were followed.
    EXPECT_EQ(client_->get("images_profile/../server.sqlite").status, 404);
}

TEST_P(PlayersTest, AnUploadOverTheSizeLimitIsRefused) {
    // 2 MiB and 100 KiB, which is 2199552 bytes before the multipart text is added.
    std::string big(2 * 1024 * 1024 + 100 * 1024, 'x');
    Reply r = client_->post_raw("upload_file.php", upload_body("p1.png", big),
                                "multipart/form-data; boundary=BnD");
    // 413, or a connection closed while the client still sends the body.
    EXPECT_NE(r.status, 200);
    EXPECT_EQ(client_->get("images_profile/p1.png").status, 404);
}

// The first registration sends a secret and so binds p1 to it. After that a request for p1 gets
// 403 with no secret, with another well-formed one or with a malformed one.
TEST_P(PlayersTest, ABoundIdIsRefusedWithoutItsSecretAndAnUnboundOneIsServed) {
    std::string secret = secret_for("p1");
    Fields profile = {
        {"userid", "p1"}, {"username", "Anna"}, {"age", "-"}, {"provincia", "-"}, {"paese", "-"}};
    EXPECT_EQ(ok("adduser.php", profile, secret).rfind("new_user", 0), 0u);
    profile[1].second = "Annabella";
    EXPECT_EQ(post("adduser.php", profile).status, 403);
    EXPECT_EQ(post("adduser.php", profile, secret_for("forger")).status, 403);
    EXPECT_EQ(post("getallnotification.php", {{"userid", "p1"}, {"invitation", "0"}}).status, 403);
    // "updated" also shows that the refused posts wrote nothing: had one of them stored Annabella,
    // this reply would be "same_user".
    EXPECT_EQ(ok("adduser.php", profile, secret), "updated");
    // One secret belongs to one id.
    EXPECT_EQ(
        post("getallnotification.php", {{"userid", "p2"}, {"invitation", "0"}}, secret).status,
        403);
    // An id that never sent a secret works as before.
    register_player("p3", "Carlo");
    EXPECT_EQ(ok("adduser.php", {{"userid", "p3"},
                                 {"username", "Carlo B"},
                                 {"age", "-"},
                                 {"provincia", "-"},
                                 {"paese", "-"}}),
              "updated");
    // This request names no player, so the malformed secret does not matter; the next one names
    // the bound p1 and is refused.
    EXPECT_EQ(post("displayscore.php", {{"version", "87"}}, "short").status, 200);
    EXPECT_EQ(post("adduser.php", profile, "short").status, 403);
}

// TEST_P only declares the tests; without this line none of them would run on an engine.
SERVER_TEST_ON_ENGINES(PlayersTest);

}  // namespace
}  // namespace servertest
