// Load test of burraco-server on loopback: N two-player tables, each device
// on its own keep-alive connection; the player to move draws and discards a
// few seconds apart while the other polls every 3 s. Bounded by --seconds
// and --max-requests. Prints the count, p50 and p99 latency and the errors
// of the polls and of the move notices.
#include <sys/resource.h>

#include <optional>
#include <utility>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// Defaults for the command line options; main fills this in before any thread starts, and it is
// only read afterwards.
struct Args {
    unsigned short port = 8080;
    std::string base;
    int tables = 10000;
    int seconds = 60;
    long max_requests = 5'000'000;
    int threads = 4;
    double poll_interval = 3.0;
};

// Samples of one kind of request. Coroutines on several io threads call add, so the mutex guards
// both the vector and the error count. Failed requests keep their latency in the list and so weigh
// on the percentiles too.
struct Stats {
    std::mutex mutex;
    std::vector<double> latencies_ms;
    long errors = 0;
    void add(double ms, bool ok) {
        std::lock_guard lock(mutex);
        latencies_ms.push_back(ms);
        if (!ok) ++errors;
    }
    void print(const char* name) {
        std::lock_guard lock(mutex);
        auto& v = latencies_ms;
        // Sorting in place loses the order of arrival, which nothing here uses.
        std::sort(v.begin(), v.end());
        auto at = [&](double q) {
            // Picks the sample at rank q: with 250 samples p50 is index 125 and p99 is index 247
            // (247.5 cut down). The min keeps the index inside the vector, and an empty list
            // prints 0.
            return v.empty() ? 0.0 : v[std::min(v.size() - 1, size_t(q * v.size()))];
        };
        std::printf("%-8s requests %8zu  p50 %7.2f ms  p99 %7.2f ms  max %8.2f ms  errors %ld\n",
                    name, v.size(), at(0.50), at(0.99), v.empty() ? 0.0 : v.back(), errors);
    }
};

Args args;
Stats polls, moves, setup;
// Counts every post when it is started, so failed ones are included. It is atomic because all io
// threads increment it.
std::atomic<long> total_requests{0};
// Not atomic: main writes it only while no io thread is running.
Clock::time_point end_time;

// A match shared by the coroutines of its two players. The password and ids are set before play
// starts and only read from then on; mover is the one field that changes during play. It is atomic
// because the two players run on different strands and so possibly on different threads.
struct Table {
    std::string password;
    std::string ids[2];
    std::atomic<int> mover{0};  // index into ids of the player to move
};

std::string encode(const std::string& s) {
    std::string out;
    static const char* hex = "0123456789ABCDEF";
    // The unsigned type keeps the std::isalnum argument valid and the shift below within 0 to 15
    // for bytes above 127. A comma, 0x2C, becomes "%2C": 0x2C >> 4 is 2 and 0x2C & 15 is 12, the
    // digit 'C'.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '_' || c == '-' || c == '.') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string form(std::initializer_list<std::pair<std::string, std::string>> fields) {
    std::string out;
    for (auto& [k, v] : fields) {
        if (!out.empty()) out += '&';
        // Only values are encoded, so field names must be plain text without '&', '=' or '%'.
        out += k + "=" + encode(v);
    }
    return out;
}

// One device: a keep-alive connection and its requests.
struct Device {
    std::string id;
    beast::tcp_stream stream;
    // Lives as long as the connection because a read may take in bytes past the current reply;
    // they must stay here for the next one.
    beast::flat_buffer buffer;
    explicit Device(net::any_io_executor ex, std::string i) : id(std::move(i)), stream(ex) {}

    net::awaitable<bool> connect() {
        beast::error_code ec;
        // redirect_error puts a failure into ec instead of throwing, so the caller gets a plain
        // bool.
        co_await stream.async_connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), args.port),
                                      net::redirect_error(net::use_awaitable, ec));
        // Turns off Nagle's algorithm, which could hold back small writes and distort the measured
        // latency.
        if (!ec) stream.socket().set_option(tcp::no_delay(true));
        co_return !ec;
    }

    // Posts a form; returns the reply body, or nothing on any error.
    net::awaitable<std::optional<std::string>> post(const std::string& script,
                                                    const std::string& body) {
        // 11 stands for HTTP/1.1. Only one post per device may be under way at a time, since the
        // stream and buffer are shared by all its requests.
        http::request<http::string_body> req{http::verb::post, args.base + "/" + script, 11};
        req.set(http::field::host, "127.0.0.1");
        req.set(http::field::content_type, "application/x-www-form-urlencoded");
        req.keep_alive(true);
        req.body() = body;
        // Sets Content-Length from the body, so it must come after the body is assigned.
        req.prepare_payload();
        ++total_requests;
        // One 30 s deadline covers both the write and the read. When it passes, the pending
        // operation ends with an error and post returns nothing.
        stream.expires_after(std::chrono::seconds(30));
        beast::error_code ec;
        co_await http::async_write(stream, req, net::redirect_error(net::use_awaitable, ec));
        if (ec) co_return std::nullopt;
        http::response<http::string_body> res;
        co_await http::async_read(stream, buffer, res, net::redirect_error(net::use_awaitable, ec));
        // Any status other than 200 counts as a failure, whatever the body says.
        if (ec || res.result_int() != 200) co_return std::nullopt;
        co_return res.body();
    }
};

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

net::awaitable<void> sleep_for(double seconds) {
    // The timer uses the calling coroutine's own executor, so the wait suspends only that
    // coroutine and blocks no thread.
    net::steady_timer timer(co_await net::this_coro::executor);
    timer.expires_after(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
    co_await timer.async_wait(net::use_awaitable);
}

bool running() {
    // Checked before a request or a turn, not during one, so the totals can run slightly past
    // either bound.
    return Clock::now() < end_time && total_requests.load() < args.max_requests;
}

const char* kCards[] = {"07_picche_blue", "03_cuori_rosso", "12_fiori_blue", "09_quadri_rosso"};
const char* kMelds = "05_cuori_rosso,04_cuori_rosso,03_cuori_rosso,;";

// The request bodies, built outside the coroutines (gcc 12 miscompiles a
// braced list inside one).
std::string draw_body(const Table& t, int me) {
    // me counts from 0 while the players are named from 1: ids[0] is sent as "player1".
    return form({{"player", "player" + std::to_string(me + 1)},
                 {"password_game", t.password},
                 {"myid", t.ids[me]},
                 {"mazzo_scarti", "1"},
                 {"numero_giocatori", "2"}});
}
std::string discard_body(const Table& t, int me, int turn) {
    return form({{"player", "player" + std::to_string(me + 1)},
                 {"password_game", t.password},
                 {"myid", t.ids[me]},
                 {"string_da_notificare", kMelds},
                 {"scarto_a_terra", kCards[turn % 4]},
                 {"numero_giocatori", "2"}});
}
std::string poll_body(const Table& t, int me) {
    return form({{"password_game", t.password}, {"myid", t.ids[me]}, {"numero_giocatori", "2"}});
}
std::string random_body(const std::string& id) {
    return form({{"author", id}, {"date_game", "x"}});
}

// Plays one side of a table until running() turns false. The side to move is read from the shared
// Table and not from poll replies, so a failed poll does not stall the match. The shared pointers
// are taken by value so that the coroutine keeps device and table alive while suspended.
net::awaitable<void> play(std::shared_ptr<Device> device, std::shared_ptr<Table> table, int me,
                          unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> pause(0.5, 2.5), phase(0, args.poll_interval);
    // A random first delay within one poll interval spreads the players out; otherwise all of them
    // would send their requests in the same instant and then in step.
    co_await sleep_for(phase(random));
    int turn = 0;
    while (running()) {
        if (table->mover.load() == me) {
            co_await sleep_for(pause(random));
            // The clock starts after the pause, so thinking time is not counted as latency.
            auto t0 = Clock::now();
            std::string body = draw_body(*table, me);
            auto r = co_await device->post("notifica_mossa_al_server.php", body);
            moves.add(ms_since(t0), r && *r == "ok");
            co_await sleep_for(pause(random));
            t0 = Clock::now();
            // turn counts this player's own discards and cycles through the four cards: turn 5
            // sends kCards[1].
            body = discard_body(*table, me, turn);
            ++turn;
            r = co_await device->post("notifica_mossa_al_server.php", body);
            moves.add(ms_since(t0), r && *r == "ok");
            // The turn passes on even if a post failed, so one error does not leave both sides
            // waiting. It comes after the discard reply, which keeps the two players' moves from
            // overlapping.
            table->mover.store(1 - me);
        } else {
            co_await sleep_for(args.poll_interval);
            // The bounds may have been reached during the sleep; without this check every waiting
            // player would send one more poll.
            if (!running()) break;
            auto t0 = Clock::now();
            std::string body = poll_body(*table, me);
            auto r = co_await device->post("controlla_gioco_avversario.php", body);
            // A good reply holds exactly four '#', that is five fields; an empty optional counts
            // as an error.
            bool ok = r && std::count(r->begin(), r->end(), '#') == 4;
            polls.add(ms_since(t0), ok);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Options are read as name and value pairs. An unknown name is skipped with its value, and a
    // last name without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i], v = argv[i + 1];
        if (k == "--port")
            args.port = static_cast<unsigned short>(std::stoi(v));
        else if (k == "--base")
            args.base = v;
        else if (k == "--tables")
            args.tables = std::stoi(v);
        else if (k == "--seconds")
            args.seconds = std::stoi(v);
        else if (k == "--max-requests")
            args.max_requests = std::stol(v);
        else if (k == "--threads")
            args.threads = std::stoi(v);
        else if (k == "--poll-interval")
            args.poll_interval = std::stod(v);
    }
    // Every device holds a socket, so the default 10000 tables need 20000 descriptors. Raising the
    // hard limit takes privileges; if that is refused, the soft limit is raised to the existing
    // hard one.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max = std::max<rlim_t>(limit.rlim_max, 200000);
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }

    net::io_context ioc;
    int devices = args.tables * 2;
    std::vector<std::shared_ptr<Device>> all;
    for (int i = 0; i < devices; ++i) {
        // Each device gets its own strand, so handlers of one connection never run at the same
        // time although several threads run the io_context.
        all.push_back(std::make_shared<Device>(net::make_strand(ioc), "load" + std::to_string(i)));
    }
    std::map<std::string, std::shared_ptr<Device>> by_id;
    for (auto& d : all) by_id[d->id] = d;
    std::mutex tables_mutex;
    std::vector<std::pair<std::shared_ptr<Table>,
                          std::pair<std::shared_ptr<Device>, std::shared_ptr<Device>>>>
        tables;
    std::atomic<int> connected{0}, failed_connect{0};
    end_time = Clock::now() + std::chrono::seconds(args.seconds + 600);  // setup bound

    // Setup: every device asks for a random opponent; each reply that finds
    // a waiting player makes a table of the two.
    auto t_setup = Clock::now();
    for (auto& d : all) {
        net::co_spawn(
            d->stream.get_executor(),
            [&, d]() -> net::awaitable<void> {
                if (!co_await d->connect()) {
                    ++failed_connect;
                    co_return;
                }
                ++connected;
                auto t0 = Clock::now();
                std::string body = random_body(d->id);
                auto r = co_await d->post("createnotification.php", body);
                setup.add(ms_since(t0), r.has_value());
                // A missing reply or "0" ends this device's part without making a table.
                if (!r || *r == "0") co_return;
                std::vector<std::string> parts;
                size_t start = 0;
                for (size_t p; (p = r->find('#', start)) != std::string::npos; start = p + 1) {
                    parts.push_back(r->substr(start, p - start));
                }
                // The loop stores only pieces that end in '#', so the last one is added here:
                // "a#b#c#d" gives four parts, of which [1] is the password and [2] the opponent's
                // id.
                parts.push_back(r->substr(start));
                if (parts.size() != 4) co_return;
                auto table = std::make_shared<Table>();
                table->password = parts[1];
                // The device that makes the table takes index 0 and so moves first, as mover
                // starts at 0.
                table->ids[0] = d->id;
                table->ids[1] = parts[2];
                // Several threads can finish a pairing at once, so the shared list is changed
                // under the lock.
                std::lock_guard lock(tables_mutex);
                tables.push_back({table, {d, by_id[parts[2]]}});
            },
            net::detached);
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < args.threads; ++i) threads.emplace_back([&] { ioc.run(); });
    // run() returns once no coroutine is left, so these joins separate setup from play: tables can
    // then be read without the lock. The context has stopped by now and must be restarted before
    // it can run again.
    for (auto& t : threads) t.join();
    std::printf("setup: %d devices connected (%d failed), %zu tables paired in %.1f s\n",
                connected.load(), failed_connect.load(), tables.size(), ms_since(t_setup) / 1000);
    setup.print("setup");

    // Play.
    ioc.restart();
    // Setup requests must not use up the request cap or count in the play rate.
    total_requests = 0;
    end_time = Clock::now() + std::chrono::seconds(args.seconds);
    unsigned seed = 1;
    for (auto& [table, pair] : tables) {
        // Each player's coroutine runs on its device's strand, and the indexes 0 and 1 match the
        // order of ids. A different seed gives each player its own series of pauses.
        net::co_spawn(pair.first->stream.get_executor(), play(pair.first, table, 0, seed++),
                      net::detached);
        net::co_spawn(pair.second->stream.get_executor(), play(pair.second, table, 1, seed++),
                      net::detached);
    }
    auto t_play = Clock::now();
    threads.clear();
    for (int i = 0; i < args.threads; ++i) threads.emplace_back([&] { ioc.run(); });
    for (auto& t : threads) t.join();
    // The real elapsed time, including turns finished after the end time, so the rate matches the
    // requests counted.
    double seconds = ms_since(t_play) / 1000;
    std::printf("play: %zu tables for %.1f s, %ld requests, %.0f requests/s\n", tables.size(),
                seconds, total_requests.load(), total_requests.load() / seconds);
    polls.print("polls");
    moves.print("moves");
    return 0;
}
