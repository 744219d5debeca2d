/*
 * Turns random bytes from the kernel into unbiased integers, and those into tokens.
 */
#include "server/game/secure_random.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace bserver {
namespace {

uint64_t random_word() {
    uint64_t word = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&word);
    size_t got = 0;
    while (got < sizeof word) {
        // getrandom may deliver fewer bytes than asked, so the loop goes on behind those already
        // filled in.
        ssize_t n = getrandom(bytes + got, sizeof word - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("getrandom failed");
        }
        got += static_cast<size_t>(n);
    }
    return word;
}

}  // namespace

uint64_t secure_uniform(uint64_t bound) {
    // Covers bound 0 too, which would otherwise divide by zero.
    if (bound <= 1) return 0;
    // Reject the top partial range so every value is equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    for (;;) {
        uint64_t word = random_word();
        // limit is a multiple of bound. For bound 10 it ends in ...610, so the six words from
        // there up to ...615 are drawn again.
        if (word < limit) return word % bound;
    }
}

std::string secure_token(size_t length) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    out.reserve(length);
    // The - 1 leaves out the terminating zero, giving indexes 0 to 61.
    for (size_t i = 0; i < length; ++i) out += kAlphabet[secure_uniform(sizeof kAlphabet - 1)];
    return out;
}

}  // namespace bserver
