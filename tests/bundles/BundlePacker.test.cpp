/*
 * Packs small asset trees into bundles and reads the results back through the client's own
 * BundleManifest and BundleArchive. The fixture writes the assets into a temporary folder, and
 * each test packs them with a BundleTable that maps bundle names to asset paths. Output lands
 * under an android folder that holds one archive per bundle and the manifest, itself named
 * android. The tests cover contents, repeatable bytes, missing paths and refused file types, and
 * the last one packs the project's real assets.
 */
#include "app/bundle_packer/BundlePacker.hpp"

#include "app/bundle_packer/BundleTable.hpp"
#include "shell/bundles/BundleArchive.hpp"
#include "tests/kit/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>

namespace bundlepacker {
namespace {

namespace fs = std::filesystem;
using shell::bundles::BundleArchive;
using shell::bundles::BundleManifest;

// Returns a value, so it cannot use the fatal gtest assertions, which need a void function. A
// parse error is recorded as a failure and the test goes on with an empty table.
[[nodiscard]] BundleTable TableOf(std::string_view text) {
    auto parsed = BundleTable::Parse(text);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<BundleTable>(parsed);
}

// Pack() hands back the raw variant for tests that expect an error, and Packed() unwraps it for
// tests that expect success.
class BundlePackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.Write("assets/language/language.csv", "key,vi\nok,Đồng ý\n");
        folder_.Write("assets/sprites/ui/button.svg", "<svg>button</svg>");
        folder_.Write("assets/sprites/ui/icons/coin.svg", "<svg>coin</svg>");
        folder_.Write("assets/sprites/fish/fish1.svg", "<svg>fish</svg>");
        // The name has a space and letters outside ASCII, so it also checks that such paths
        // survive packing and reading.
        folder_.Write("assets/sprites/fish/cá vàng.svg", "<svg>goldfish</svg>");
        folder_.Write("assets/scenes/Lobby.json", R"({"name": "Lobby"})");
    }

    [[nodiscard]] std::variant<PackResult, std::string> Pack(const BundleTable& table, const fs::path& out) const {
        // Table paths are resolved below the assets folder, while out may be any folder.
        return PackBundles(folder_.Path() / "assets", table, out);
    }
    // Packs, failing the test when packing fails.
    PackResult Packed(const BundleTable& table, const fs::path& out) const {
        auto result = Pack(table, out);
        if (const auto* error = std::get_if<std::string>(&result)) {
            // A recorded failure does not stop the test, so the caller continues with an empty
            // result.
            ADD_FAILURE() << *error;
            return {};
        }
        return std::get<PackResult>(std::move(result));
    }

    testkit::TemporaryFolder folder_;
    // Mixes folders with a single file, and lists both bundles and paths out of order, so the
    // sorted results below cannot come from the table's own order.
    const BundleTable table_ = TableOf(R"({
        "scene_roziz": ["sprites/fish"],
        "scene_lobby": ["language", "sprites/ui", "scenes/Lobby.json"]
    })");
};

TEST_F(BundlePackerTest, EachBundleHoldsItsFilesSortedAndTheManifestDescribesThem) {
    const fs::path out = folder_.Path() / "out";
    const PackResult result = Packed(table_, out);
    EXPECT_TRUE(result.warnings.empty());

    const auto manifest = BundleManifest::Parse(folder_.Read("out/android/android"));
    ASSERT_TRUE(std::holds_alternative<BundleManifest>(manifest));
    // The manifest read back from disk must equal the one returned in memory. The later checks can
    // then use either.
    EXPECT_EQ(std::get<BundleManifest>(manifest).Entries(), result.manifest.Entries());
    // Stops here on a wrong count, because Find below is dereferenced without a null check.
    ASSERT_EQ(result.manifest.Entries().size(), 2u);

    const std::string lobbyBytes = folder_.Read("out/android/scene_lobby");
    EXPECT_EQ(result.manifest.Find("scene_lobby")->Mismatch(lobbyBytes), std::nullopt);
    // Tar data is made of 512-byte blocks, so a complete archive is a whole number of them.
    EXPECT_EQ(lobbyBytes.size() % 512, 0u);
    const auto lobby = BundleArchive::Read(lobbyBytes);
    ASSERT_TRUE(std::holds_alternative<BundleArchive>(lobby));
    std::vector<std::string> paths;
    for (const auto& file : std::get<BundleArchive>(lobby).Files()) {
        paths.push_back(file.path);
    }
    // Sorted by full path across the whole bundle, not per table path: the table names sprites/ui
    // before scenes/Lobby.json, yet scenes comes first. The nested icons folder shows that folders
    // are packed with everything below them.
    EXPECT_EQ(paths, (std::vector<std::string>{"language/language.csv", "scenes/Lobby.json", "sprites/ui/button.svg",
                                               "sprites/ui/icons/coin.svg"}));
    EXPECT_EQ(*std::get<BundleArchive>(lobby).Find("language/language.csv"), "key,vi\nok,Đồng ý\n");

    const auto roziz = BundleArchive::Read(folder_.Read("out/android/scene_roziz"));
    ASSERT_TRUE(std::holds_alternative<BundleArchive>(roziz));
    ASSERT_EQ(std::get<BundleArchive>(roziz).Files().size(), 2u);
    // Sorts ahead of fish1.svg because "c" comes before "f".
    EXPECT_EQ(std::get<BundleArchive>(roziz).Files()[0].path, "sprites/fish/cá vàng.svg");
}

TEST_F(BundlePackerTest, SameAssetsGiveTheSameBytesWhateverTheirTimesAndModes) {
    Packed(table_, folder_.Path() / "first");

    // Another checkout: newer times, other modes, the same contents.
    const auto later = fs::file_time_type::clock::now() + std::chrono::hours(5);
    // Changes times on files and folders alike. Modes change only on files, since a folder without
    // its execute bit could no longer be entered.
    for (const auto& entry : fs::recursive_directory_iterator(folder_.Path() / "assets")) {
        fs::last_write_time(entry.path(), later);
        if (entry.is_regular_file()) {
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
        }
    }
    Packed(table_, folder_.Path() / "second");

    for (const char* file : {"android/android", "android/scene_lobby", "android/scene_roziz"}) {
        SCOPED_TRACE(file);
        const std::string first = folder_.Read(fs::path("first") / file);
        // Two empty texts would compare equal, so the equality below proves something only once
        // the first is known to hold bytes.
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, folder_.Read(fs::path("second") / file));
    }
}

// Clients can keep a bundle whose entry is unchanged, so an edit to a fish sprite must leave
// scene_lobby's size and digest alone.
TEST_F(BundlePackerTest, AChangedFileChangesOnlyItsBundle) {
    const auto before = Packed(table_, folder_.Path() / "out").manifest;
    folder_.Write("assets/sprites/fish/fish1.svg", "<svg>another fish</svg>");
    // Packs over the first output. The earlier manifest is held in memory, so overwriting the
    // files does not affect the comparison.
    const auto after = Packed(table_, folder_.Path() / "out").manifest;
    EXPECT_EQ(*before.Find("scene_lobby"), *after.Find("scene_lobby"));
    EXPECT_NE(before.Find("scene_roziz")->sha256, after.Find("scene_roziz")->sha256);
}

TEST_F(BundlePackerTest, AMissingTablePathIsAWarningAndAddsNothing) {
    const auto result =
        Packed(TableOf(R"({"scene_lobby": ["language", "scenes/Missing.json"]})"), folder_.Path() / "out");
    ASSERT_EQ(result.warnings.size(), 1u);
    // The warning must name the missing path, so that whoever packs can find the wrong line in the
    // table.
    EXPECT_NE(result.warnings[0].find("scenes/Missing.json"), std::string::npos);
    const auto lobby = BundleArchive::Read(folder_.Read("out/android/scene_lobby"));
    // The bundle is still written with what was found, here only language/language.csv.
    EXPECT_EQ(std::get<BundleArchive>(lobby).Files().size(), 1u);
}

TEST_F(BundlePackerTest, RefusesLinksAndSpecialFilesBelowATablePath) {
    // Each unwanted item is removed before the next is made, so every refusal has a single cause.
    fs::create_symlink("/etc/passwd", folder_.Path() / "assets/sprites/ui/evil.svg");
    EXPECT_TRUE(std::holds_alternative<std::string>(Pack(table_, folder_.Path() / "out")));
    fs::remove(folder_.Path() / "assets/sprites/ui/evil.svg");

    // This link points inside the assets folder, so the refusal applies to links as such and not
    // only to those that lead outside.
    fs::create_directory_symlink(folder_.Path() / "assets/language", folder_.Path() / "assets/sprites/ui/more");
    EXPECT_TRUE(std::holds_alternative<std::string>(Pack(table_, folder_.Path() / "out")));
    fs::remove(folder_.Path() / "assets/sprites/ui/more");

    // Opening a pipe for reading normally blocks until a writer appears, so the packer has to
    // judge the file type before it opens the file. No clean-up is needed here, as this is the
    // last step.
    ASSERT_EQ(::mkfifo((folder_.Path() / "assets/sprites/fish/pipe").c_str(), 0600), 0);
    EXPECT_TRUE(std::holds_alternative<std::string>(Pack(table_, folder_.Path() / "out")));
}

TEST(BundleTableTest, RefusesWhatTheClientWouldRefuse) {
    // The first group breaks the root type or the bundle name, including the name reserved for the
    // manifest. The second breaks the path list: a bare string, a path that climbs out, an
    // absolute path and a nested list.
    for (const char* bad : {R"([])", R"({"Scene": ["a"]})", R"({"android": ["a"]})", R"({"../x": ["a"]})",
                            R"({"scene_lobby": "language"})", R"({"scene_lobby": ["../secrets"]})",
                            R"({"scene_lobby": ["/etc"]})", R"({"scene_lobby": [["language"]]})", "not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(std::holds_alternative<std::string>(BundleTable::Parse(bad)));
    }
}

TEST(ShippedBundlesTest, TheShippedAssetsPackIntoBundlesTheClientOpens) {
    const auto text = [] {
        // ROZIZ_ASSETS_DIR must be a string literal set by the build, because it is joined to the
        // file name at compile time.
        std::ifstream in(ROZIZ_ASSETS_DIR "/bundles.json");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }();
    const auto table = BundleTable::Parse(text);
    // The streamed std::get runs only when the assertion fails, and the variant then holds the
    // error text. The same holds for warnings.front() further down.
    ASSERT_TRUE(std::holds_alternative<BundleTable>(table)) << std::get<std::string>(table);
    testkit::TemporaryFolder out;
    const auto packed = PackBundles(ROZIZ_ASSETS_DIR, std::get<BundleTable>(table), out.Path());
    ASSERT_TRUE(std::holds_alternative<PackResult>(packed)) << std::get<std::string>(packed);
    const auto& result = std::get<PackResult>(packed);
    EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();

    const auto manifest = BundleManifest::Parse(out.Read("android/android"));
    ASSERT_TRUE(std::holds_alternative<BundleManifest>(manifest)) << std::get<std::string>(manifest);
    std::vector<std::string> names;
    for (const auto& entry : std::get<BundleManifest>(manifest).Entries()) {
        // Adds the bundle's name to any failure in this round of the loop.
        SCOPED_TRACE(entry.name);
        names.push_back(entry.name);
        const std::string bytes = out.Read(fs::path("android") / entry.name);
        EXPECT_EQ(entry.Mismatch(bytes), std::nullopt);
        const auto archive = BundleArchive::Read(bytes);
        ASSERT_TRUE(std::holds_alternative<BundleArchive>(archive)) << std::get<std::string>(archive);
        EXPECT_FALSE(std::get<BundleArchive>(archive).Files().empty());
    }
    // The exact list of shipped bundles in name order. Adding or renaming a bundle in bundles.json
    // means changing this line too.
    EXPECT_EQ(names, (std::vector<std::string>{"scene_lobby", "scene_roziz"}));
}

} // namespace
} // namespace bundlepacker
