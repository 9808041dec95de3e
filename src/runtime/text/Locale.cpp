/*
 * Looks up texts by key and composes them for a reader. One shared Texts holds English, loaded
 * with it, and the chosen language, which SetLocale replaces; look-ups try the chosen one first.
 * Number marks are ordinary entries of the same tables, so they fall back to English too.
 */
#include "runtime/text/Locale.hpp"

#include <map>
#include <set>

#include "runtime/core/Assets.hpp"
#include "runtime/core/Global.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/json/Json.hpp"

namespace rt {
namespace {

using TextTable = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kEnglish = "en";

/// All files of a language, merged. The code may come from a save, so it only selects among the files that exist.
TextTable LoadLanguage(std::string_view code) {
    // The closing slash keeps "en" from also matching a folder such as "en-GB".
    const std::string folder = Format("Locales/{0}/", code);
    TextTable texts;
    for (const std::string& file : ListAssets("Locales")) {
        if (!file.starts_with(folder) || !file.ends_with(".json")) continue;
        const Json document = Json::Load(file);
        // emplace keeps the first text when two files share a key, so the order of ListAssets
        // decides.
        for (const auto& [key, text] : document.Members()) texts.emplace(key, text.AsString());
    }
    return texts;
}

struct Texts {
    std::string code{kEnglish};
    TextTable english = LoadLanguage(kEnglish);
    TextTable translated;
    std::set<std::string, std::less<>> reportedMissing;

    // The pointer leads into a table, so it must not be kept across SetLocale.
    const std::string* Find(std::string_view key) const {
        for (const TextTable* table : {&translated, &english}) {
            if (const auto found = table->find(key); found != table->end()) return &found->second;
        }
        return nullptr;
    }
};

}  // namespace

void SetLocale(std::string_view code) {
    auto& texts = Global<Texts>();
    if (code == texts.code) return;
    // English needs no second copy, because Find falls through an empty table to it.
    texts.translated = code == kEnglish ? TextTable() : LoadLanguage(code);
    texts.code = code;
}

const std::string& GetLocale() { return Global<Texts>().code; }

std::string TextOf(std::string_view key) {
    auto& texts = Global<Texts>();
    if (const std::string* text = texts.Find(key)) return *text;
    // Inserting succeeds only once per key, which limits the warning to the first miss, even
    // across language changes.
    if (!key.empty() && texts.reportedMissing.emplace(key).second) log::Warning("No text has the key \"{}\"", key);
    return std::string(key);
}

std::string ReadableList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    const Texts& texts = Global<Texts>();
    NumberMarks marks{.forReader = true};
    if (const std::string* group = texts.Find("number_group")) marks.group = *group;
    if (const std::string* decimal = texts.Find("number_decimal")) marks.decimal = *decimal;
    return FormatList(pattern, arguments, marks);
}

// Two fixed texts join at once; otherwise both are kept and resolved at each reading, so the sum
// follows the language.
LocalText operator+(LocalText first, LocalText second) {
    if (first.IsFixed() && second.IsFixed()) return {first.fixed_ + second.fixed_};
    return LocalText(
        [first = std::move(first), second = std::move(second)] { return first.Resolve() + second.Resolve(); });
}

}  // namespace rt
