/*
 * Looks up texts for the language in force and tells subscribers when it changes. Listeners sit in
 * one process-wide map by id; Subscribe returns a Subscription that carries the id, and destroying
 * or overwriting that object removes the listener. SetLanguage stores the new value before it
 * calls the listeners, so their GetText calls already read the new column.
 */
#include "shell/language/LanguageController.hpp"

#include "shell/language/CSVReader.hpp"

#include <map>
#include <utility>
#include <vector>

namespace shell::language {
namespace {

using RozIz::client::CPlayer;

struct Listeners {
    // Starts at 1 because id 0 marks an empty subscription.
    std::uint64_t nextId = 1;
    // By id, which is also the order of subscription.
    std::map<std::uint64_t, LanguageController::Listener> byId;
};

Listeners& TheListeners() {
    static Listeners listeners;
    return listeners;
}

void Unsubscribe(std::uint64_t id) {
    if (id != 0) {
        TheListeners().byId.erase(id);
    }
}

} // namespace

// The source drops to 0, so its destructor does not remove the listener it gave up.
LanguageController::Subscription::Subscription(Subscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

LanguageController::Subscription& LanguageController::Subscription::operator=(Subscription&& other) noexcept {
    // Without this test a self-move would remove the subscription's own listener.
    if (this != &other) {
        Unsubscribe(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

LanguageController::Subscription::~Subscription() { Unsubscribe(id_); }

std::string LanguageController::GetText(std::string_view key) {
    const auto row = CSVReader::listLanguage.find(key);
    if (row == CSVReader::listLanguage.end()) {
        return {};
    }
    // The language's value is its column; a value outside the enumeration has no column.
    const auto column = static_cast<std::size_t>(CPlayer::LANGUAGE);
    // A row with two texts gives "" for column 2.
    return column < row->second.size() ? row->second[column] : std::string();
}

void LanguageController::SetLanguage(RozIz::client::Language language) {
    if (CPlayer::LANGUAGE == language) {
        return;
    }
    CPlayer::LANGUAGE = language;
    // The ids are copied because a listener may change the map during the loop; one added
    // meanwhile is not in the copy and is not called this round.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, listener] : TheListeners().byId) {
        ids.push_back(id);
    }
    for (const std::uint64_t id : ids) {
        const auto found = TheListeners().byId.find(id);
        if (found != TheListeners().byId.end()) {
            // A copy: the listener may end its own subscription while it runs.
            const Listener listener = found->second;
            listener();
        }
    }
}

LanguageController::Subscription LanguageController::Subscribe(Listener onLanguageChanged) {
    if (!onLanguageChanged) {
        return {};
    }
    Listeners& listeners = TheListeners();
    const std::uint64_t id = listeners.nextId++;
    listeners.byId.emplace(id, std::move(onLanguageChanged));
    return Subscription(id);
}

} // namespace shell::language
