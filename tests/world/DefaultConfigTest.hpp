#pragma once

#include "world/Config.hpp"

#include <gtest/gtest.h>

namespace RozIz::Libs {

// The configuration is process-wide: every test that changes it starts from and leaves
// the built-in defaults.
class DefaultConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Config::LoadDefaults(); }
    void TearDown() override { Config::LoadDefaults(); }
};

} // namespace RozIz::Libs
