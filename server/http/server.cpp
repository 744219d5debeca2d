/*
 * Accepts connections and takes each request through reading, decoding, rate limits and a database
 * worker to its reply. A Session runs its handlers on its own strand, one step at a time: header,
 * body, dispatch, reply, next header. The script runs on a WorkerPool thread, which posts the
 * Reply back to the strand, so request_ needs no lock. Sessions share options, router, limiters
 * and pools through Shared. bind() must come before run().
 */
#include "server/http/server.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/log.h"
#include "server/rate_limit.h"
#include "server/scripts/call.h"

namespace bserver {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

namespace {

int64_t unix_now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Database workers, each with its own connection. A job runs on one of them
// and hands its reply back to the connection's own executor.
class WorkerPool {
  public:
    // The threads start in the constructor's body, when the members, even stopping_ declared last,
    // are initialized. The engine must outlive the pool, as the workers keep a reference to it.
    WorkerPool(Engine& engine, int count) {
        for (int i = 0; i < count; ++i) {
            threads_.emplace_back([this, &engine] { work(engine); });
        }
    }
    ~WorkerPool() {
        {
            // Set under the mutex: a worker that has just found the queue empty could otherwise
            // miss the notification, and join() would hang.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        ready_.notify_all();
        for (auto& t : threads_) t.join();
    }
    void post(std::function<void(Connection*)> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        ready_.notify_one();
    }

  private:
    // Opens the worker's connection, retrying for a while: under load a new
    // SQLite connection may find the file busy for a moment.
    static std::unique_ptr<Connection> open(Engine& engine) {
        // A hundred failed tries with 50 ms after each take at least five seconds. Only the last
        // failure is logged, and the caller then gets null.
        for (int attempt = 0; attempt < 100; ++attempt) {
            try {
                return engine.connect();
            } catch (const std::exception& e) {
                if (attempt == 99) log_line("error", std::string("database: ") + e.what());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return nullptr;
    }

    void work(Engine& engine) {
        // Connected before the first request, not under its load.
        std::unique_ptr<Connection> connection = open(engine);
        for (;;) {
            std::function<void(Connection*)> job;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
                // Stopping alone does not end a worker: jobs still queued run first, and the
                // destructor waits for them.
                if (stopping_ && jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // A worker left without a connection tries again for each job. If that fails too, the
            // job gets null, which Session::dispatch turns into a 503.
            if (!connection) connection = open(engine);
            job(connection.get());
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void(Connection*)>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

struct Shared {
    Options options;
    std::unique_ptr<Engine> engine;
    Router router;
    RateLimiter per_address;
    RateLimiter per_id;
    std::unique_ptr<WorkerPool> writers;
    std::unique_ptr<WorkerPool> readers;

    // Members are initialized in the order of their declaration, so options is filled first and
    // the later ones read the member, not the moved-from parameter. The pools stay null until
    // HttpServer's constructor makes them.
    Shared(Options o, std::unique_ptr<Engine> e)
        : options(std::move(o)),
          engine(std::move(e)),
          router(options.settings),
          per_address(options.rate_per_address, options.burst_per_address),
          per_id(options.rate_per_id, options.burst_per_id) {}
};

// The script path of a request target below the base path, or nothing when
// the target lies outside it.
std::optional<std::string> script_path(std::string_view path, const std::string& base) {
    // With base "/burraco", "/burraco/a.php" gives "a.php", while "/burracox/a.php" is refused
    // below because no slash follows the base. An empty base takes any path that starts with a
    // slash.
    if (path.substr(0, base.size()) != base) return std::nullopt;
    path.remove_prefix(base.size());
    if (path.empty() || path.front() != '/') return std::nullopt;
    path.remove_prefix(1);
    return std::string(path);
}

// One client connection, plain or TLS. Its pending handlers and queued jobs own it through
// shared_ptr, so it is destroyed when the last of them ends without starting another step.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
  public:
    Session(Stream stream, std::shared_ptr<Shared> shared, std::string address)
        : stream_(std::move(stream)),
          shared_(std::move(shared)),
          address_(std::move(address)),
          timer_(stream_.get_executor()) {}

    void start() {
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(30));
            stream_.async_handshake(net::ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code ec) {
                                        if (!ec) self->read();
                                    });
        } else {
            read();
        }
    }

  private:
    void read() {
        // A Beast parser serves a single message, so each request gets a new one. buffer_ is kept,
        // as it may already hold the start of the next request.
        parser_.emplace();
        parser_->header_limit(16 * 1024);
        // The limit of the script is set once its target is known; until then
        // the largest one (Beast 1.74 takes "no limit" as a limit of zero).
        parser_->body_limit(shared_->options.settings.max_picture_bytes + 64 * 1024);
        beast::get_lowest_layer(stream_).expires_after(
            std::chrono::seconds(shared_->options.idle_timeout_seconds));
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = this->shared_from_this()](beast::error_code ec, size_t) {
                                    self->on_header(ec);
                                });
    }

    void on_header(beast::error_code ec) {
        if (ec) return close(ec);
        // Only the picture upload may carry a large body.
        std::string_view target(parser_->get().target().data(), parser_->get().target().size());
        uint64_t limit = shared_->options.settings.max_form_bytes;
        if (target.find("upload_file.php") != std::string_view::npos) {
            limit = shared_->options.settings.max_picture_bytes + 64 * 1024;
        }
        // A declared length over the limit is refused without reading the body. A chunked body
        // declares none and meets the parser's limit during async_read; both ways end in the same
        // 413.
        if (auto length = parser_->content_length(); length && *length > limit) {
            return on_read(http::error::body_limit);
        }
        parser_->body_limit(limit);
        beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(30));
        http::async_read(
            stream_, buffer_, *parser_,
            [self = this->shared_from_this()](beast::error_code ec, size_t) { self->on_read(ec); });
    }

    void on_read(beast::error_code ec) {
        if (ec == http::error::body_limit) {
            // The client may still be sending the body: read it away after
            // the reply, so that closing does not reset the connection
            // before the client has read the refusal.
            keep_alive_ = false;
            draining_ = true;
            return write(refusal(413, "request body too large"));
        }
        if (ec) return close(ec);
        auto& message = parser_->get();
        keep_alive_ = message.keep_alive();
        head_ = message.method() == http::verb::head;

        request_ = Request{};
        request_.method = std::string(message.method_string());
        if (head_) request_.method = "GET";
        std::string_view target(message.target().data(), message.target().size());
        size_t q = target.find('?');
        std::string_view path = target.substr(0, q);
        auto script = script_path(path, shared_->options.base_path);
        if (!script) return write(refusal(404, "unknown script"));
        request_.script = *script;
        if (q != std::string_view::npos && request_.method == "GET") {
            auto query = Form::parse(target.substr(q + 1));
            if (!query) return write(refusal(400, "malformed query"));
            request_.form = std::move(*query);
        }
        if (auto it = message.find(kSecretHeader); it != message.end()) {
            request_.secret = std::string(it->value());
        }
        if (auto it = message.find(http::field::content_type); it != message.end()) {
            request_.content_type = std::string(it->value());
        }
        request_.body = std::move(message.body());
        request_.address = address_;
        // Needs content_type and body in place, and comes before the limits because acting_id is
        // given the decoded request. A reply returned here ends the request.
        if (auto error = decode_body(request_)) return write(*error);
        // The address is asked first: when it is refused, the second call is skipped and the id
        // loses no token.
        if (!shared_->per_address.allow(address_) || !shared_->per_id.allow(acting_id(request_))) {
            return write(refusal(429, "too many requests"));
        }
        // Set once per request, so the retries started by on_reply() share it. With a wait of 0
        // the first attempt is already the last.
        deadline_ = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(shared_->options.settings.deck_wait_ms);
        dispatch();
    }

    // Queues one attempt at the request. Until the reply is posted back, the worker alone uses
    // request_; the strand has no other step pending.
    void dispatch() {
        request_.last_attempt = std::chrono::steady_clock::now() >= deadline_;
        auto self = this->shared_from_this();
        auto& pool = Router::writes(request_) ? *shared_->writers : *shared_->readers;
        pool.post([self](Connection* connection) {
            Reply reply =
                connection ? self->shared_->router.handle(self->request_, *connection, unix_now())
                           : refusal(503, "database unavailable");
            net::post(self->stream_.get_executor(), [self, reply = std::move(reply)]() mutable {
                self->on_reply(std::move(reply));
            });
        });
    }

    void on_reply(Reply reply) {
        // The script asks to be run again later. The wait is a timer and occupies no database
        // worker. Nothing here ends the repetition: that depends on a reply with retry_after_ms at
        // 0 once last_attempt is set.
        if (reply.retry_after_ms > 0) {
            timer_.expires_after(std::chrono::milliseconds(reply.retry_after_ms));
            timer_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
                if (!ec) self->dispatch();
            });
            return;
        }
        write(std::move(reply));
    }

    void write(Reply reply) {
        response_ = {};
        response_.version(11);
        response_.result(static_cast<http::status>(reply.status));
        response_.set(http::field::server, "burraco-server");
        response_.set(http::field::content_type, reply.content_type);
        response_.set(http::field::cache_control, "no-store");
        response_.keep_alive(keep_alive_);
        // A HEAD reply states the length the body would have had but carries none;
        // prepare_payload() would derive 0 from the empty body.
        if (head_) {
            response_.content_length(reply.body.size());
        } else {
            response_.body() = std::move(reply.body);
            response_.prepare_payload();
        }
        // A new limit is needed: the one set for reading may have run out while the script waited,
        // and the write would then time out at once.
        beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(30));
        http::async_write(stream_, response_,
                          [self = this->shared_from_this()](beast::error_code ec, size_t) {
                              if (ec) return self->close(ec);
                              if (self->draining_) return self->drain(0);
                              if (!self->keep_alive_) return self->close({});
                              self->read();
                          });
    }

    // Reads and discards what the client still sends, until the stream ends or fails, stays quiet
    // for 10 seconds, or has passed 16 MiB (16777216 bytes).
    void drain(size_t drained) {
        beast::error_code ignored;
        // Tells a plain client that the reply is complete while receiving goes on. Under TLS the
        // sending side stays open, as close() still has to send the closing message.
        if constexpr (!std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        }
        beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(10));
        stream_.async_read_some(net::buffer(scratch_), [self = this->shared_from_this(), drained](
                                                           beast::error_code ec, size_t n) {
            if (ec || drained + n > (16u << 20)) return self->close(ec);
            self->drain(drained + n);
        });
    }

    // Starts no further read, so the session and its socket go with the last handler that holds
    // them. TLS first gets up to 5 seconds to exchange its closing messages.
    void close(beast::error_code) {
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(5));
            stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
        } else {
            beast::error_code ignored;
            stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        }
    }

    Stream stream_;
    std::shared_ptr<Shared> shared_;
    std::string address_;
    net::steady_timer timer_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    Request request_;
    bool keep_alive_ = true;
    bool draining_ = false;
    std::array<char, 16384> scratch_;
    bool head_ = false;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace

// Members are destroyed in reverse order: ioc drops its unfinished handlers, and the sessions they
// hold, while shared still exists.
struct HttpServer::Impl {
    std::shared_ptr<Shared> shared;
    net::io_context ioc;
    tcp::acceptor acceptor{ioc};
    std::optional<net::ssl::context> tls;

    void accept() {
        // Each socket gets its own strand, so the handlers of one session do not overlap although
        // several threads run ioc.
        acceptor.async_accept(
            net::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
                if (!ec) {
                    socket.set_option(tcp::no_delay(true), ec);
                    std::string address = socket.remote_endpoint(ec).address().to_string();
                    if (tls) {
                        std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(
                            beast::ssl_stream<beast::tcp_stream>(std::move(socket), *tls), shared,
                            address)
                            ->start();
                    } else {
                        std::make_shared<Session<beast::tcp_stream>>(
                            beast::tcp_stream(std::move(socket)), shared, address)
                            ->start();
                    }
                }
                // Waits for the next client even after a failed accept; the loop ends once run()
                // has closed the acceptor.
                if (acceptor.is_open()) accept();
            });
    }
};

HttpServer::HttpServer(Options options, std::unique_ptr<Engine> engine) : impl_(new Impl) {
    impl_->shared = std::make_shared<Shared>(std::move(options), std::move(engine));
    impl_->shared->writers =
        std::make_unique<WorkerPool>(*impl_->shared->engine, impl_->shared->options.workers);
    impl_->shared->readers =
        std::make_unique<WorkerPool>(*impl_->shared->engine, impl_->shared->options.workers);
    const Options& o = impl_->shared->options;
    // Without a certificate tls stays empty and accept() makes plain sessions. A certificate or
    // key file that cannot be loaded throws.
    if (!o.cert.empty()) {
        impl_->tls.emplace(net::ssl::context::tls_server);
        impl_->tls->set_options(net::ssl::context::default_workarounds |
                                net::ssl::context::no_sslv2 | net::ssl::context::no_sslv3 |
                                net::ssl::context::no_tlsv1 | net::ssl::context::no_tlsv1_1);
        impl_->tls->use_certificate_chain_file(o.cert);
        impl_->tls->use_private_key_file(o.key, net::ssl::context::pem);
    }
}

// The loop stops first, then the pools finish their queued jobs and join. Replies posted by then
// are not sent, as nothing runs ioc any more. The pools must go before ioc, since their jobs hold
// sessions whose streams belong to it.
HttpServer::~HttpServer() {
    impl_->ioc.stop();
    impl_->shared->writers.reset();
    impl_->shared->readers.reset();
}

// Throws on failure. Clients can connect as soon as it returns and queue in the system until run()
// accepts them. For port 0 the result is the port the system chose.
unsigned short HttpServer::bind() {
    const Options& o = impl_->shared->options;
    tcp::endpoint endpoint(net::ip::make_address(o.host), o.port);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(net::socket_base::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen(net::socket_base::max_listen_connections);
    return impl_->acceptor.local_endpoint().port();
}

void HttpServer::run() {
    net::signal_set signals(impl_->ioc, SIGINT, SIGTERM);
    // Closing ends the accept loop; stop() makes the run() calls return without waiting for open
    // connections.
    signals.async_wait([this](beast::error_code, int) {
        impl_->acceptor.close();
        impl_->ioc.stop();
    });
    impl_->accept();
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread runs the loop too: with 4 threads, 3 are created
    // here.
    for (int i = 1; i < impl_->shared->options.threads; ++i) {
        threads.emplace_back([this] { impl_->ioc.run(); });
    }
    impl_->ioc.run();
    for (auto& t : threads) t.join();
}

}  // namespace bserver
