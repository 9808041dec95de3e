/*
 * Compares the text files of each offered language with the English ones and reports missing,
 * empty, unknown or wrongly filled texts by key. Load turns a file into a sorted map, PlacesOf
 * extracts the placeholders of a text, and FaultsOf compares two maps with its help. One test
 * proves the comparison itself on small examples; the other runs it over the real files in both
 * directions, so surplus files are found too.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "menus/settings/Languages.hpp"
#include "runtime/core/Assets.hpp"
#include "runtime/json/Json.hpp"

// Every language that the picker offers against English: the same files, the same keys and the same places.

namespace Tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Texts = std::map<std::string, std::string>;

/// The places of a text, "{0}" and "{1:0.0}" as written, sorted; "{{" and "}}" are plain braces.
std::vector<std::string> PlacesOf(const std::string& text) {
    std::vector<std::string> places;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '{') continue;
        // A doubled brace is skipped as a pair. In "{{0}}" the scan jumps over both opening braces
        // and then meets no further one, so the text has no places.
        if (at + 1 < text.size() && text[at + 1] == '{') {
            ++at;
            continue;
        }
        const std::size_t end = text.find('}', at);
        // An opening brace that is never closed ends the search, and the places found so far still
        // count.
        if (end == std::string::npos) break;
        places.push_back(text.substr(at, end - at + 1));
        at = end;
    }
    // Word order differs between languages, so "{1} of {0}" and "{0} / {1}" must compare equal.
    // Repeated places stay in the list, so their number matters too.
    std::ranges::sort(places);
    return places;
}

/// What is wrong with one file of a translation, one line a fault.
std::vector<std::string> FaultsOf(const Texts& english, const Texts& translated) {
    std::vector<std::string> faults;
    for (const auto& [key, text] : english) {
        const auto found = translated.find(key);
        if (found == translated.end()) {
            faults.push_back("missing " + key);
        } else if (found->second.empty()) {
            // Tested before the places, because an empty translation of a text without places,
            // such as "Shop", would otherwise pass.
            faults.push_back("empty " + key);
        } else if (PlacesOf(found->second) != PlacesOf(text)) {
            faults.push_back("places of " + key + ": " + found->second);
        }
    }
    for (const auto& [key, text] : translated) {
        if (!english.contains(key)) faults.push_back("unknown " + key);
    }
    return faults;
}

Texts Load(const std::string& file) {
    const rt::Json document = rt::Json::Load(file);
    Texts texts;
    for (const auto& [key, text] : document.Members()) texts.emplace(key, text.AsString());
    return texts;
}

TEST(LanguagesTest, TheCheckFindsMissingKeysAndChangedPlaces) {
    const Texts english{{"level", "Level {0}"}, {"drill", "Train in {0:0.0} s"}, {"ok", "OK"}, {"brace", "{{0}}"}};
    EXPECT_THAT(FaultsOf(english, english), IsEmpty());
    EXPECT_THAT(FaultsOf(english, {{"level", "{0}. Stufe"}, {"drill", "In {0} s"}, {"brace", "{0}"}, {"extra", "?"}}),
                ElementsAre("places of brace: {0}", "places of drill: In {0} s", "missing ok", "unknown extra"));
    EXPECT_THAT(FaultsOf({{"both", "{1} of {0}"}}, {{"both", "{0} / {1}"}}), IsEmpty());
    EXPECT_THAT(FaultsOf({{"title", "Shop"}}, {{"title", ""}}), ElementsAre("empty title"));
}

TEST(LanguagesTest, EveryLanguageHasEveryEnglishTextWithItsPlaces) {
    std::vector<std::string> englishFiles;
    for (const std::string& file : rt::ListAssets("Locales/en")) {
        if (file.ends_with(".json")) englishFiles.push_back(file.substr(file.rfind('/') + 1));
    }
    // With an empty list the loops below would compare nothing and the test would pass.
    ASSERT_FALSE(englishFiles.empty());

    for (const auto& [code, name] : Languages::kAll) {
        if (code == "en") continue;
        const std::string folder = "Locales/" + std::string(code) + "/";
        for (const std::string& file : englishFiles) {
            SCOPED_TRACE(folder + file);
            // Ends the test before Load is asked for a file that is not there.
            ASSERT_TRUE(rt::AssetExists(folder + file));
            EXPECT_THAT(FaultsOf(Load("Locales/en/" + file), Load(folder + file)), IsEmpty());
        }
        // The other direction: a file left in a language's folder whose name is not among the
        // English JSON files is reported.
        for (const std::string& file : rt::ListAssets(folder)) {
            const std::string own = file.substr(file.rfind('/') + 1);
            EXPECT_TRUE(std::ranges::find(englishFiles, own) != englishFiles.end()) << file << " has no English";
        }
    }
}

}  // namespace
}  // namespace Tolvane
