#pragma once
// The HTTP client: url-encoded form posts, multipart posts and GETs on
// libcurl's multi interface. A request returns a Pending reply at once; the
// frame loop calls poll() once per frame, which moves every transfer on
// without waiting and resolves the ones that finished. A frame never waits
// on the network.
//
// Every request has a time-out (timeout_seconds(), 10 s unless set), after
// which it ends as a time-out error, and a reply size cap (max_reply_bytes(),
// 4 MiB unless set: the largest reply the game reads is a profile picture,
// which the server keeps under 2 MiB). A reply that declares a length over
// the cap is refused before its body is read; one that grows past it is cut
// off there; either ends as a too_large error with no body.
//
// One poll() takes in at most poll_byte_budget bytes of replies (plus one
// network read); transfers beyond that wait, paused, for the next frame. A request whose Pending
// nobody holds any more still runs to its end and its reply is dropped: game code posts some
// notices without reading the answer, and the server must still get them.
//
// The log gets one line per failed request with its method and URL without
// the query; form values and header values are never logged (they carry the
// player id and the player's secret).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pending.h"

namespace platform {

enum class HttpError {
    none,
    network,      // no connection, refused, name not resolved, broken transfer or reply
    timeout,      // the request's time-out ran out
    http_status,  // the server answered with a status of 400 or more
    too_large,    // the reply was over the size cap
};

struct HttpReply {
    HttpError error = HttpError::none;
    int status = 0;       // the HTTP status, 0 when no answer came
    std::string body;     // the reply as it came: text, or bytes such as a PNG
    std::string message;  // what went wrong, empty when nothing did

    bool ok() const { return error == HttpError::none; }
    const std::string& text() const { return body; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
};

struct FormField {
    std::string name;
    std::string value;
};
using Form = std::vector<FormField>;

// An extra request header. A name must be a plain token and a value one
// line; a request with any other header fails at once as a network error,
// naming the header but not its value. A request with extra headers follows
// no redirect, so they never reach another host.
struct HttpHeader {
    std::string name;
    std::string value;
};
using Headers = std::vector<HttpHeader>;

// One part of a multipart form: a text field, or a file with its bytes.
struct MultipartPart {
    std::string name;
    std::string data;
    std::string file_name;     // empty for a text field
    std::string content_type;  // for a file, e.g. "image/png"

    static MultipartPart text(std::string name, std::string value);
    static MultipartPart file(std::string name, std::string file_name, std::string content_type,
                              std::span<const std::uint8_t> bytes);
};

namespace http {

// Fields go out in the given order, names and values percent-encoded.
Pending<HttpReply> post_form(const std::string& url, const Form& fields,
                             const Headers& headers = {});
// Parts go out in the given order.
Pending<HttpReply> post_multipart(const std::string& url, const std::vector<MultipartPart>& parts,
                                  const Headers& headers = {});
Pending<HttpReply> get(const std::string& url, const Headers& headers = {});

// Drives the transfers and resolves finished requests; never blocks.
void poll();

// Requests not yet finished.
std::size_t in_flight();

void set_timeout_seconds(double seconds);
double timeout_seconds();

inline constexpr std::size_t default_max_reply_bytes = 4u << 20;
// Applies to requests started from now on; 0 restores the default.
void set_max_reply_bytes(std::size_t bytes);
std::size_t max_reply_bytes();

inline constexpr std::size_t poll_byte_budget = 256u << 10;
// Reply bytes taken in since start-up: what poll() has done, for tests that
// bound it.
std::uint64_t bytes_received();

// Percent-encoding of one form or query value (letters, digits and "-._~"
// stay, a blank becomes "%20").
std::string percent_encode(std::string_view text);
// The url-encoded body of a form: name=value pairs joined by "&".
std::string encode_form(const Form& fields);

// Abandons every request in flight without resolving it, closes the
// connections kept for reuse and restores the default time-out and size cap
// (tests).
void reset();

}  // namespace http
}  // namespace platform
