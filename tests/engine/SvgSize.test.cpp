/*
 * Checks that the size of a drawing is read from its root element, and that each refusal gives a
 * reason in place of a size.
 */
#include "platform/engine/SvgSize.hpp"

#include <gtest/gtest.h>

namespace platform::engine {
namespace {

struct SizeCase {
    const char* svg;
    float width;
    float height;
};

TEST(SvgSizeTest, ReadsTheRootElementsSize) {
    // Units become pixels at 96 to the inch, so 1in and 72pt are both 96. A missing side follows
    // from the viewBox: width 200 over a 100 by 50 box gives 200 * 50 / 100 = 100. In the last
    // case a quoted ">" inside the DOCTYPE must not end it early, and the root has a prefix.
    const SizeCase cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"/>)", 64, 32},
        {R"(<svg width="64px" height='32px ' viewBox="0 0 1 1"></svg>)", 64, 32},
        {R"(<svg viewBox="-10 -10 120,80"><rect/></svg>)", 120, 80},
        {R"(<svg width="1in" height="72pt"/>)", 96, 96},
        {R"(<svg width="200" viewBox="0 0 100 50"/>)", 200, 100},
        {R"(<svg height="100" viewBox="0 0 100 50"/>)", 200, 100},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- cá vàng -->\n"
         "<!DOCTYPE svg [ <!ENTITY e \"x>\"> ]>\n<svg:svg\n  width=\"2.5\"\theight=\"1e2\">",
         2.5f, 100},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.svg);
        const SvgSizeResult result = ReadSvgSize(c.svg);
        // Has to stop the test here, because the next lines read through the optional.
        ASSERT_TRUE(result.size.has_value()) << result.error;
        EXPECT_FLOAT_EQ(result.size->x, c.width);
        EXPECT_FLOAT_EQ(result.size->y, c.height);
    }
}

TEST(SvgSizeTest, RefusesWhatHasNoAbsoluteSizeWithAReason) {
    const char* cases[] = {
        "",
        "just text",
        "<?xml version=\"1.0\"?>",
        "<!-- never closed",
        "<html width=\"10\" height=\"10\"/>",
        "<svg width=\"100%\" height=\"100%\"/>",
        "<svg width=\"10em\" height=\"10\"/>",
        "<svg/>",
        "<svg width=\"0\" height=\"10\"/>",
        "<svg width=\"-5\" height=\"10\"/>",
        "<svg width=\"nan\" height=\"10\"/>",
        "<svg width=\"100000\" height=\"10\"/>",
        "<svg viewBox=\"0 0 10\"/>",
        "<svg viewBox=\"0 0 0 0\"/>",
        "<svg width=\"10\" height=\"10",
        "<svg width=10 height=10/>",
    };
    for (const char* svg : cases) {
        SCOPED_TRACE(svg);
        const SvgSizeResult result = ReadSvgSize(svg);
        EXPECT_FALSE(result.size.has_value());
        EXPECT_FALSE(result.error.empty());
    }
}

} // namespace
} // namespace platform::engine
