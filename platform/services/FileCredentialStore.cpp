/*
 * Stores credentials in one text file with a key=base64 line for each. Nothing is cached: Get, Put
 * and Delete each load and parse the file, and the two that change it then write the whole of it
 * back. Secrets are encoded so that a line break or '=' inside one cannot disturb the line format.
 */
#include "platform/services/FileCredentialStore.hpp"

#include "platform/log/Log.hpp"

#include <sodium.h>

#include <map>

namespace platform::services {
namespace {

// Many keys of the largest size fit; a file past this was not written by us.
constexpr std::size_t MaxFileBytes = 256 * 1024;
constexpr int Base64Variant = sodium_base64_VARIANT_ORIGINAL;

using Entries = std::map<std::string, std::string, std::less<>>;

std::string Encode(std::string_view secret) {
    // The length macro counts the closing NUL: 3 bytes need 4 characters, so 5 here.
    std::string text(sodium_base64_ENCODED_LEN(secret.size(), Base64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                      Base64Variant);
    text.resize(text.size() - 1); // the encoder's closing NUL
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    // Decoded bytes never outnumber their base64 characters, so the text's size is room enough;
    // length then gives the real count.
    std::string secret(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(secret.data()), secret.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, Base64Variant) != 0) {
        return std::nullopt;
    }
    secret.resize(length);
    return secret;
}

// Lines that do not read as a valid key and secret are dropped: the file is ours, so such a
// line is damage, and keeping it would only carry it forward.
Entries Parse(std::string_view text) {
    Entries entries;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The first '=' is the separator, since keys have none while base64 may end in some:
        // "a=Zm8=" is key "a" with secret "fo".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || !CredentialStore::IsValidKey(line.substr(0, equals))) {
            continue;
        }
        auto secret = Decode(line.substr(equals + 1));
        if (secret && CredentialStore::IsValidSecret(*secret)) {
            // If a key occurs twice, the later line wins.
            entries.insert_or_assign(std::string(line.substr(0, equals)), std::move(*secret));
        }
    }
    return entries;
}

std::string Format(const Entries& entries) {
    std::string text;
    for (const auto& [key, secret] : entries) {
        text += key + "=" + Encode(secret) + "\n";
    }
    return text;
}

// The stored entries; a missing file is an empty store.
std::optional<Entries> Load(const DataFiles& files, std::string& error) {
    auto read = files.Read(FileCredentialStore::File, MaxFileBytes);
    if (read.bytes) {
        return Parse(*read.bytes);
    }
    if (read.error == "missing") {
        return Entries{};
    }
    // A failed read must not pass for an empty store, or the next Put would replace the file with
    // its single entry.
    error = "credential file: " + read.error;
    return std::nullopt;
}

std::optional<std::string> Save(DataFiles& files, const Entries& entries) {
    if (auto error = files.Write(FileCredentialStore::File, Format(entries))) {
        return "credential file: " + *error;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> FileCredentialStore::Put(std::string_view key, std::string_view secret) {
    if (!IsValidKey(key) || !IsValidSecret(secret)) {
        return "bad credential key or secret";
    }
    std::string error;
    auto entries = Load(files_, error);
    if (!entries) {
        return error;
    }
    // Replaces the secret when the key is already there; the other entries are saved back with it.
    entries->insert_or_assign(std::string(key), std::string(secret));
    return Save(files_, *entries);
}

std::optional<std::string> FileCredentialStore::Get(std::string_view key) {
    std::string error;
    const auto entries = Load(files_, error);
    if (!entries) {
        // The result cannot carry an error, so a failed load is logged here and looks to the
        // caller like a missing key.
        log::Debug(error);
        return std::nullopt;
    }
    const auto found = entries->find(key);
    if (found == entries->end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string> FileCredentialStore::Delete(std::string_view key) {
    std::string error;
    auto entries = Load(files_, error);
    if (!entries) {
        return error;
    }
    const auto found = entries->find(key);
    if (found == entries->end()) {
        // Nothing changed, so the file is not rewritten.
        return std::nullopt;
    }
    entries->erase(found);
    return Save(files_, *entries);
}

} // namespace platform::services
