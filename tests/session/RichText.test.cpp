#include "shell/session/RichText.hpp"

#include <gtest/gtest.h>

namespace RozIz::client {
namespace {

TEST(RichTextTest, EscapeWritesTheThreeMarkupCharactersAsEntitiesAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Bob", "Bob"},
        {"Người chơi 9", "Người chơi 9"},
        {"<color=red>x</color>", "&lt;color=red&gt;x&lt;/color&gt;"},
        {"a < b > c", "a &lt; b &gt; c"},
        // An entity typed by a peer stays the text it was: the ampersand is escaped too.
        {"&lt;", "&amp;lt;"},
        {"<<>>&&", "&lt;&lt;&gt;&gt;&amp;&amp;"},
        {"=#\"'/;", "=#\"'/;"},
    };
    for (const auto& [text, escaped] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RichText::Escape(text), escaped);
    }
}

} // namespace
} // namespace RozIz::client
