// Addresses from outside text: the scheme and host the program decides by.
#include "platform/services/WebAddress.hpp"

#include <gtest/gtest.h>

namespace platform::services {
namespace {

TEST(WebAddressTest, TheHostIsTheAuthoritysNameWhateverTheRestOfTheAddressSays) {
    const struct {
        const char* url;
        const char* scheme;
        const char* host;
    } cases[] = {
        {"https://graph.facebook.com/123/picture", "https", "graph.facebook.com"},
        {"HTTP://Example.COM", "http", "example.com"},
        {"https://example.com:8443/a", "https", "example.com"},
        // User information before '@' is not the host.
        {"https://facebook.com@evil.example/x.png", "https", "evil.example"},
        {"https://user:pw@example.com:80/", "https", "example.com"},
        // A host named in the path, query or fragment is not the host either.
        {"http://evil.example/facebook.com/x.png", "http", "evil.example"},
        {"http://evil.example?u=https://facebook.com", "http", "evil.example"},
        {"http://evil.example#facebook.com", "http", "evil.example"},
        {"http://[::1]:8080/x", "http", "[::1]"},
        {"http://127.0.0.1:9/", "http", "127.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const ParsedWebAddress parsed = ParseWebAddress(c.url);
        ASSERT_TRUE(parsed.address.has_value()) << parsed.refusal;
        EXPECT_EQ(parsed.address->scheme, c.scheme);
        EXPECT_EQ(parsed.address->host, c.host);
        EXPECT_EQ(parsed.refusal, "");
    }
}

TEST(WebAddressTest, AnAddressThatIsNotWellFormedHasNoHost) {
    for (const char* url :
         {"", "facebook.com", "ftp://facebook.com/", "file:///facebook", "https://", "https://a b/"}) {
        SCOPED_TRACE(url);
        const ParsedWebAddress parsed = ParseWebAddress(url);
        EXPECT_FALSE(parsed.address.has_value());
        EXPECT_NE(parsed.refusal, "");
    }
}

} // namespace
} // namespace platform::services
