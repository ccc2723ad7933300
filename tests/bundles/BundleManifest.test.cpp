/*
 * Checks the text forms that describe bundles: digests, entry checks, addresses, names and the
 * manifest itself. The manifest tests build JSON by hand, pass it to BundleManifest::Parse and
 * inspect the variant it returns, which holds either a manifest or an error text. One() wraps the
 * fields of a single entry into a whole manifest, and ErrorOf() turns the variant into a string
 * that is empty on success. The refusal test depends on that pairing, since a case counts as
 * refused when its error text is not empty.
 */
#include "shell/bundles/BundleManifest.hpp"

#include "shell/bundles/BundleAddress.hpp"
#include "shell/bundles/BundleName.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace shell::bundles {
namespace {

// A well-formed digest: 64 lower-case hex digits. Cases that need some valid digest use it, so
// that the field they alter is the only reason for a refusal.
const std::string Hex = "c39d2be784cb038e2a972978739dd0c74cc50ab21e50fdc27f718b155ecd4db2";

// Takes what goes between the braces of one entry. One("\"size\": 10") gives {"format": 1,
// "bundles": [{"size": 10}]}, so a case can leave out or misspell any field.
[[nodiscard]] std::string One(const std::string& fields) { return R"({"format": 1, "bundles": [{)" + fields + "}]}"; }

// An empty result stands for success, so Parse has to give a non-empty text with each refusal for
// these tests to see it.
[[nodiscard]] std::string ErrorOf(const std::variant<BundleManifest, std::string>& parsed) {
    const auto* error = std::get_if<std::string>(&parsed);
    return error != nullptr ? *error : "";
}

TEST(Sha256Test, KnownDigestAndItsOneSpelling) {
    // The FIPS 180-2 example.
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ParseSha256Hex(ToHex(Sha256("abc"))), Sha256("abc"));
    // Each text breaks one rule: no digits, 63 digits, 65 digits, a letter outside hex, and upper
    // case. Refusing upper case leaves every digest exactly one accepted spelling.
    for (const std::string& bad :
         std::vector<std::string>{"", Hex.substr(1), Hex + "0", std::string(64, 'g'),
                                  "C39D2BE784CB038E2A972978739DD0C74CC50AB21E50FDC27F718B155ECD4DB2"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ParseSha256Hex(bad), std::nullopt);
    }
}

TEST(BundleEntryTest, MismatchComparesSizeThenHash) {
    // The size is the byte count of "abc". "abd" has the same length, so only its hash can tell it
    // apart, while "abcd" and "" already differ in size.
    const BundleEntry entry{.name = "scene_lobby", .size = 3, .sha256 = Sha256("abc")};
    EXPECT_EQ(entry.Mismatch("abc"), std::nullopt);
    EXPECT_NE(entry.Mismatch("abd"), std::nullopt) << "same size, other bytes";
    EXPECT_NE(entry.Mismatch("abcd"), std::nullopt);
    EXPECT_NE(entry.Mismatch(""), std::nullopt);
}

TEST(BundleAddressTest, BasePlatformFolderAndName) {
    // The address is the base, the platform folder "android" and the bundle name, joined by
    // slashes.
    EXPECT_EQ(BundleAddress("http://127.0.0.1:8890", "scene_lobby"), "http://127.0.0.1:8890/android/scene_lobby");
    // The manifest is fetched like a bundle and its name equals the platform folder's, which is
    // why "android" appears twice.
    EXPECT_EQ(BundleAddress("http://host/b", ManifestBundleName), "http://host/b/android/android");
    EXPECT_EQ(BundleAddress("", "scene_roziz"), "/android/scene_roziz") << "an empty base is used as given";
}

TEST(BundleNameTest, NamesThatAreFileNamesEverywhere) {
    for (const char* good : {"scene_lobby", "scene_slot2", "a", "v1.2-beta"}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(IsBundleName(good));
    }
    // Covers the empty name, the dot names, a leading dot, upper case, both path separators, a
    // space, a percent escape and a letter outside ASCII.
    for (const char* bad : {"", ".", "..", ".hidden", "Scene", "a/b", "a\\b", "a b", "sc%65ne", "tên"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(IsBundleName(bad));
    }
    // The limit is inclusive: a name of exactly MaxBundleNameBytes passes and one byte more fails.
    EXPECT_TRUE(IsBundleName(std::string(MaxBundleNameBytes, 'a')));
    EXPECT_FALSE(IsBundleName(std::string(MaxBundleNameBytes + 1, 'a')));
}

TEST(BundleManifestTest, ReadsEveryBundleAndFindsThemByName) {
    // The unknown keys "note" and "extra" must not cause a refusal. The entries stand in reverse
    // name order so that the sorting is visible below.
    const std::string text = R"({"format": 1, "note": "ignored", "bundles": [
        {"name": "scene_roziz", "size": 1024, "sha256": ")" +
                             Hex + R"(", "extra": [1, 2]},
        {"name": "scene_lobby", "size": 33554432, "sha256": ")" +
                             ToHex(Sha256("abc")) + R"("}]})";
    const auto parsed = BundleManifest::Parse(text);
    // Has to stop the test on failure, because std::get on the next line throws when the variant
    // holds an error.
    ASSERT_EQ(ErrorOf(parsed), "");
    const auto& manifest = std::get<BundleManifest>(parsed);
    ASSERT_EQ(manifest.Entries().size(), 2u);
    EXPECT_EQ(manifest.Entries()[0].name, "scene_lobby") << "kept sorted";
    const BundleEntry* roziz = manifest.Find("scene_roziz");
    ASSERT_NE(roziz, nullptr);
    EXPECT_EQ(roziz->size, 1024u);
    EXPECT_EQ(ToHex(roziz->sha256), Hex);
    // 33554432 bytes is exactly MaxBundleBytes, so the cap itself is still accepted. The refusal
    // test covers one byte more.
    EXPECT_EQ(manifest.Find("scene_lobby")->size, BundleManifest::MaxBundleBytes);
    // "scene_slot" is not in the list, and neither is the manifest's own name. Find answers both
    // with a null pointer, which callers must check.
    EXPECT_EQ(manifest.Find("scene_slot"), nullptr);
    EXPECT_EQ(manifest.Find(ManifestBundleName), nullptr);
}

TEST(BundleManifestTest, DigestOfDigitsOnlyStaysText) {
    // The node library types unquoted-looking text by its content: a digest of digits alone
    // must still read as its 64 digits.
    const std::string digits(64, '7');
    const auto parsed = BundleManifest::Parse(One(R"("name": "scene_lobby", "size": 1, "sha256": ")" + digits + "\""));
    ASSERT_EQ(ErrorOf(parsed), "");
    EXPECT_EQ(ToHex(std::get<BundleManifest>(parsed).Find("scene_lobby")->sha256), digits);
}

TEST(BundleManifestTest, TextRoundTripsAndIsStable) {
    // Given out of name order. Parsed entries are sorted, so the comparison below holds only if
    // this constructor sorts as well.
    const BundleManifest manifest({{.name = "scene_roziz", .size = 1024, .sha256 = Sha256("r")},
                                   {.name = "scene_lobby", .size = 3072, .sha256 = Sha256("l")}});
    const auto parsed = BundleManifest::Parse(manifest.ToText());
    ASSERT_EQ(ErrorOf(parsed), "");
    EXPECT_EQ(std::get<BundleManifest>(parsed).Entries(), manifest.Entries());
    // Writing the parsed copy must give the same bytes again, so the text depends on the entries
    // and not on the order they were given in.
    EXPECT_EQ(std::get<BundleManifest>(parsed).ToText(), manifest.ToText());
    EXPECT_EQ(ErrorOf(BundleManifest::Parse(BundleManifest().ToText())), "") << "no bundles at all";
}

TEST(BundleManifestTest, RefusesHostileManifestsWhole) {
    // The fields of an acceptable entry. The cut, array, too long and repeated cases start from
    // it, so their fault lies in the surrounding text.
    const std::string good = R"("name": "scene_lobby", "size": 10, "sha256": ")" + Hex + "\"";
    std::string many = R"({"format": 1, "bundles": [)";
    // The <= makes MaxBundles + 1 entries, one past the limit. Numbering the names b0, b1 and so
    // on keeps them distinct, so the rule against repeated names cannot be what refuses this text.
    for (std::size_t i = 0; i <= BundleManifest::MaxBundles; ++i) {
        many += (i == 0 ? "" : ",") + std::string(R"({"name": "b)") + std::to_string(i) +
                R"(", "size": 1, "sha256": ")" + Hex + "\"}";
    }
    many += "]}";
    struct Case {
        const char* why;
        std::string text;
    };
    // Grouped from the outside in: text that is not a manifest, then the format and list, then
    // name, size and digest. The size cases sit on both sides of the valid range: 0 and -5 are too
    // small, and 33554433 is one byte over the cap. The last two cases repeat a valid entry and
    // nest 10000 arrays.
    const Case cases[] = {
        {"empty", ""},
        {"not JSON", "<html>404</html>"},
        {"cut", One(good).substr(0, 40)},
        {"array", "[" + One(good) + "]"},
        {"scalar", "42"},
        {"no format", R"({"bundles": []})"},
        {"other format", R"({"format": 2, "bundles": []})"},
        {"format as text", R"({"format": "one", "bundles": []})"},
        {"no list", R"({"format": 1})"},
        {"list is an object", R"({"format": 1, "bundles": {"name": "scene_lobby"}})"},
        {"entry not an object", R"({"format": 1, "bundles": ["scene_lobby"]})"},
        {"too many bundles", many},
        {"too long", One(good) + std::string(BundleManifest::MaxTextBytes, ' ')},
        {"no name", One(R"("size": 10, "sha256": ")" + Hex + "\"")},
        {"name escapes", One(R"("name": "../etc", "size": 10, "sha256": ")" + Hex + "\"")},
        {"name absolute", One(R"("name": "/scene", "size": 10, "sha256": ")" + Hex + "\"")},
        {"name upper case", One(R"("name": "Scene", "size": 10, "sha256": ")" + Hex + "\"")},
        {"name is an object", One(R"("name": {"a": 1}, "size": 10, "sha256": ")" + Hex + "\"")},
        {"name null", One(R"("name": null, "size": 10, "sha256": ")" + Hex + "\"")},
        {"manifest's own name", One(R"("name": "android", "size": 10, "sha256": ")" + Hex + "\"")},
        {"name too long", One(R"("name": ")" + std::string(65, 'a') + R"(", "size": 10, "sha256": ")" + Hex + "\"")},
        {"no size", One(R"("name": "scene_lobby", "sha256": ")" + Hex + "\"")},
        {"size zero", One(R"("name": "scene_lobby", "size": 0, "sha256": ")" + Hex + "\"")},
        {"size negative", One(R"("name": "scene_lobby", "size": -5, "sha256": ")" + Hex + "\"")},
        {"size fraction", One(R"("name": "scene_lobby", "size": 10.5, "sha256": ")" + Hex + "\"")},
        {"size huge", One(R"("name": "scene_lobby", "size": 1e30, "sha256": ")" + Hex + "\"")},
        {"size past the cap", One(R"("name": "scene_lobby", "size": 33554433, "sha256": ")" + Hex + "\"")},
        {"size past int64", One(R"("name": "scene_lobby", "size": 99999999999999999999, "sha256": ")" + Hex + "\"")},
        {"size as words", One(R"("name": "scene_lobby", "size": "ten", "sha256": ")" + Hex + "\"")},
        {"no sha256", One(R"("name": "scene_lobby", "size": 10)")},
        {"sha256 short", One(R"("name": "scene_lobby", "size": 10, "sha256": "abc")")},
        {"sha256 not hex", One(R"("name": "scene_lobby", "size": 10, "sha256": ")" + std::string(64, 'z') + "\"")},
        {"sha256 a number", One(R"("name": "scene_lobby", "size": 10, "sha256": 12)")},
        {"twice", R"({"format": 1, "bundles": [{)" + good + "}, {" + good + "}]}"},
        {"deep", std::string(10000, '[') + std::string(10000, ']')},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, since all cases share the one expectation below.
        SCOPED_TRACE(c.why);
        EXPECT_NE(ErrorOf(BundleManifest::Parse(c.text)), "");
    }
}

} // namespace
} // namespace shell::bundles
