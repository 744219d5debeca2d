/*
 * Sends GET and POST requests through one curl multi handle without blocking the caller. Each
 * helper builds a Request with its body, and Client::start() adds the common options, queues it
 * and returns a Pending; poll() moves the transfers on, and finish() turns each ended one into an
 * HttpReply. Two limits hold back large replies: a cap on the size of one reply, which fails it,
 * and a byte budget for each poll, which pauses it until a later poll. Unless poll() is called, a
 * queued request gets no answer.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <list>
#include <memory>

#include "platform/log.h"

namespace platform {

MultipartPart MultipartPart::text(std::string name, std::string value) {
    return MultipartPart{std::move(name), std::move(value), {}, {}};
}

// The bytes are copied into the part, so the span may end after this call.
MultipartPart MultipartPart::file(std::string name, std::string file_name, std::string content_type,
                                  std::span<const std::uint8_t> bytes) {
    return MultipartPart{std::move(name),
                         std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                         std::move(file_name), std::move(content_type)};
}

namespace http {
namespace {

constexpr double default_timeout_seconds = 10.0;
// The most curl hands the write callback at once.
constexpr long read_buffer_bytes = CURL_MAX_WRITE_SIZE;

std::uint64_t total_received = 0;
// What is left of this poll's byte budget; below zero once it is spent.
long long budget_left = 0;

// curl keeps raw pointers to this object, its error buffer and its header list, so it must neither
// move nor die while its transfer runs. The Client therefore holds it by unique_ptr.
struct Request {
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    Pending<HttpReply> reply;
    std::string received;
    std::size_t max_bytes = default_max_reply_bytes;
    // Tells a reply that collect() cut off from a real write error, since curl reports both alike.
    bool over_cap = false;
    bool paused = false;
    std::string method;
    std::string log_url;
    char error_text[CURL_ERROR_SIZE] = {};

    // finish() and drop_all() take the easy handle out of the multi handle before this runs. The
    // easy handle only borrows mime and headers, so they are freed here.
    ~Request() {
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

// The URL as it may appear in the log: no query (it can carry what the
// player typed) and no user:password part.
std::string loggable(const std::string& url) {
    std::string out = url.substr(0, url.find_first_of("?#"));
    auto scheme = out.find("://");
    auto host_start = scheme == std::string::npos ? 0 : scheme + 3;
    auto at = out.find('@', host_start);
    auto slash = out.find('/', host_start);
    // An @ ends a user part only when it comes before the first slash: "u:p@host/a?q=1" becomes
    // "host/a", while "host/a@b" stays whole.
    if (at != std::string::npos && (slash == std::string::npos || at < slash))
        out.erase(host_start, at + 1 - host_start);
    return out;
}

bool header_token(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// A line break would let a value begin a header line of its own, and a zero byte would cut it
// short in the C string given to curl.
bool header_value(const std::string& value) {
    for (unsigned char c : value)
        if (c == '\r' || c == '\n' || c == 0) return false;
    return true;
}

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    const std::size_t bytes = size * count;
    // min() keeps the unsigned subtraction from wrapping. With a cap of 100 and 90 bytes received,
    // 10 more pass and 11 are refused.
    if (bytes > request->max_bytes - std::min(request->max_bytes, request->received.size())) {
        request->over_cap = true;
        return 0;  // curl ends the transfer with a write error
    }
    // curl keeps a refused chunk and hands it over again once unpaused.
    if (budget_left <= 0) {
        request->paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    request->received.append(data, bytes);
    total_received += bytes;
    // A chunk is taken whole while some budget is left, so the balance can end below zero: 10000
    // minus a chunk of 16384 gives -6384. The next chunk, of whichever transfer, is then paused.
    budget_left -= static_cast<long long>(bytes);
    return bytes;
}

class Client {
  public:
    ~Client() { shut_down(); }

    Pending<HttpReply> start(std::unique_ptr<Request> request, const std::string& url,
                             const Headers& headers) {
        // Copied before request is moved or destroyed, so that an early failure also reaches the
        // caller as a resolved Pending.
        Pending<HttpReply> reply = request->reply;
        CURL* easy = request->easy;
        if (!ensure_multi() || !easy) {
            fail_at_once(*request, "could not start the request");
            return reply;
        }
        for (const HttpHeader& header : headers) {
            if (!header_token(header.name) || !header_value(header.value)) {
                const std::string why = "header " + header.name + " refused";
                fail_at_once(*request, why.c_str());
                return reply;
            }
            const std::string line = header.name + ": " + header.value;
            request->headers = curl_slist_append(request->headers, line.c_str());
        }
        // Read at the start of a request, like the reply cap below, so a later change of either
        // affects new requests only. 10 seconds give 10000 ms.
        long timeout_ms = std::lround(timeout * 1000.0);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error_text);
        // Keeps curl from using signals for its time-outs, which could disturb the rest of the
        // program.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout_ms);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same two schemes, so a reply cannot send curl on to a local
        // file, for instance.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // curl would send the extra headers (the player's secret) on to
        // wherever a redirect points, so a request that carries them follows
        // none.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, headers.empty() ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, read_buffer_bytes);
        request->max_bytes = max_reply;
        // Ends the transfer early when the server announces a larger size; collect() catches
        // replies that come without an announced size.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(request->max_bytes));
        // Without this curl waits for a "100 Continue" before larger bodies.
        request->headers = curl_slist_append(request->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headers);
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            fail_at_once(*request, "could not queue the request");
            return reply;
        }
        active_.push_back(std::move(request));
        return reply;
    }

    void poll() {
        if (active_.empty()) return;
        // Each poll starts with a full budget; what the last one overdrew is not carried over.
        budget_left = static_cast<long long>(poll_byte_budget);
        // Paused transfers go on first, the one paused longest at the front,
        // so that a large reply does not starve the others.
        std::vector<Request*> waiting;
        // Gathered first, because move_to_back() reorders active_ while the next loop runs.
        for (auto& request : active_)
            if (request->paused) waiting.push_back(request.get());
        for (Request* request : waiting) {
            if (budget_left <= 0) break;
            // Cleared before unpausing, since curl may hand over the kept chunk inside
            // curl_easy_pause() and collect() may then set the mark again. A request that got
            // through goes to the back of the queue.
            request->paused = false;
            curl_easy_pause(request->easy, CURLPAUSE_CONT);
            if (!request->paused) move_to_back(request);
        }
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Both values are passed by copy, as message is no longer valid once finish() removes
            // the handle.
            finish(message->easy_handle, message->data.result);
        }
    }

    std::size_t in_flight() const { return active_.size(); }
    double timeout = default_timeout_seconds;
    std::size_t max_reply = default_max_reply_bytes;

    // Each easy handle must leave the multi handle before its Request cleans it up. The requests
    // are dropped without resolving their replies.
    void drop_all() {
        for (auto& request : active_) curl_multi_remove_handle(multi_, request->easy);
        active_.clear();
    }

    // Also closes the connections kept open for reuse.
    void shut_down() {
        drop_all();
        if (multi_) curl_multi_cleanup(multi_);
        // Null makes ensure_multi() create a new handle, so the client can be used again after a
        // shutdown.
        multi_ = nullptr;
    }

  private:
    void move_to_back(Request* request) {
        for (auto it = active_.begin(); it != active_.end(); ++it) {
            if (it->get() == request) {
                // splice() relinks the list node and leaves the Request where it is, so curl's
                // pointers stay good.
                active_.splice(active_.end(), active_, it);
                return;
            }
        }
    }

    bool ensure_multi() {
        if (multi_) return true;
        // Runs once in the process. A failure is remembered, and requests then fail at once in
        // start().
        static bool global = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (global) multi_ = curl_multi_init();
        return multi_ != nullptr;
    }

    void fail_at_once(Request& request, const char* why) {
        log::write("http: " + request.method + " " + request.log_url + " failed: " + why);
        request.reply.resolve(HttpReply{HttpError::network, 0, {}, why});
    }

    void finish(CURL* easy, CURLcode result) {
        auto it = active_.begin();
        while (it != active_.end() && (*it)->easy != easy) ++it;
        if (it == active_.end()) return;
        // Owned by this call from here on, so the Request is cleaned up on return, after its reply
        // has been resolved.
        std::unique_ptr<Request> request = std::move(*it);
        active_.erase(it);
        curl_multi_remove_handle(multi_, easy);

        HttpReply reply;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        // What has arrived is handed over even with an error status or a time-out; a reply over
        // the cap is the one case that loses its body.
        reply.body = std::move(request->received);
        // Tested before the other results, because a chunk refused by collect() leaves just a
        // write error in result.
        if (request->over_cap || result == CURLE_FILESIZE_EXCEEDED) {
            reply.error = HttpError::too_large;
            reply.body.clear();
            reply.message = "reply larger than " + std::to_string(request->max_bytes) + " bytes";
        } else if (result == CURLE_OK && (status < 100 || status > 599)) {
            // curl reads some broken status lines as a number it cannot be.
            reply.error = HttpError::network;
            reply.message = "no valid HTTP status in the reply (" + std::to_string(status) + ")";
        } else if (result == CURLE_OK) {
            if (status >= 400) {
                reply.error = HttpError::http_status;
                reply.message = "HTTP status " + std::to_string(status);
            }
        } else {
            reply.error =
                result == CURLE_OPERATION_TIMEDOUT ? HttpError::timeout : HttpError::network;
            // The error buffer is usually more exact than the general text, but curl may leave it
            // empty.
            reply.message =
                request->error_text[0] ? request->error_text : curl_easy_strerror(result);
            if (reply.error == HttpError::timeout) reply.message = "time-out: " + reply.message;
        }
        if (!reply.ok())
            log::write("http: " + request->method + " " + request->log_url +
                       " failed: " + reply.message);
        // When nobody holds the reply any more it goes away with the request.
        request->reply.resolve(std::move(reply));
    }

    CURLM* multi_ = nullptr;
    std::list<std::unique_ptr<Request>> active_;
};

Client& client() {
    static Client c;
    return c;
}

// When curl_easy_init() fails, easy is null; the helpers then skip their options and start()
// reports the failure.
std::unique_ptr<Request> new_request(const char* method, const std::string& url) {
    auto request = std::make_unique<Request>();
    request->easy = curl_easy_init();
    request->method = method;
    request->log_url = loggable(url);
    return request;
}

}  // namespace

std::string percent_encode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // unsigned char keeps both table indexes within 0 to 15. A space (0x20) becomes %20, and the
    // UTF-8 bytes C3 A9 become %C3%A9.
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string encode_form(const Form& fields) {
    std::string body;
    for (const auto& field : fields) {
        // The = is written even for an empty name and value, so body is no longer empty after the
        // first field and & goes just between fields: a=1&b=x%20y.
        if (!body.empty()) body += '&';
        body += percent_encode(field.name);
        body += '=';
        body += percent_encode(field.value);
    }
    return body;
}

Pending<HttpReply> post_form(const std::string& url, const Form& fields, const Headers& headers) {
    auto request = new_request("POST", url);
    if (request->easy) {
        std::string body = encode_form(fields);
        // The size has to be set first, because COPYPOSTFIELDS copies that many bytes. curl needs
        // its own copy, as body ends with this block.
        curl_easy_setopt(request->easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(request->easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    return client().start(std::move(request), url, headers);
}

Pending<HttpReply> post_multipart(const std::string& url, const std::vector<MultipartPart>& parts,
                                  const Headers& headers) {
    auto request = new_request("POST", url);
    if (request->easy) {
        request->mime = curl_mime_init(request->easy);
        for (const auto& part : parts) {
            curl_mimepart* p = curl_mime_addpart(request->mime);
            curl_mime_name(p, part.name.c_str());
            // curl copies the data by its length, so zero bytes in a file are kept and parts need
            // not outlive this call.
            curl_mime_data(p, part.data.data(), part.data.size());
            // A file name makes this a file part; the content type is used only then.
            if (!part.file_name.empty()) {
                curl_mime_filename(p, part.file_name.c_str());
                if (!part.content_type.empty()) curl_mime_type(p, part.content_type.c_str());
            }
        }
        curl_easy_setopt(request->easy, CURLOPT_MIMEPOST, request->mime);
    }
    return client().start(std::move(request), url, headers);
}

Pending<HttpReply> get(const std::string& url, const Headers& headers) {
    auto request = new_request("GET", url);
    if (request->easy) curl_easy_setopt(request->easy, CURLOPT_HTTPGET, 1L);
    return client().start(std::move(request), url, headers);
}

void poll() {
    client().poll();
}
std::size_t in_flight() {
    return client().in_flight();
}

void set_timeout_seconds(double seconds) {
    // Zero or less brings back the default, and set_max_reply_bytes() treats 0 the same way.
    client().timeout = seconds > 0 ? seconds : default_timeout_seconds;
}
double timeout_seconds() {
    return client().timeout;
}

void set_max_reply_bytes(std::size_t bytes) {
    client().max_reply = bytes > 0 ? bytes : default_max_reply_bytes;
}
std::size_t max_reply_bytes() {
    return client().max_reply;
}

std::uint64_t bytes_received() {
    return total_received;
}

// Drops running requests and open connections and restores both limits, while the count behind
// bytes_received() goes on.
void reset() {
    client().shut_down();
    client().timeout = default_timeout_seconds;
    client().max_reply = default_max_reply_bytes;
}

}  // namespace http
}  // namespace platform
