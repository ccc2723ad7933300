// Links: only well-formed http and https addresses, handed to xdg-open as one argument.
#include "platform/services/XdgLinkOpener.hpp"

#include "platform/engine/Files.hpp"
#include "platform/log/Log.hpp"
#include "tests/kit/TemporaryFolder.hpp"
#include "tests/services/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace platform::services {
namespace {

namespace fs = std::filesystem;

// Refusal answers nullopt for an address that may be opened and a short reason otherwise. The
// accepted rows fix what must keep working: an upper-case scheme and host, a port, user
// information, a bracketed IPv6 host, and shell characters in the query.
TEST(LinkOpenerTest, OnlyWellFormedHttpAndHttpsAddressesMayBeOpened) {
    const char* accepted[] = {
        "https://example.com",
        "http://example.com/",
        "HTTPS://Example.COM:8443/path?q=1&r=%C3%A1#top",
        "https://user@example.com/",
        "https://[::1]:8080/x",
        "http://127.0.0.1/",
        "https://a.example/p?q=$(touch+x);b='c'&d", // shell characters are plain data here
    };
    for (const char* url : accepted) {
        EXPECT_EQ(LinkOpener::Refusal(url), std::nullopt) << url;
    }
    const struct {
        std::string url;
        const char* reason;
    } refused[] = {
        {"", "not an http or https address"},
        {"file:///etc/passwd", "not an http or https address"},
        {"javascript:alert(1)", "not an http or https address"},
        {"mailto:a@example.com", "not an http or https address"},
        {"ftp://example.com/", "not an http or https address"},
        {"-https://example.com", "not an http or https address"},
        {"https:example.com", "not an http or https address"},
        {"https://", "bad host"},
        {"https:///path", "bad host"},
        {"https://-flag.example/", "bad host"},
        {"https://exa_mple.com/", "bad host"},
        {"https://example.com:99999/", "bad port"},
        {"https://example.com:/", "bad port"},
        {"https://example.com:8a/", "bad port"},
        {"https://example.com/a b", "bad character"},
        {"https://example.com/\"quoted\"", "bad character"},
        {"https://example.com/\n", "bad character"},
        {std::string("https://example.com/\0x", 22), "bad character"},
        {"https://ví-dụ.vn/", "bad character"},
        {"https://example.com/%zz", "bad percent escape"},
        {"https://example.com/%4", "bad percent escape"},
        {"https://example.com/" + std::string(2048, 'a'), "too long"},
    };
    for (const auto& c : refused) {
        // PrintToString escapes the newline and NUL rows, so a failure message stays readable.
        SCOPED_TRACE(testing::PrintToString(c.url));
        EXPECT_EQ(LinkOpener::Refusal(c.url), c.reason);
    }
}

// A stand-in xdg-open on PATH that writes its argument count and arguments to a file.
class XdgLinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path script = temporary_.Path() / "xdg-open";
        // The script prints the argument count, then each argument on its own line. It writes to a
        // ".part" name and renames it at the end, so the record appears whole and Recorded cannot
        // read a half-written one.
        ASSERT_EQ(engine::files::WriteAtomically(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" +
                                                             record_.string() + ".part\"\nmv \"" + record_.string() +
                                                             ".part\" \"" + record_.string() + "\"\n"),
                  std::nullopt);
        // The execute bit is needed, or the file could not be started as a program.
        fs::permissions(script, fs::perms::owner_all);
    }

    // The recorded lines, once the stand-in has run.
    [[nodiscard]] std::optional<std::string> Recorded() const {
        // The script runs in its own process, so its result has to be waited for. After ten
        // seconds the wait ends and the caller's comparison fails instead of the test hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(record_) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return engine::files::ReadWhole(record_, 4096).bytes;
    }

    // The order of these members matters: record_ and path_ are built from temporary_, and path_
    // is destroyed first, which puts PATH back before the folder object goes.
    testkit::TemporaryFolder temporary_;
    fs::path record_ = temporary_.Path() / "record";
    ScopedEnvironment path_{"PATH", temporary_.Path().string() + ":/usr/bin:/bin"};
};

TEST_F(XdgLinkOpenerTest, TheAddressReachesXdgOpenAsOneArgumentUntouchedByAnyShell) {
    const std::string url = "https://a.example/p?q=$(touch+pwned);b='c'&d=$(id)";
    XdgLinkOpener opener;
    ASSERT_TRUE(opener.Open(url));
    // A count of 1 shows the address was not split, and the second line must equal it byte for
    // byte, with the quotes, semicolon and dollar signs still in place.
    EXPECT_EQ(Recorded(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(XdgLinkOpenerTest, ARefusedAddressStartsNothingAndIsLogged) {
    const log::Capture capture;
    XdgLinkOpener opener;
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_TRUE(capture.Contains("open link refused: not an http or https address"));
    // Nothing signals that a program was not started, so the test allows a wrongly started script
    // a moment to leave its record.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(record_));
}

TEST_F(XdgLinkOpenerTest, AMissingOpenerIsAFailureNotACrash) {
    const log::Capture capture;
    // The constructor takes the program's name, here one that PATH does not hold, so the start
    // itself fails after the address has been accepted.
    XdgLinkOpener opener("no-such-opener-program");
    EXPECT_FALSE(opener.Open("https://example.com/"));
    EXPECT_TRUE(capture.Contains("cannot start no-such-opener-program"));
}

} // namespace
} // namespace platform::services
