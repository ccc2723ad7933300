// bundle-packer: packs the assets folder into the scene bundles and their manifest, as the
// build does (assets/bundles.json says which files go where). Exits 0 when every bundle was
// written, 1 when packing failed, 2 on a bad command line.
#include "app/bundle_packer/BundlePacker.hpp"
#include "app/bundle_packer/BundleTable.hpp"
#include "app/common/CommandLine.hpp"
#include "platform/engine/Files.hpp"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// An empty string means the option was not given; main relies on this to find missing ones.
struct Settings {
    std::string assets;
    std::string table;
    std::string out;
};

using ValueOption = app::commandline::ValueOption<Settings>;

// An empty value, as in --out "", returns false, which the parser reports as a bad value for that
// option.
[[nodiscard]] bool SetPath(std::string_view value, std::string& path) {
    path = std::string(value);
    return !value.empty();
}

const ValueOption Options[] = {
    {"--assets", "DIR", "the assets folder",
     [](std::string_view value, Settings& settings) { return SetPath(value, settings.assets); }},
    {"--table", "FILE", "which files go into which bundle (bundles.json)",
     [](std::string_view value, Settings& settings) { return SetPath(value, settings.table); }},
    {"--out", "DIR", "where the android/ folder of bundles is written",
     [](std::string_view value, Settings& settings) { return SetPath(value, settings.out); }},
};

// The largest table ReadWhole is asked to accept, 65536 bytes.
constexpr std::size_t MaxTableBytes = 64 * 1024;

[[nodiscard]] std::string Usage() {
    return app::commandline::Usage<Settings>(
        "usage: bundle-packer --assets DIR --table FILE --out DIR\n"
        "Packs the assets into scene bundles and writes them with their manifest.\n",
        Options);
}

} // namespace

// Runs the steps in order: parse the arguments, read the table file, parse it, pack. Each step
// returns a result or an error text, and the first error is printed and ends the run. Mistakes in
// the arguments also print the usage and exit 2; later failures exit 1 without it.
int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    Settings settings;
    const auto parsed = app::commandline::Parse<Settings>(args, Options, settings);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "bundle-packer: " << *error << '\n' << Usage();
        return 2;
    }
    // Tested before the required options, so --help alone prints to stdout and exits 0. A wrong
    // option beside it has already been reported above.
    if (std::get<app::commandline::Parsed>(parsed).help) {
        std::cout << Usage();
        return 0;
    }
    if (settings.assets.empty() || settings.table.empty() || settings.out.empty()) {
        std::cerr << "bundle-packer: --assets, --table and --out are needed\n" << Usage();
        return 2;
    }
    const auto text = platform::engine::files::ReadWhole(settings.table, MaxTableBytes);
    if (!text.bytes) {
        std::cerr << "bundle-packer: " << settings.table << ": " << text.error << '\n';
        return 1;
    }
    const auto table = bundlepacker::BundleTable::Parse(*text.bytes);
    if (const auto* error = std::get_if<std::string>(&table)) {
        std::cerr << "bundle-packer: " << settings.table << ": " << *error << '\n';
        return 1;
    }
    const auto packed =
        bundlepacker::PackBundles(settings.assets, std::get<bundlepacker::BundleTable>(table), settings.out);
    if (const auto* error = std::get_if<std::string>(&packed)) {
        std::cerr << "bundle-packer: " << *error << '\n';
        return 1;
    }
    const auto& result = std::get<bundlepacker::PackResult>(packed);
    // Warnings go to stderr and leave the exit code at 0, so a table may name assets that do not
    // exist yet.
    for (const std::string& warning : result.warnings) {
        std::cerr << "bundle-packer: warning: " << warning << '\n';
    }
    std::cout << "bundle-packer: " << result.manifest.Entries().size() << " bundles in " << settings.out << '\n';
    return 0;
}
