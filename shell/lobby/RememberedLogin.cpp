#include "shell/lobby/RememberedLogin.hpp"

#include "platform/engine/PlayerPrefs.hpp"
#include "platform/log/Log.hpp"
#include "platform/services/CredentialStore.hpp"

namespace shell::lobby {
namespace {

void LogStoreFailure(const std::optional<std::string>& error) {
    if (error) {
        platform::log::Debug("login: the credential store refused the remembered password: " + *error);
    }
}

} // namespace

RememberedLogin::Offer RememberedLogin::Read() {
    MovePlainPassword();
    Offer offer;
    if (prefs_.HasKey(UserNameKey)) {
        offer.userName = prefs_.GetString(UserNameKey);
    }
    offer.password = credentials_.Get(CredentialKey);
    if (prefs_.HasKey(RememberKey)) {
        offer.remember = prefs_.GetInt(RememberKey) == 1;
    }
    return offer;
}

void RememberedLogin::AfterLogin(bool remember, std::string_view userName, std::string_view password) {
    if (remember) {
        Keep(userName, password);
    } else {
        prefs_.SetString(UserNameKey, "");
        LogStoreFailure(credentials_.Delete(CredentialKey));
    }
    prefs_.SetInt(RememberKey, remember ? 1 : 0);
    Save();
}

void RememberedLogin::AfterRegister(std::string_view userName, std::string_view password) {
    Keep(userName, password);
    prefs_.SetInt(LoginTypeKey, RegisteredLoginType);
    Save();
}

void RememberedLogin::MovePlainPassword() {
    if (!prefs_.HasKey(PlainPasswordKey)) {
        return;
    }
    if (const std::string plain = prefs_.GetString(PlainPasswordKey); !plain.empty()) {
        LogStoreFailure(credentials_.Put(CredentialKey, plain));
    }
    prefs_.DeleteKey(PlainPasswordKey);
    Save();
}

void RememberedLogin::Keep(std::string_view userName, std::string_view password) {
    prefs_.SetString(UserNameKey, userName);
    LogStoreFailure(password.empty() ? credentials_.Delete(CredentialKey) : credentials_.Put(CredentialKey, password));
}

// A crash right after a sign-in keeps what it wrote.
void RememberedLogin::Save() { prefs_.Save(); }

} // namespace shell::lobby
