#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace server::shop {

// The phone store's public key, with which it signs the purchase data of every receipt:
// RSA, PKCS #1 v1.5 signatures over SHA-1, as such receipts are signed. Immutable once read;
// Verifies may be called from any thread.
class StoreKey {
public:
    // Reads a PEM public key ("BEGIN PUBLIC KEY") from the file. Throws std::runtime_error
    // when the file cannot be read or holds no RSA public key.
    [[nodiscard]] static StoreKey FromPemFile(const std::string& path);

    // Whether `signatureBase64` (standard base64, padded) is this key's signature of exactly
    // the bytes of `signedData`. Malformed base64 or a signature of the wrong size is false.
    [[nodiscard]] bool Verifies(std::string_view signedData, std::string_view signatureBase64) const;

private:
    struct Free {
        void operator()(evp_pkey_st* key) const;
    };
    explicit StoreKey(std::unique_ptr<evp_pkey_st, Free> key) : key_(std::move(key)) {}
    [[nodiscard]] bool Check(std::string_view signedData, std::string_view signatureBase64) const;

    std::unique_ptr<evp_pkey_st, Free> key_;
};

} // namespace server::shop
