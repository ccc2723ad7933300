/*
 * Keeps secrets through libsecret's blocking calls, all made under one schema that the constructor
 * fills in. Connect looks for a session bus, then for a service that answers, and only then builds
 * a store. The methods copy their views into strings, because the C interface needs NUL-terminated
 * text, and collect failures in an ErrorSlot. Put and Delete return the error as text, while Get
 * logs it and returns no value.
 */
#include "platform/services/SecretServiceStore.hpp"

#include "platform/log/Log.hpp"

#include <libsecret/secret.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform::services {
namespace {

constexpr const char* KeyAttribute = "key";

// Frees a GError on every path and turns it into an error text.
class ErrorSlot {
public:
    ErrorSlot() = default;
    // A copy would free the same GError twice.
    ErrorSlot(const ErrorSlot&) = delete;
    ErrorSlot& operator=(const ErrorSlot&) = delete;
    ~ErrorSlot() {
        if (error_ != nullptr) {
            g_error_free(error_);
        }
    }

    // For one call only: glib expects the pointer to be null when a call begins.
    GError** Out() { return &error_; }
    [[nodiscard]] bool Set() const { return error_ != nullptr; }
    [[nodiscard]] std::string Text(std::string_view what) const {
        // "failed" covers a call that reports failure without filling in an error.
        return "keyring " + std::string(what) + ": " + (error_ != nullptr ? error_->message : "failed");
    }

private:
    GError* error_ = nullptr;
};

// glib would try to launch a bus of its own when none is configured; we only use one that
// the session already has.
bool SessionBusConfigured() {
    // A variable that is set but empty counts as unset, and the socket is tried next.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address != nullptr && address[0] != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // With XDG_RUNTIME_DIR=/run/user/1000 this looks for /run/user/1000/bus; a relative folder is
    // not considered.
    return runtime != nullptr && runtime[0] == '/' &&
           std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

} // namespace

struct SecretServiceStore::Schema {
    SecretSchema schema;
};

std::unique_ptr<SecretServiceStore> SecretServiceStore::Connect(const std::string& appId) {
    if (!SessionBusConfigured()) {
        return nullptr;
    }
    ErrorSlot error;
    // Opening the session here brings a failure out now, while the caller can still choose another
    // store, rather than at the first Put.
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, error.Out());
    if (service == nullptr || error.Set()) {
        if (service != nullptr) {
            g_object_unref(service);
        }
        log::Debug(error.Text("not available"));
        return nullptr;
    }
    g_object_unref(service);
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<SecretServiceStore>(new SecretServiceStore(appId));
}

SecretServiceStore::SecretServiceStore(const std::string& appId)
    : schemaName_(appId + ".Credential"), schema_(std::make_unique<Schema>()) {
    // Zeroing leaves a null name after the one attribute set below, and that ends the attribute
    // list.
    std::memset(&schema_->schema, 0, sizeof(schema_->schema));
    // Borrowed, not copied: schemaName_ must stay unchanged while the schema is in use.
    schema_->schema.name = schemaName_.c_str();
    schema_->schema.flags = SECRET_SCHEMA_NONE;
    schema_->schema.attributes[0] = {KeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
}

// Defined here because deleting the Schema needs its complete type.
SecretServiceStore::~SecretServiceStore() = default;

std::optional<std::string> SecretServiceStore::Put(std::string_view key, std::string_view secret) {
    if (!IsValidKey(key) || !IsValidSecret(secret)) {
        return "bad credential key or secret";
    }
    const std::string keyText(key);
    const std::string label = schemaName_ + " " + keyText;
    const std::string secretText(secret);
    ErrorSlot error;
    // The attributes are name and value pairs closed by a null. Storing under a key that already
    // has an item replaces its secret.
    const gboolean stored =
        secret_password_store_sync(&schema_->schema, SECRET_COLLECTION_DEFAULT, label.c_str(), secretText.c_str(),
                                   nullptr, error.Out(), KeyAttribute, keyText.c_str(), nullptr);
    if (stored == FALSE || error.Set()) {
        return error.Text("store");
    }
    return std::nullopt;
}

std::optional<std::string> SecretServiceStore::Get(std::string_view key) {
    if (!IsValidKey(key)) {
        return std::nullopt;
    }
    const std::string keyText(key);
    ErrorSlot error;
    gchar* found =
        secret_password_lookup_sync(&schema_->schema, nullptr, error.Out(), KeyAttribute, keyText.c_str(), nullptr);
    if (error.Set()) {
        log::Debug(error.Text("look-up"));
    }
    // Null without an error means that no item has this key.
    if (found == nullptr) {
        return std::nullopt;
    }
    // The text is copied first, since secret_password_free wipes and releases the buffer.
    std::string secret(found);
    secret_password_free(found);
    return secret;
}

std::optional<std::string> SecretServiceStore::Delete(std::string_view key) {
    if (!IsValidKey(key)) {
        return "bad credential key";
    }
    const std::string keyText(key);
    ErrorSlot error;
    // The result is left unread because false without an error means nothing matched; deleting an
    // absent key therefore succeeds.
    secret_password_clear_sync(&schema_->schema, nullptr, error.Out(), KeyAttribute, keyText.c_str(), nullptr);
    if (error.Set()) {
        return error.Text("delete");
    }
    return std::nullopt;
}

} // namespace platform::services
