/*
 * Checks the settings store: which values it takes, what it writes to disk and what it does with a
 * file it cannot use. Where saved data matters, a test fills one PlayerPrefs, calls Save and
 * builds a second one on the same path, because loading happens in the constructor. Problems are
 * reported through the log, so a capture has to exist before the constructor or setter it watches.
 * The last test leaves the saving to the engine as it quits.
 */
#include "platform/engine/PlayerPrefs.hpp"

#include "EngineTest.hpp"
#include "platform/engine/Files.hpp"
#include "platform/log/Log.hpp"

#include <fstream>

namespace platform::engine::testing {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public EngineTest {
protected:
    PlayerPrefsTest() { fs::create_directories(folder); }
    fs::path File() const { return folder / "prefs.txt"; }
    // A failed ASSERT leaves this helper but not the test that called it, and it needs a function
    // that returns void.
    void Write(std::string_view bytes) const { ASSERT_EQ(files::WriteAtomically(File(), bytes), std::nullopt); }
};

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndTypesDoNotMix) {
    // The line break and the trailing space would be lost in a format split on blanks. The records
    // carry byte lengths instead, and the accented letters take more than one byte each.
    const std::string name = "Nguyễn Văn A\nline two and spaces ";
    {
        PlayerPrefs prefs(File());
        EXPECT_TRUE(prefs.SetInt("PrevTable", -12));
        EXPECT_TRUE(prefs.SetFloat("Volume", 0.1f));
        EXPECT_TRUE(prefs.SetString("username", name));
        EXPECT_TRUE(prefs.SetString("key with spaces\n", ""));
        EXPECT_TRUE(prefs.SetInt("gone", 1));
        prefs.DeleteKey("gone");
        EXPECT_TRUE(prefs.Save());
    }
    PlayerPrefs prefs(File());
    EXPECT_EQ(prefs.GetInt("PrevTable"), -12);
    // Exact equality: 0.1f has to be written with enough digits to read back as the same float.
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(prefs.GetString("username"), name);
    EXPECT_TRUE(prefs.HasKey("key with spaces\n"));
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(prefs.GetInt("username", 7), 7);
    EXPECT_EQ(prefs.GetString("PrevTable", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("missing", 2.5f), 2.5f);
}

TEST_F(PlayerPrefsTest, ABadFileIsLoggedAndReplacedByDefaults) {
    // One bad record drops the whole file: in the repeated key case the first record for a is
    // good, yet HasKey must say no. The huge length is 2^64 - 1, which would wrap round if added
    // to an offset.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"garbage", "\x89PNG\r\n\x1a\n\x00\x01"},
        {"another header", "roziz-settings 2\ni 1 a 1\n"},
        {"truncated", "roziz-settings 1\ni 5 Sou"},
        {"length past the end", "roziz-settings 1\ns 1 a 99 short\n"},
        {"huge length", "roziz-settings 1\ns 1 a 18446744073709551615 x\n"},
        {"negative length", "roziz-settings 1\ns -1 a\n"},
        {"key too long", "roziz-settings 1\ni 300 " + std::string(300, 'k') + " 1\n"},
        {"repeated key", "roziz-settings 1\ni 1 a 1\ni 1 a 2\n"},
        {"unknown kind", "roziz-settings 1\nx 1 a 1\n"},
        {"int out of range", "roziz-settings 1\ni 1 a 99999999999\n"},
        {"not a number", "roziz-settings 1\ni 1 a one\n"},
        {"infinite float", "roziz-settings 1\nf 1 a inf\n"},
        {"missing line end", "roziz-settings 1\ni 1 a 1"},
        {"empty key", "roziz-settings 1\ni 0  1\n"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Write(bytes);
        platform::log::Capture log;
        PlayerPrefs prefs(File());
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(log.Contains("using defaults")) << name;
        EXPECT_TRUE(prefs.Save()); // the bad file is replaced
        // One line for the load and the save together, so the save itself logged nothing.
        EXPECT_TRUE(log.Lines().size() == 1);
        platform::log::Capture again;
        PlayerPrefs reread(File());
        EXPECT_TRUE(again.Lines().empty());
    }
}

TEST_F(PlayerPrefsTest, AHundredMegabyteFileIsNotRead) {
    {
        std::ofstream out(File(), std::ios::binary);
        // Seeking past the end and writing one byte gives a file of 100 MiB plus one byte without
        // writing the rest.
        out.seekp(100 * 1024 * 1024);
        out.put('x');
    }
    platform::log::Capture log;
    PlayerPrefs prefs(File());
    EXPECT_TRUE(log.Contains("too large"));
    EXPECT_TRUE(prefs.Save());
    EXPECT_LT(fs::file_size(File()), 100u);
}

TEST_F(PlayerPrefsTest, ValuesPastTheBoundsAreRefusedAndTheOldValueKept) {
    PlayerPrefs prefs(File());
    platform::log::Capture log;
    ASSERT_TRUE(prefs.SetString("name", "old"));
    EXPECT_FALSE(prefs.SetString("name", std::string(PlayerPrefs::MaxStringBytes + 1, 'x')));
    EXPECT_FALSE(prefs.SetString(std::string(PlayerPrefs::MaxKeyBytes + 1, 'k'), "v"));
    EXPECT_FALSE(prefs.SetInt("", 1));
    EXPECT_FALSE(prefs.SetFloat("name", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(prefs.GetString("name"), "old");
    // Fill the store, then one more text does not fit.
    const std::string big(PlayerPrefs::MaxStringBytes, 'x');
    int stored = 0;
    while (prefs.SetString("big" + std::to_string(stored), big)) {
        ++stored;
    }
    // One less than the quotient, because the total is shared with the name entry stored above. If
    // the total were ten times the string limit, nine big values would fit.
    EXPECT_EQ(stored, static_cast<int>(PlayerPrefs::MaxTotalBytes / PlayerPrefs::MaxStringBytes) - 1);
    EXPECT_TRUE(log.Contains("the settings are full"));
    ASSERT_TRUE(prefs.Save());
    PlayerPrefs reread(File());
    // A store filled to its limit must load again, so the size check on reading has to let such a
    // file through.
    EXPECT_EQ(reread.GetString("big0"), big);
    EXPECT_EQ(reread.GetString("name"), "old");
}

TEST_F(PlayerPrefsTest, AFailedSaveIsReportedAndTheEngineSavesWhenItQuits) {
    // A directory stands where the file should be, and the entry inside keeps it from being
    // removed as an empty one.
    fs::create_directories(folder / "blocked" / "prefs.txt" / "inside");
    platform::log::Capture log;
    PlayerPrefs blocked(folder / "blocked" / "prefs.txt");
    EXPECT_TRUE(log.Contains("not a regular file"));
    blocked.SetInt("a", 1);
    EXPECT_FALSE(blocked.Save());
    EXPECT_TRUE(log.Contains("cannot write"));
    EXPECT_EQ(blocked.GetInt("a"), 1);

    engine->prefs().SetInt("Sound", 0);
    engine->application().Quit();
    Frames(1);
    // The default 1 differs from the stored 0, so a value that never reached the disk fails here.
    EXPECT_EQ(PlayerPrefs(folder / "settings.txt").GetInt("Sound", 1), 0);
}

} // namespace
} // namespace platform::engine::testing
