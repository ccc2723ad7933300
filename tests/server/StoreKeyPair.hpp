/*
 * Makes a throwaway RSA key whose public half goes to a PEM file and whose private half stays in
 * memory to sign test data. The constructor does both, so the file is complete once the object
 * exists, and the destructor removes it. Code that reads the key by its path must therefore do so
 * while the pair is alive. Failures in making, writing or signing throw std::runtime_error.
 */
#pragma once

// An RSA key pair made at test time, as the phone store's: the public key in a PEM file for
// the server's setting, signatures made as the store makes them (PKCS #1 v1.5 over SHA-1,
// standard base64).
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server::testkit {

class StoreKeyPair {
public:
    // The key size travels through C variable arguments, where OpenSSL reads a size_t; a plain int
    // would have the wrong type.
    StoreKeyPair() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", std::size_t{2048})) {
        static std::atomic<int> made{0};
        if (!key_) {
            throw std::runtime_error("no RSA key made");
        }
        // The process id separates test programs running at once and the counter separates pairs
        // within one, so process 4711 makes store-key-4711-0.pem, then store-key-4711-1.pem.
        path_ = (std::filesystem::temp_directory_path() /
                 ("store-key-" + std::to_string(::getpid()) + "-" + std::to_string(made++) + ".pem"))
                    .string();
        const std::unique_ptr<BIO, BioFree> file(BIO_new_file(path_.c_str(), "w"));
        if (!file || PEM_write_bio_PUBKEY(file.get(), key_.get()) != 1) {
            throw std::runtime_error("the public key was not written");
        }
    }
    ~StoreKeyPair() {
        // The overload with an error code does not throw, as a destructor must not.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    // A copy would remove the same file a second time, under the other's feet.
    StoreKeyPair(const StoreKeyPair&) = delete;
    StoreKeyPair& operator=(const StoreKeyPair&) = delete;

    [[nodiscard]] const std::string& PublicKeyPath() const { return path_; }

    // The base64 signature of exactly the data's bytes.
    [[nodiscard]] std::string Sign(std::string_view data) const {
        const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
        std::size_t length = 0;
        const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
        // The first EVP_DigestSign has no output buffer and only asks for the space needed, 256
        // bytes for this key. No padding is set, so RSA's default PKCS #1 v1.5 applies.
        if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, key_.get()) != 1 ||
            EVP_DigestSign(context.get(), nullptr, &length, bytes, data.size()) != 1) {
            throw std::runtime_error("signing failed");
        }
        std::vector<unsigned char> signature(length);
        if (EVP_DigestSign(context.get(), signature.data(), &length, bytes, data.size()) != 1) {
            throw std::runtime_error("signing failed");
        }
        // Base64 turns every 3 bytes, or a last partial group, into 4 characters, and
        // EVP_EncodeBlock adds a NUL. For 256 bytes that is 4 times 86 plus 1, or 345; the resize
        // below drops the NUL and leaves 344.
        std::string text(4 * ((length + 2) / 3) + 1, '\0');
        const int written =
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), signature.data(), static_cast<int>(length));
        text.resize(static_cast<std::size_t>(written));
        return text;
    }

private:
    struct KeyFree {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    struct BioFree {
        void operator()(BIO* bio) const { BIO_free(bio); }
    };
    struct ContextFree {
        void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    };

    std::unique_ptr<EVP_PKEY, KeyFree> key_;
    std::string path_;
};

} // namespace server::testkit
