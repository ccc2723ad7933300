// The event bus: one listener per name, the first one stays, and names are not checked.
#include "shell/session/BroadcastReceiver.hpp"

#include "platform/log/Log.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace shell::session {
namespace {

using Bus = BroadcastReceiver;

// Each test leaves the names it used without a listener.
class BroadcastReceiverTest : public ::testing::Test {
protected:
    // The bus is static and outlives the fixture, while the listeners capture the fixture by
    // reference, so they must be gone before it is. A name registered twice is also removed twice,
    // and the capture holds the log line of the second attempt.
    void TearDown() override {
        for (const auto& name : used) {
            platform::log::Capture quiet;
            Bus::UnRegister(name);
        }
    }

    void Register(std::string_view name, Bus::Listener listener) {
        // Kept as a string of its own, since the view may not outlast the call.
        used.emplace_back(name);
        Bus::Register(name, std::move(listener));
    }

    std::vector<std::string> used;
    std::vector<std::string> heard;
};

TEST_F(BroadcastReceiverTest, TheFirstListenerStaysAndASecondIsLogged) {
    Register(Bus::ACTION_UPDATE_CASH, [&](const std::any& cash) {
        // any_cast needs the exact type that was sent; an int payload here would throw
        // std::bad_any_cast.
        heard.push_back("first " + std::to_string(std::any_cast<std::int64_t>(cash)));
    });
    // Capturing starts after the first registration, so the one expected line belongs to the
    // second.
    platform::log::Capture log;
    Register(Bus::ACTION_UPDATE_CASH, [&](const std::any&) { heard.push_back("second"); });

    // Nine billion does not fit in 32 bits, so a narrowed amount would show in the text.
    Bus::Broadcast(Bus::ACTION_UPDATE_CASH, std::int64_t{9'000'000'000});

    EXPECT_EQ(heard, std::vector<std::string>{"first 9000000000"});
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Can't register broadcast."});
}

TEST_F(BroadcastReceiverTest, UnRegisterOfANameWithoutListenerIsLoggedAndChangesNothing) {
    Register(Bus::ACTION_UPDATE_AVATAR, [&](const std::any&) { heard.push_back("avatar"); });
    platform::log::Capture log;
    // Removing an unknown name must leave the avatar listener in place, which the broadcast after
    // it proves.
    Bus::UnRegister(Bus::ACTION_UPDATE_FULLNAME);
    Bus::Broadcast(Bus::ACTION_UPDATE_AVATAR, std::string("3"));

    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Broadcast not exist."});
    EXPECT_EQ(heard, std::vector<std::string>{"avatar"});
}

TEST_F(BroadcastReceiverTest, FiringANameWithoutListenerDoesNothing) {
    platform::log::Capture log;
    Bus::Broadcast(Bus::ACTION_UPDATE_CASH_SLOT, std::int64_t{1});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BroadcastReceiverTest, NamesOutsideTheTwelveWorkAndMatchExactly) {
    Register("MY_OWN_ACTION",
             [&](const std::any& payload) { heard.push_back(payload.has_value() ? "value" : "none"); });
    // Without a second argument the listener gets an empty std::any. The next two calls differ in
    // case or by a trailing space and reach nobody.
    Bus::Broadcast("MY_OWN_ACTION");
    Bus::Broadcast("my_own_action");
    Bus::Broadcast("MY_OWN_ACTION ");
    EXPECT_EQ(heard, std::vector<std::string>{"none"});
}

TEST_F(BroadcastReceiverTest, AListenerMayRemoveItselfWhileItRunsAndAnotherMayTakeTheName) {
    Register(Bus::ACTION_ON_CHAT_TX, [&](const std::any& line) {
        // The listener takes itself off the bus and then goes on using its captures and its
        // argument, so Broadcast has to keep the running function alive until it returns.
        Bus::UnRegister(Bus::ACTION_ON_CHAT_TX);
        // Registered on the bus directly, because the name is already in used. The replacement
        // hears the second broadcast, not the one in progress.
        Bus::Register(Bus::ACTION_ON_CHAT_TX, [&](const std::any&) { heard.push_back("replacement"); });
        heard.push_back(std::any_cast<std::string>(line));
    });
    Bus::Broadcast(Bus::ACTION_ON_CHAT_TX, std::string("xin chào"));
    Bus::Broadcast(Bus::ACTION_ON_CHAT_TX, std::string("again"));
    EXPECT_EQ(heard, (std::vector<std::string>{"xin chào", "replacement"}));
}

TEST_F(BroadcastReceiverTest, WhatAListenerThrowsReachesTheSender) {
    Register(Bus::ACTION_UPDATE_ANNOUNCES, [](const std::any&) { throw std::runtime_error("listener failed"); });
    // The exception passes through Broadcast; the bus neither swallows nor wraps it.
    EXPECT_THROW(Bus::Broadcast(Bus::ACTION_UPDATE_ANNOUNCES, std::int32_t{3}), std::runtime_error);
}

} // namespace
} // namespace shell::session
