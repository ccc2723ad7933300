/*
 * Reads the JSON table of bundles and checks it completely before anything is packed. Parse
 * returns at the first bad key or value with text that names it, so a caller gets either a full
 * table or none. Whether the paths exist is not looked at here; PackBundles finds that out.
 */
#include "app/bundle_packer/BundleTable.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "shell/bundles/ArchivePath.hpp"
#include "shell/bundles/BundleAddress.hpp"
#include "shell/bundles/BundleName.hpp"

#include <algorithm>

namespace bundlepacker {

std::variant<BundleTable, std::string> BundleTable::Parse(std::string_view text) {
    Kestrum::NodeRef root;
    try {
        root = Kestrum::JSON::Parse(text);
    } catch (const Kestrum::JSONError& error) {
        return std::string("not JSON: ") + error.what();
    }
    const auto object = root.As<Kestrum::JSONObject>();
    if (object == nullptr) {
        return std::string("not a JSON object");
    }
    BundleTable table;
    for (const auto& [name, value] : object->Dict()) {
        // The name becomes a file name in the output folder, where the manifest has its own; a
        // bundle of that name would be overwritten by it.
        if (!shell::bundles::IsBundleName(name) || name == shell::bundles::ManifestBundleName) {
            return "not a bundle name: " + name;
        }
        const auto list = value.As<Kestrum::JSONArray>();
        if (list == nullptr) {
            return name + ": not a list";
        }
        Bundle bundle{.name = name, .sources = {}};
        for (const auto& source : list->Childs()) {
            const auto path = source.As<Kestrum::JSONData>();
            if (path == nullptr || !shell::bundles::IsArchivePath(path->Value())) {
                return name + ": not a path below the assets folder: " + source.ToString();
            }
            bundle.sources.push_back(path->Value());
        }
        table.bundles.push_back(std::move(bundle));
    }
    // PackBundles keeps this order for its warnings and manifest entries.
    std::ranges::sort(table.bundles, {}, &Bundle::name);
    return table;
}

} // namespace bundlepacker
