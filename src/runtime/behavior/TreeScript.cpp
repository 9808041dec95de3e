/*
 * Turns the text of a behaviour tree into the flat list of steps that a tree runs. The lines are
 * first nested by indentation into an outline, and the named trees are gathered from the file and
 * all it includes. Only then is the root written out, depth first, with a copy of each named tree
 * at every place that uses it, so a tree may be used above its own definition. Problems are thrown
 * with the place of their line, and scripts loaded by path are kept for later calls.
 */
#include "runtime/behavior/TreeScript.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "runtime/core/Assets.hpp"
#include "runtime/core/Global.hpp"
#include "runtime/text/Strings.hpp"

namespace rt {
namespace {

using Kind = TreeScript::Kind;
using Words = std::span<const std::string>;

constexpr std::string_view kRootName = "Root";
constexpr std::string_view kExtension = ".tree";

constexpr std::array<std::pair<std::string_view, Kind>, 5> kGroupWords{{{"sequence", Kind::kSequence},
                                                                        {"choose", Kind::kChoose},
                                                                        {"parallel", Kind::kParallel},
                                                                        {"repeat", Kind::kRepeat},
                                                                        {"try", Kind::kTry}}};

/// A line of a script and the lines indented under it.
struct Line {
    std::string place;
    std::size_t indent = 0;
    std::vector<std::string> words;
    std::vector<Line> children;

    [[noreturn]] void Fail(std::string_view problem) const { throw DataError(place, problem); }
};

// Follows the last sibling at each level down to where the line belongs. After lines indented by 0
// and 4, a line at 4 joins the second and one at 6 goes under it, but one at 2 fails: it is deeper
// than the first and shallower than that one's child.
void Nest(Line line, std::vector<Line>& siblings) {
    if (siblings.empty() || line.indent == siblings.back().indent) {
        siblings.push_back(std::move(line));
    } else if (line.indent > siblings.back().indent) {
        Nest(std::move(line), siblings.back().children);
    } else {
        line.Fail("the indentation matches no line above");
    }
}

std::vector<Line> ReadOutline(std::string_view text, std::string_view file) {
    constexpr std::size_t kDeepestIndent = 200;
    std::vector<Line> outline;
    int number = 0;
    for (const std::string& raw : Split(text, '\n')) {
        ++number;
        // Without a '#', `find` gives npos and the whole line is kept. Tabs are looked for only in
        // what is left, so comments may hold them.
        const std::string_view code = std::string_view(raw).substr(0, raw.find('#'));
        if (Trim(code).empty()) continue;

        Line line;
        line.place = fmt::format("{}:{}", file, number);
        line.indent = code.find_first_not_of(' ');
        if (code.find('\t') != std::string_view::npos) line.Fail("indent with spaces, not tabs");
        // Each level is indented by at least one more space, so this limit also bounds how deep
        // `Nest` and `Emit` recurse within an outline.
        if (line.indent > kDeepestIndent) line.Fail("indented too deeply");
        line.words = Split(Trim(code), ' ');
        // Several spaces in a row split into empty words. Without them each line has a first word,
        // and each word a first character, which the code below reads unchecked.
        std::erase(line.words, "");
        Nest(std::move(line), outline);
    }
    return outline;
}

class Compiler {
public:
    void Declare(std::string_view text, std::string_view file) {
        // Noted before its lines are read, so that files that include each other are each read
        // once.
        files_.emplace(file);
        for (Line& line : ReadOutline(text, file)) {
            const bool hasName = line.words.size() == 2;
            if (hasName && line.words[0] == "include") {
                Include(line);
            } else if (hasName && line.words[0] == "tree") {
                if (trees_.contains(line.words[1])) line.Fail("a second tree named " + line.words[1]);
                // Copied first, because the line that holds the name is moved away in the next
                // statement.
                const std::string name = line.words[1];
                trees_.emplace(name, std::move(line));
            } else {
                line.Fail("expected 'tree NAME' or 'include PATH'");
            }
        }
    }

    // Compiles only what the root reaches, and moves the script out, so a compiler serves for one
    // call.
    TreeScript Compile(std::string_view file) {
        const auto root = trees_.find(kRootName);
        if (root == trees_.end()) throw DataError(file, "there is no 'tree Root'");
        EmitTree(root->second);
        return std::move(script_);
    }

private:
    void Include(const Line& line) {
        RequireNoChildren(line);
        const std::string file = line.words[1] + std::string(kExtension);
        if (!AssetExists(file)) line.Fail("there is no " + file);
        if (!files_.contains(file)) Declare(ReadAsset(file), file);
    }

    static void RequireNoChildren(const Line& line) {
        if (!line.children.empty()) line.children.front().Fail("nothing can be indented under '" + line.words[0] + "'");
    }

    // Gives an index rather than a reference, since adding further steps may move the ones already
    // there.
    std::size_t Open(Kind kind, const Line& line) {
        TreeScript::Step& step = script_.steps.emplace_back();
        step.kind = kind;
        step.place = line.place;
        return script_.steps.size() - 1;
    }

    // Called once all descendants are written. A sequence at 0 with two tasks gets the tasks at 1
    // and 2, with ends 2 and 3, and its own end is 3 as well.
    void Close(std::size_t index) { script_.steps[index].end = script_.steps.size(); }

    void EmitChildren(const Line& line) {
        if (line.children.empty()) line.Fail("'" + line.words[0] + "' needs lines indented under it");
        for (const Line& child : line.children) Emit(child);
    }

    void EmitGroup(Kind kind, const Line& line) {
        const std::size_t index = Open(kind, line);
        EmitChildren(line);
        Close(index);
    }

    // A named tree becomes a sequence of its lines. It is listed as open while they are written,
    // which is how `FindTree` notices a tree that would contain itself.
    void EmitTree(const Line& tree) {
        openTrees_.push_back(&tree);
        EmitGroup(Kind::kSequence, tree);
        openTrees_.pop_back();
    }

    void Emit(const Line& line) {
        const auto group = std::ranges::find(kGroupWords, line.words[0], &decltype(kGroupWords)::value_type::first);
        if (group != kGroupWords.end()) {
            if (line.words.size() > 1) line.Fail("nothing can follow '" + line.words[0] + "' on its line");
            EmitGroup(group->second, line);
        } else if (line.words[0] == "while") {
            EmitWhile(line);
        } else {
            RequireNoChildren(line);
            EmitPhrase(line.words, line);
        }
    }

    void EmitWhile(const Line& line) {
        const std::size_t index = Open(Kind::kWhile, line);
        // The word "while" serves as the first joint. In "while Near and not Tired" the phrases
        // are "Near" and "not Tired", which makes two conditions but three steps, as the negation
        // has a child. A missing phrase, as after a last "and", comes out empty and fails in
        // `EmitPhrase`.
        for (auto joint = line.words.begin(); joint != line.words.end();) {
            const auto first = joint + 1;
            joint = std::find(first, line.words.end(), "and");
            EmitPhrase({first, joint}, line);
            ++script_.steps[index].conditions;
        }
        EmitChildren(line);
        Close(index);
    }

    void EmitPhrase(Words words, const Line& line) {
        if (words.empty()) line.Fail("a task is missing");
        if (words[0] == "not") {
            const std::size_t index = Open(Kind::kNot, line);
            EmitPhrase(words.subspan(1), line);
            Close(index);
        } else if (words[0] == "do") {
            EmitTree(FindTree(words, line));
        } else if (words[0] == "hold" && words.size() == 1) {
            Close(Open(Kind::kHold, line));
        } else {
            EmitTask(words, line);
        }
    }

    const Line& FindTree(Words words, const Line& line) const {
        if (words.size() != 2) line.Fail("expected 'do NAME'");
        const auto tree = trees_.find(words[1]);
        if (tree == trees_.end()) line.Fail("there is no tree named " + words[1]);
        // Compares addresses, which hold because map nodes do not move and no tree is added while
        // compiling. Using a tree twice side by side is fine, as the first use is closed by then.
        if (std::ranges::count(openTrees_, &tree->second) > 0) line.Fail("the tree " + words[1] + " uses itself");
        return tree->second;
    }

    void EmitTask(Words words, const Line& line) {
        // Tasks are told from the format's own words by their capital, so a misspelt "sequence" is
        // reported here and not taken for a task.
        if (words[0][0] < 'A' || words[0][0] > 'Z') line.Fail("unknown word '" + words[0] + "'");
        const std::size_t index = Open(Kind::kTask, line);
        script_.steps[index].task = words[0];
        for (const std::string& word : words.subspan(1)) {
            const std::optional<float> number = ParseFloat(word);
            if (!number) line.Fail("'" + word + "' is not a number");
            script_.steps[index].arguments.push_back(*number);
        }
        Close(index);
    }

    std::set<std::string, std::less<>> files_;
    std::map<std::string, Line, std::less<>> trees_;
    std::vector<const Line*> openTrees_;
    TreeScript script_;
};

struct LoadedScripts {
    std::map<std::string, std::shared_ptr<const TreeScript>, std::less<>> byPath;
};

}  // namespace

std::shared_ptr<const TreeScript> TreeScript::Parse(std::string_view text, std::string_view file) {
    Compiler compiler;
    compiler.Declare(text, file);
    return std::make_shared<const TreeScript>(compiler.Compile(file));
}

std::shared_ptr<const TreeScript> TreeScript::Load(std::string_view path) {
    auto& loaded = Global<LoadedScripts>().byPath;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
    const std::string file = fmt::format("{}{}", path, kExtension);
    // Parsed before it is stored, so a script that throws is not kept, and the next call reads it
    // again.
    return loaded.emplace(path, Parse(ReadAsset(file), file)).first->second;
}

}  // namespace rt
