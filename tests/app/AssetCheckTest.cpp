// The asset check: every file under assets/ reads as the game reads its kind, and every sprite, clip, skin, tree task
// and text key that the code or the data names is there. The translations are held to English in LanguagesTest.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "dialogs/Dialog.hpp"
#include "foundation/audio/AudioCatalogue.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "menus/shop/DialogShop.hpp"
#include "runtime/audio/Clip.hpp"
#include "runtime/behavior/BehaviorTree.hpp"
#include "runtime/behavior/TreeScript.hpp"
#include "runtime/core/Assets.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/render/Svg.hpp"
#include "runtime/rig/RigData.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/scene/Template.hpp"
#include "runtime/ui/Canvas.hpp"
#include "support/GameTest.hpp"

namespace Tolvane {
namespace {

namespace fs = std::filesystem;

using testing::IsEmpty;

/// The budget of the whole asset folder, which ships inside the game.
constexpr std::uintmax_t kMebibyte = std::uintmax_t{1024} * 1024;
constexpr std::uintmax_t kAssetBudget = 40 * kMebibyte;

/// The checkout that the assets are linked from, for the places where only the source says what it names.
fs::path ProjectFolder() { return fs::canonical(rt::AssetPath(".")).parent_path(); }

std::string StemOf(const std::string& name) { return fs::path(name).replace_extension().string(); }

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Whether a picture came out without a single pixel that shows.
bool IsBlank(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            if (row[x * 4 + 3] != 0) return false;
        }
    }
    return true;
}

/// Runs `check`; what it throws becomes a line of `problems`.
template <typename Check>
void Collect(std::vector<std::string>& problems, const std::string& what, Check&& check) {
    try {
        check();
    } catch (const std::exception& error) {
        problems.push_back(what + ": " + error.what());
    }
}

/// The English texts, from all of their files. A key that two places give is added to `twice`.
std::map<std::string, std::string> ReadEnglish(std::vector<std::string>& twice) {
    std::map<std::string, std::string> texts;
    for (const std::string& file : rt::ListAssets("Locales/en")) {
        const rt::Json document = rt::Json::Load(file);
        for (const rt::JsonMember& member : document.Members()) {
            const bool isNew = texts.emplace(member.name, member.value.AsString()).second;
            if (!isNew) twice.push_back(file + ": " + member.name + " is given twice");
        }
    }
    return texts;
}

/// The literal strings that the source hands to `pattern`'s first group, with the file that does.
std::vector<std::pair<std::string, std::string>> ScanSource(const std::regex& pattern) {
    const fs::path source = ProjectFolder() / "src";
    if (!fs::is_directory(source)) throw std::runtime_error("The assets are not linked from a checkout");
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const std::string extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".hpp") continue;
        std::string text;
        std::istringstream lines(ReadText(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            const std::size_t start = line.find_first_not_of(' ');
            if (start == std::string::npos || line.compare(start, 2, "//") != 0) text += line + '\n';
        }
        for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
             ++match) {
            found.emplace_back((*match)[1], entry.path().lexically_relative(ProjectFolder()));
        }
    }
    return found;
}

/// Calls `visit` with the member's name and the text of every text member in the document, at any depth.
void VisitTexts(const rt::Json& value, const std::function<void(const std::string&, const std::string&)>& visit) {
    if (value.IsArray()) {
        for (const rt::Json& item : value.Items()) VisitTexts(item, visit);
    } else if (value.IsObject()) {
        for (const rt::JsonMember& member : value.Members()) {
            if (member.value.IsString()) visit(member.name, member.value.AsString());
            VisitTexts(member.value, visit);
        }
    }
}

/// Whether an asset of that name is there, with or without the extension of its kind.
bool HasAsset(const std::string& name) {
    return std::ranges::any_of(std::initializer_list<const char*>{"", ".svg", ".json", ".tree", ".ogg"},
                               [&](const char* extension) { return rt::AssetExists(name + extension); });
}

const std::regex& AssetPathPattern() {
    static const std::regex pattern("(?:Textures|Rigs|Trees|Audio|Configs|Backgrounds|Store|Ads)/[A-Za-z0-9_/.-]+");
    return pattern;
}

class AssetCheckTest : public GameTest {
protected:
    AssetCheckTest() {
        rt::log::SetListener([this](rt::log::Level level, std::string_view line) {
            if (level >= rt::log::Level::Warning) warnings.emplace_back(line);
        });
    }

    /// The warnings and errors logged since the last call: a missing skin, animation, text key, dialog, ...
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

    std::vector<std::string> warnings;
};

TEST_F(AssetCheckTest, EveryFileReadsAsItsKind) {
    std::vector<std::string> problems;
    std::map<std::string, int> counts;
    for (const std::string& name : rt::ListAssets("")) {
        const std::string extension = fs::path(name).extension();
        const std::string stem = StemOf(name);
        ++counts[extension];
        Collect(problems, name, [&] {
            if (extension == ".svg") {
                const rt::Vec2 size = rt::Picture(stem).GetSize();
                const auto width = static_cast<int>(std::ceil(size.x));
                const auto height = static_cast<int>(std::ceil(size.y));
                if (IsBlank(*rt::Svg(stem).Rasterise(width, height))) throw std::runtime_error("it shows nothing");
            } else if (extension == ".ogg") {
                if (rt::audio::LoadClip(stem)->seconds <= 0) throw std::runtime_error("it has no length");
            } else if (extension == ".tree" && ReadText(rt::AssetPath(name)).find("tree Root") == std::string::npos) {
                rt::TreeScript::Parse("include " + stem + "\ntree Root\n    hold\n", name);  // Trees for others.
            } else if (extension == ".tree") {
                rt::TreeScript::Load(stem);
            } else if (extension == ".json" && name.starts_with("Rigs/")) {
                rt::RigData::Load(stem);
            } else if (extension == ".json") {
                rt::Json::Load(name);
            } else {
                throw std::runtime_error("the game reads no such file");
            }
        });
    }
    EXPECT_THAT(problems, IsEmpty());
    EXPECT_GT(counts[".svg"], 100);
    EXPECT_GT(counts[".ogg"], 50);
    EXPECT_GT(counts[".tree"], 5);
}

TEST_F(AssetCheckTest, TheAssetsStayWithinTheirBudget) {
    std::uintmax_t total = 0;
    for (const std::string& name : rt::ListAssets("")) total += fs::file_size(rt::AssetPath(name));
    EXPECT_LT(total, kAssetBudget) << total / kMebibyte << " MiB";
}

TEST_F(AssetCheckTest, EveryClipOfTheCatalogueIsThere) {
    std::vector<std::string> missing;
    for (const AudioEntry& entry : GetAudioCatalogue()) {
        for (const std::string& name : entry.GetResourceNames()) {
            if (!rt::audio::LoadClip(name)) missing.push_back(name);
        }
    }
    EXPECT_THAT(missing, IsEmpty());
}

// Each template is made, wakes and lives a moment: a tree then binds its tasks, a rig takes its skin, a picture is
// read and a label looks up its key. Whatever is missing is reported on the way. Units, levels and scenery are made
// on a battlefield and dialogs in the menu, where the game shows them, and the two scenes must find all they name.
TEST_F(AssetCheckTest, EveryTemplateFindsWhatItNames) {
    std::vector<std::string> problems;
    std::size_t made = 0;
    std::set<std::string> boundTrees;
    const auto makeEach = [&](const std::vector<rt::Template>& templates) {
        for (const std::string& report : TakeWarnings()) problems.push_back(rt::SceneRoot().name + ": " + report);
        rt::ui::Canvas& canvas = *rt::SceneRoot().FindInTree<rt::ui::Canvas>();
        for (const rt::Template& recipe : templates) {
            Collect(problems, recipe.name, [&] {
                rt::Node& copy = rt::Instantiate(recipe);
                if (auto* shop = copy.Find<DialogShop>()) shop->SetCanvas(canvas);  // As the menu does.
                if (auto* dialog = copy.Find<DialogBase>()) dialog->Show(canvas, false);
                RunFrames(3);
                for (const rt::BehaviorTree* tree : copy.FindAllInTree<rt::BehaviorTree>()) {
                    for (const rt::TreeScript::Step& step : tree->GetScript().steps) {
                        boundTrees.insert(step.place.substr(0, step.place.find(':')));
                    }
                }
                copy.Destroy();
                RunFrames();
            });
            for (const std::string& fault : rt::TakeFaults()) problems.push_back(recipe.name + ": " + fault);
            for (const std::string& report : TakeWarnings()) problems.push_back(recipe.name + ": " + report);
        }
        made += templates.size();
    };

    StartInTutorial();
    const PrefabManager& prefabs = Resolve<PrefabManager>();
    std::vector<rt::Template> battle;
    for (const std::string& path : rt::ListTemplates()) battle.push_back(rt::LoadTemplate(path));
    for (const EntitySerializableClass& entity : prefabs.inputEntity) battle.push_back(entity.enity);
    for (const rt::Template* level : {&prefabs.LevelNormal, &prefabs.LevelDefense, &prefabs.LevelBoss}) {
        battle.push_back(*level);
    }
    makeEach(battle);

    RestartGame();
    makeEach(Resolve<PrefabManager>().inputDialog);

    // A tree that no template uses has had its tasks checked against no component.
    for (const std::string& file : rt::ListAssets("Trees")) {
        if (!boundTrees.contains(file)) problems.push_back(file + ": no template uses it");
    }
    EXPECT_THAT(problems, IsEmpty());
    EXPECT_GT(made, 40u);
}

TEST_F(AssetCheckTest, EveryPictureClipRigAndDocumentThatTheCodeOrTheDataNamesIsThere) {
    std::vector<std::string> missing;
    // A name that the code puts together at run time, with "{" or "+", is left to the checks that make the templates.
    const std::regex named(R"re("([A-Z][A-Za-z]+/[A-Za-z0-9_/.-]+)"(?!\)?\s*\+))re");
    int namesInCode = 0;
    for (const auto& [name, file] : ScanSource(named)) {
        if (!std::regex_match(name, AssetPathPattern()) || name.ends_with("/")) continue;
        if (!HasAsset(name)) missing.push_back(fmt::format("{}: {}", file, name));
        ++namesInCode;
    }

    int namesInData = 0;
    for (const std::string& file : rt::ListAssets("")) {
        if (!file.ends_with(".json") || file.starts_with("Locales/")) continue;
        VisitTexts(rt::Json::Load(file), [&](const std::string& member, const std::string& text) {
            if (!std::regex_match(text, AssetPathPattern())) return;
            if (!HasAsset(text)) missing.push_back(fmt::format("{} ({}): {}", file, member, text));
            ++namesInData;
        });
    }
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_GT(namesInCode, 50);
    EXPECT_GT(namesInData, 50);
}

TEST_F(AssetCheckTest, EveryTextKeyThatTheCodeOrTheDataNamesHasAnEnglishText) {
    std::vector<std::string> missing;
    const auto english = ReadEnglish(missing);
    const auto check = [&](const std::string& key, const std::string& where) {
        if (!key.empty() && !english.contains(key)) missing.push_back(where + ": " + key);
    };

    // The calls that take a key: a look-up, a label's key, and the kit's captions and titles.
    const std::regex calls[] = {
        std::regex(R"re(\b(?:Localize|SetKey)\(\s*"([^"]*)"(?!\s*\+))re"),
        std::regex(R"re(\bkit::(?:Panel|Divider)\([^";]*?"([^"]*)"(?!\s*\+))re"),
        std::regex(
            R"re(\bkit::(?:Button|Tab|Field|Laurels|Board|Ribbon|Line|Text|Paragraph)\([^";]*?"[^"]*"\s*,\s*"([^"]*)"(?!\s*\+))re"),
    };
    int keysInCode = 0;
    for (const std::regex& call : calls) {
        for (const auto& [key, file] : ScanSource(call)) {
            check(key, file);
            ++keysInCode;
        }
    }

    // The configuration names its texts by key in these members.
    const std::regex keyLike("[a-z][a-z0-9_]*");
    const std::set<std::string> keyMembers{"name", "description", "title"};
    int keysInData = 0;
    for (const std::string& file : rt::ListAssets("Configs")) {
        VisitTexts(rt::Json::Load(file), [&](const std::string& member, const std::string& text) {
            std::string lower = member;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (keyMembers.contains(lower) && std::regex_match(text, keyLike)) {
                check(text, fmt::format("{} ({})", file, member));
                ++keysInData;
            }
        });
    }

    EXPECT_THAT(missing, IsEmpty());
    EXPECT_GT(keysInCode, 50);
    EXPECT_GT(keysInData, 50);
}

}  // namespace
}  // namespace Tolvane
