/*
 * Builds the device id in two hashing steps: the application's text is hashed to a key, which then
 * keys a hash over the machine id, a colon and the numeric user id. The machine id comes from the
 * system file, else from the kept file, else from new random bytes that are written for later
 * starts. The library is initialised before any of this, since the random and hashing calls rely
 * on it.
 */
#include "platform/services/MachineDeviceInfo.hpp"

#include "platform/log/Log.hpp"

#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace platform::services {
namespace {

constexpr std::size_t MachineIdDigits = 32;

// 32 hex digits and an optional line end, as systemd writes it; anything else is no id.
std::optional<std::string> ParseMachineId(std::string text) {
    // One line feed is dropped: 32 digits and "\n" pass, 32 digits and "\r\n" do not.
    if (text.ends_with('\n')) {
        text.pop_back();
    }
    if (text.size() != MachineIdDigits || !std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        })) {
        return std::nullopt;
    }
    return text;
}

// Two lower-case hex digits a byte.
std::string Hex(std::span<const unsigned char> bytes) {
    // The encoder also writes a closing NUL, so 16 bytes need 33 characters, of which 32 remain.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back(); // the encoder's closing NUL
    return hex;
}

// Has the same form as a system id, 16 bytes as 32 digits, so ParseMachineId accepts it when it is
// read back.
std::string RandomMachineId() {
    std::array<unsigned char, MachineIdDigits / 2> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

std::string MachineId(const std::filesystem::path& machineIdFile, DataFiles& files) {
    static constexpr std::size_t MaxBytes = 64;
    if (auto read = engine::files::ReadWhole(machineIdFile, MaxBytes); read.bytes) {
        if (auto id = ParseMachineId(std::move(*read.bytes))) {
            return *id;
        }
    }
    if (auto kept = files.Read(MachineDeviceInfo::FallbackIdFile, MaxBytes); kept.bytes) {
        if (auto id = ParseMachineId(std::move(*kept.bytes))) {
            return *id;
        }
    }
    std::string made = RandomMachineId();
    // A failed write does not stop the start: the id serves this run, and a later run may make a
    // different one.
    if (auto error = files.Write(MachineDeviceInfo::FallbackIdFile, made + "\n")) {
        log::Debug("device id: no machine id, and the one made for it was not kept: " + *error);
    }
    return made;
}

} // namespace

MachineDeviceInfo::MachineDeviceInfo(const Options& options, DataFiles& files) : options_(options) {
    // Idempotent and thread-safe: 0 the first time, 1 after.
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium failed to initialise");
    }
    // The application's text becomes a key of the hash's own size, whatever its length.
    std::array<unsigned char, crypto_generichash_KEYBYTES> key{};
    crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(options_.applicationKey.data()),
                       options_.applicationKey.size(), nullptr, 0);
    // The user id is part of the input, so two users of one machine get different device ids.
    const std::string input = MachineId(options_.machineIdFile, files) + ":" + std::to_string(::getuid());
    std::array<unsigned char, MachineIdDigits / 2> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(input.data()), input.size(),
                       key.data(), key.size());
    deviceId_ = Hex(hash);
}

} // namespace platform::services
