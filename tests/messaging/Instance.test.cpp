// The lookup of a live upward service: it can say no, and a destroyed object is never reached.
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/SoundManager.hpp"
#include "tests/kit/RecordingSoundManager.hpp"

#include <gtest/gtest.h>

namespace messaging::upward {
namespace {

using testkit::CallLog;
using testkit::RecordingSoundManager;

TEST(InstanceTest, AbsentUntilRegisteredAndAgainOnceTheObjectIsDestroyed) {
    CallLog log;
    // The registration belongs to the type, not to a test, so this holds only if no earlier test
    // left a live object behind.
    EXPECT_EQ(Instance<SoundManager>::Get(), nullptr);
    auto sound = std::make_shared<RecordingSoundManager>(log);
    ASSERT_TRUE(Instance<SoundManager>::Register(sound));
    // The pointer from Get is a temporary that ends with this statement, so it does not keep the
    // object alive past the reset below.
    Instance<SoundManager>::Get()->Gun();
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"sound.Gun()"});

    // This drops the last owner. Had Register kept a share of its own, the object would live on
    // and the lookup below would still find it.
    sound.reset(); // the table scene is gone
    EXPECT_EQ(Instance<SoundManager>::Get(), nullptr);
}

TEST(InstanceTest, TheFirstLiveObjectKeepsThePlaceAndALaterCopyIsToldToGo) {
    CallLog log;
    auto first = std::make_shared<RecordingSoundManager>(log);
    auto later = std::make_shared<RecordingSoundManager>(log);
    ASSERT_TRUE(Instance<SoundManager>::Register(first));
    EXPECT_TRUE(Instance<SoundManager>::Register(first)) << "registering again is harmless";
    EXPECT_FALSE(Instance<SoundManager>::Register(later));
    // Unregister compares the pointer with the current holder, and later was refused the place, so
    // this call changes nothing.
    Instance<SoundManager>::Unregister(later.get());
    EXPECT_EQ(Instance<SoundManager>::Get(), first) << "only the holder gives the place up";

    Instance<SoundManager>::Unregister(first.get());
    EXPECT_EQ(Instance<SoundManager>::Get(), nullptr);
    EXPECT_TRUE(Instance<SoundManager>::Register(later));
    // The former holder dies after the place has passed on; its end must not empty a place that
    // now belongs to later.
    first.reset();
    EXPECT_EQ(Instance<SoundManager>::Get(), later);
    later.reset();
}

TEST(InstanceTest, TheCallerKeepsTheObjectAliveWhileItUsesIt) {
    CallLog log;
    auto sound = std::make_shared<RecordingSoundManager>(log);
    ASSERT_TRUE(Instance<SoundManager>::Register(sound));
    const auto inUse = Instance<SoundManager>::Get();
    sound.reset();
    inUse->PlayerLeft(); // still valid: destroyed only after the caller lets go
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"sound.PlayerLeft()"});
}

} // namespace
} // namespace messaging::upward
