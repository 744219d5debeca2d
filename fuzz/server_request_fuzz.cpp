// The game server's request parsing and reply building: a form or multipart
// body for one of the scripts, run by the router on a scratch database. No
// input may crash the server or end in a server error, and no reply of a
// separator-split script may carry more fields than its readers expect.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "server/http/form.h"
#include "server/http/multipart.h"
#include "server/scripts/call.h"
#include "server/scripts/router.h"
#include "server/scripts/scripts.h"
#include "server/storage/database.h"

namespace {

const char* kScripts[] = {
    "adduser.php",
    "getusers_v2020.php",
    "upload_file.php",
    "getallnotifications4.php",
    "getallnotifications4players.php",
    "seduta_al_tavolo_notifications4.php",
    "seduta_al_tavolo_notifications4players.php",
    "createnotification4.php",
    "createnotification.php",
    "getallnotification.php",
    "acceptnotification.php",
    "deletenotification.php",
    "getscore_multi.php",
    "generate_deck.php",
    "scarica_mazzo.php",
    "notifica_mossa_al_server.php",
    "controlla_gioco_avversario.php",
    "addscore.php",
    "displayscore.php",
    "mandare_email.php",
    "push_desktop.php",
    "images_profile/p1.png",
    "unknown.php",
};

struct Scratch {
    std::unique_ptr<bserver::Engine> engine;
    std::unique_ptr<bserver::Connection> connection;
    std::unique_ptr<bserver::Router> router;
    Scratch() {
        // tmpfs keeps the synchronous commits cheap.
        std::string dir = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string path = dir + "/burraco-server-fuzz-" + std::to_string(getpid()) + ".sqlite";
        std::filesystem::remove(path);
        engine = bserver::Engine::open(path);
        connection = engine->connect();
        bserver::Settings settings;
        settings.pictures_dir = dir + "/burraco-server-fuzz-pictures";
        router = std::make_unique<bserver::Router>(settings);
        connection->transact(bserver::Access::write, [&](bserver::Transaction& tx) {
            bserver::prepare_lobby(tx, settings, 1700000000);
        });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    if (size < 2) return 0;
    const char* script = kScripts[data[0] % (sizeof kScripts / sizeof kScripts[0])];
    bool multipart = data[1] & 1;
    bool with_secret = data[1] & 2;
    std::string body(reinterpret_cast<const char*>(data + 2), size - 2);

    bserver::Request request;
    request.script = script;
    request.method = std::string(script) == "getusers_v2020.php" ? "GET" : "POST";
    request.content_type =
        multipart ? "multipart/form-data; boundary=B" : "application/x-www-form-urlencoded";
    request.body = body;
    if (with_secret) request.secret = "fuzz-secret-0123456789abcdefghijklmnop";
    if (request.method == "GET") {
        auto query = bserver::Form::parse(body);
        if (!query) return 0;
        request.form = *query;
    } else if (bserver::decode_body(request)) {
        return 0;  // refused as malformed: nothing reaches a script
    }
    bserver::Reply reply = scratch.router->handle(request, *scratch.connection, 1700000000 + size);
    if (reply.status == 500 || reply.status < 200 || reply.status > 503) std::abort();
    if (reply.status == 200 && std::string(script) == "controlla_gioco_avversario.php" &&
        !reply.body.empty() && reply.body != "abbandono") {
        size_t hashes = 0;
        for (char c : reply.body) hashes += c == '#';
        if (hashes != 4) std::abort();
    }
    return 0;
}
