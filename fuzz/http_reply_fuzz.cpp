// What a server may answer, through the real HTTP client: a local socket
// answers each request with the input's bytes and closes. Beyond crashes and
// undefined behaviour: every request resolves, a reply over the size cap is
// refused with no body, a body never exceeds the cap, and no poll takes in
// more than its byte budget and one network read.
//
// The client is told to go through this socket as its proxy, so that a
// redirect the input asks for comes back here too and nothing leaves the
// machine. Input: the first byte picks the size cap; the rest is the answer.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/http.h"
#include "platform/log.h"

namespace {
using fuzz::fault;
namespace http = platform::http;

int listener = -1;
int port = 0;

void listen_once() {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) ||
        ::listen(listener, 16))
        fault("no local socket");
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    const std::string proxy = "http://127.0.0.1:" + std::to_string(port);
    for (const char* name : {"http_proxy", "HTTPS_PROXY", "https_proxy", "ALL_PROXY"})
        ::setenv(name, proxy.c_str(), 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
}

// One accepted connection: reads the request's head, then writes the answer.
struct Connection {
    int fd = -1;
    std::string request;
    std::size_t written = 0;
    bool done = false;

    void step(std::string_view answer) {
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                if (n == 0) finish();
                return;
            }
            request.append(buffer, static_cast<std::size_t>(n));
        }
        while (written < answer.size()) {
            const ssize_t n =
                ::send(fd, answer.data() + written, answer.size() - written, MSG_NOSIGNAL);
            if (n <= 0) {
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
                break;
            }
            written += static_cast<std::size_t>(n);
        }
        finish();
    }
    void finish() {
        if (done) return;
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        done = true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        listen_once();
        return true;
    }();
    (void)ready;
    fuzz::fresh_quiet_log();
    if (size == 0) return 0;
    static constexpr std::size_t caps[] = {256, 4096, 65536, http::default_max_reply_bytes};
    const std::size_t cap = caps[data[0] % 4];
    const std::string_view answer(reinterpret_cast<const char*>(data + 1), size - 1);
    http::set_max_reply_bytes(cap);
    http::set_timeout_seconds(5);

    auto reply = http::get("http://127.0.0.1:" + std::to_string(port) + "/images_profile/7.png");
    std::vector<Connection> connections;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!reply.ready()) {
        if (std::chrono::steady_clock::now() > give_up) fault("a request never resolved");
        const std::uint64_t before = http::bytes_received();
        http::poll();
        if (http::bytes_received() - before > http::poll_byte_budget + CURL_MAX_WRITE_SIZE)
            fault("one poll took in more than its budget");
        for (int fd; (fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
            connections.push_back(Connection{fd, {}, 0, false});
        for (Connection& c : connections)
            if (!c.done) c.step(answer);
    }
    for (Connection& c : connections) c.finish();

    const platform::HttpReply& r = reply.value();
    if (r.body.size() > cap) fault("a body over the cap was kept");
    if (r.error == platform::HttpError::too_large && !r.body.empty())
        fault("a refused reply kept its body");
    if (r.ok() && (r.status < 100 || r.status >= 400))
        fault("status " + std::to_string(r.status) + " counted as ok");
    if (!r.ok() && r.message.empty()) fault("a failure without a message");
    // Connections kept for reuse would take the next input's answer.
    http::reset();
    return 0;
}
