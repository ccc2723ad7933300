/*
 * Makes session tokens and checks them by digest. Generate gives the text for the client, DigestOf
 * the bytes to keep, and Matches hashes a presented token again to compare the two digests.
 */
#include "server/accounts/SessionToken.hpp"

#include "server/accounts/Sodium.hpp"

#include <sodium.h>

namespace server::accounts {
namespace {

constexpr std::size_t RandomBytes = 32;
constexpr char Prefix = 's';

} // namespace

std::string SessionToken::Generate() {
    EnsureSodium();
    std::array<unsigned char, RandomBytes> random{};
    randombytes_buf(random.data(), random.size());
    // Two digits for each byte and the terminating zero make 65 characters; the token is also 65
    // long, with the prefix in place of the zero.
    std::array<char, RandomBytes * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), random.data(), random.size());
    sodium_memzero(random.data(), random.size());
    return Prefix + std::string(hex.data());
}

SessionToken::Digest SessionToken::DigestOf(std::string_view token) {
    EnsureSodium();
    Digest digest{};
    // The token is full-entropy random, so an unkeyed hash is enough to make a stolen
    // database useless for joining tables.
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return digest;
}

bool SessionToken::Matches(std::span<const unsigned char> storedDigest, std::string_view token) {
    // The comparison below reads DigestSize bytes from both sides, so a shorter span would be read
    // past its end.
    if (storedDigest.size() != DigestSize) {
        return false;
    }
    const Digest presented = DigestOf(token);
    return sodium_memcmp(presented.data(), storedDigest.data(), DigestSize) == 0;
}

} // namespace server::accounts
