/*
 * Loads an RSA public key with OpenSSL and checks receipt signatures against it. Verifies hands
 * the work to Check, which decodes the base64 text, compares the signature's length with the key's
 * and then lets OpenSSL verify the data. Every OpenSSL object sits in a unique_ptr with its own
 * deleter, so the early returns leak nothing. Failed calls leave entries in OpenSSL's per-thread
 * error queue, which is cleared before the result or the exception leaves the class.
 */
#include "server/shop/StoreKey.hpp"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace server::shop {

namespace {

// Longer than the base64 of any RSA signature in use (8192-bit keys give 1368 characters).
constexpr std::size_t MaxSignatureText = 2048;

struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct DecodeContextFree {
    void operator()(EVP_ENCODE_CTX* context) const { EVP_ENCODE_CTX_free(context); }
};

// Standard base64 with padding; anything else (another alphabet, stray characters) is nothing.
[[nodiscard]] std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text) {
    // Padded base64 comes in groups of four characters, so any other length is refused before
    // OpenSSL is called. The upper bound also keeps the later cast of the size to int in range.
    if (text.empty() || text.size() > MaxSignatureText || text.size() % 4 != 0) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_ENCODE_CTX, DecodeContextFree> context(EVP_ENCODE_CTX_new());
    if (!context) {
        return std::nullopt;
    }
    // Four characters give at most three bytes, with three bytes to spare. A 256-byte signature is
    // 344 characters: the buffer gets 344 / 4 * 3 + 3 = 261 bytes and is cut to the 256 really
    // written.
    std::vector<unsigned char> bytes(text.size() / 4 * 3 + 3);
    int written = 0;
    int last = 0;
    EVP_DecodeInit(context.get());
    // The decoder takes unsigned bytes; the text is read, never written.
    const auto* input = reinterpret_cast<const unsigned char*>(text.data());
    // EVP_DecodeUpdate returns 0, not 1, once it has met the closing padding, so just a negative
    // result is an error here.
    if (EVP_DecodeUpdate(context.get(), bytes.data(), &written, input, static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), bytes.data() + written, &last) != 1) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(written + last));
    return bytes;
}

} // namespace

// Defined here because the header merely forward-declares evp_pkey_st and does not include
// OpenSSL.
void StoreKey::Free::operator()(evp_pkey_st* key) const { EVP_PKEY_free(key); }

StoreKey StoreKey::FromPemFile(const std::string& path) {
    const std::unique_ptr<BIO, BioFree> file(BIO_new_file(path.c_str(), "r"));
    if (!file) {
        ERR_clear_error();
        throw std::runtime_error("cannot read the store key file " + path);
    }
    std::unique_ptr<evp_pkey_st, Free> key(PEM_read_bio_PUBKEY(file.get(), nullptr, nullptr, nullptr));
    // PEM_read_bio_PUBKEY accepts other key types as well, such as EC, so the type is checked
    // separately.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) {
        ERR_clear_error();
        throw std::runtime_error("the store key file " + path + " holds no RSA public key");
    }
    return StoreKey(std::move(key));
}

bool StoreKey::Verifies(std::string_view signedData, std::string_view signatureBase64) const {
    const bool verified = Check(signedData, signatureBase64);
    // A refusal leaves its reasons in the thread's error queue; nothing reads them.
    ERR_clear_error();
    return verified;
}

bool StoreKey::Check(std::string_view signedData, std::string_view signatureBase64) const {
    const auto signature = DecodeBase64(signatureBase64);
    // An RSA signature is exactly as long as the key's modulus: 256 bytes for a 2048-bit key.
    if (!signature || signature->size() != static_cast<std::size_t>(EVP_PKEY_get_size(key_.get()))) {
        return false;
    }
    const std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, key_.get()) != 1) {
        return false;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(signedData.data());
    // OpenSSL answers 1 for a match, 0 for a mismatch and may answer a negative number for an
    // error; comparing with 1 turns both of the latter into false.
    return EVP_DigestVerify(context.get(), signature->data(), signature->size(), data, signedData.size()) == 1;
}

} // namespace server::shop
