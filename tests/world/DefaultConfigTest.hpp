#pragma once

#include "messaging/json/JSON.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace RozIz::Libs {

// The configuration is process-wide: every test that changes it starts from and leaves
// the built-in defaults.
class DefaultConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Config::LoadDefaults(); }
    void TearDown() override { Config::LoadDefaults(); }
};

// Parses a configuration the test expects to read; a failure fails the test with its reason.
inline void ApplyConfig(const Kestrum::NodeRef& data) {
    if (const auto failure = Config::ParseJson(data)) {
        ADD_FAILURE() << "the configuration does not read: " << failure->Text();
    }
}
inline void ApplyConfigText(std::string_view text) { ApplyConfig(Kestrum::JSON::Parse(text)); }

} // namespace RozIz::Libs
