#include "drive/Sight.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "drive/Game.hpp"
#include "runtime/core/Assets.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/render/Screen.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/text/Locale.hpp"
#include "runtime/text/Strings.hpp"
#include "runtime/ui/Interface.hpp"
#include "runtime/ui/Ui.hpp"

namespace drive {
namespace {

namespace ui = rt::ui;

void CollectVisible(const rt::Node& node, std::vector<const rt::Node*>& visible) {
    const auto* group = node.Find<ui::Group>();
    if (!node.IsActive() || (group && group->IsEnabled() && group->alpha <= 0)) return;
    visible.push_back(&node);
    for (const auto& child : node.GetChildren()) CollectVisible(*child, visible);
}

bool IsInsideAny(const rt::Node* node, const std::vector<const rt::Node*>& ancestors) {
    return node && std::any_of(ancestors.begin(), ancestors.end(),
                               [node](const rt::Node* ancestor) { return node->IsInside(*ancestor); });
}

/// The nearest ancestor that draws a background, such as a card, a panel or a tag. None for a label of a button,
/// which is placed with its button, as a caption below a round one is.
const ui::Stack* FindBacking(const rt::Node& node) {
    for (const rt::Node* above = node.GetParent(); above; above = above->GetParent()) {
        if (above->Find<ui::Button>()) return nullptr;
        const auto* stack = above->Find<ui::Stack>();
        if (stack && stack->picture) return stack;
    }
    return nullptr;
}

/// A label that reaches past the background it stands on, as a row that is wider than its card makes it.
std::optional<std::string> FindSpill(const rt::Node& node, const ui::Label& label) {
    constexpr float kSlack = 2;
    const ui::Stack* backing = FindBacking(node);
    if (!backing || label.GetText().empty()) return std::nullopt;
    const rt::Rect inner = backing->GetScreenRect();
    const rt::Rect own = label.GetScreenRect();
    const bool spills = own.x < inner.x - kSlack || own.y < inner.y - kSlack || own.Max().x > inner.Max().x + kSlack ||
                        own.Max().y > inner.Max().y + kSlack;
    if (!spills) return std::nullopt;
    return "spills out of " + backing->GetNode().GetPath();
}

}  // namespace

std::vector<const rt::Node*> ListVisible() {
    std::vector<const rt::Node*> visible;
    CollectVisible(rt::SceneRoot(), visible);
    CollectVisible(rt::PersistentRoot(), visible);
    return visible;
}

std::vector<const rt::Node*> FindVisible(std::string_view pattern) {
    const std::vector<const rt::Node*> visible = ListVisible();
    std::vector<const rt::Node*> matches;
    for (std::string name : rt::Split(pattern, '/')) {
        std::optional<int> ordinal;
        if (const std::size_t bracket = name.find('['); bracket != std::string::npos && name.back() == ']') {
            ordinal = rt::ParseInt(name.substr(bracket + 1, name.size() - bracket - 2));
            if (!ordinal || *ordinal < 1) throw Failure(name + ": nodes are counted from 1");
            name.erase(bracket);
        }

        const std::vector<const rt::Node*> ancestors = std::exchange(matches, {});
        int count = 0;
        for (const rt::Node* node : visible) {
            if (node->name != name || (!ancestors.empty() && !IsInsideAny(node->GetParent(), ancestors))) continue;
            if (!ordinal || ++count == *ordinal) matches.push_back(node);
        }
        if (matches.empty()) break;
    }
    return matches;
}

std::optional<std::string> GetOwnText(const rt::Node& node) {
    if (const auto* label = node.Find<ui::Label>()) return label->GetText();
    if (const auto* field = node.Find<ui::TextField>()) return field->GetText();
    return std::nullopt;
}

std::vector<std::string> FindTexts(std::string_view pattern) {
    std::vector<const rt::Node*> nodes;
    for (const rt::Node* match : FindVisible(pattern)) CollectVisible(*match, nodes);
    std::vector<std::string> texts;
    for (const rt::Node* node : nodes) {
        if (std::optional<std::string> text = GetOwnText(*node)) texts.push_back(std::move(*text));
    }
    return texts;
}

rt::Vec2 GetScreenCenter(const rt::Node& node) {
    const auto* box = node.Find<ui::Box>();
    return box ? box->GetScreenRect().Center() : ui::CanvasToScreen().Apply(node.GetWorldPosition().XY());
}

std::string FindObstacle(const rt::Node& node) {
    const rt::Vec2 center = GetScreenCenter(node);
    if (!rt::Rect::Between({}, rt::GetScreen().size).Contains(center)) return "is off the screen";

    const ui::Box* taker = ui::GetInterface().HitTest(center);
    if (!taker) return "takes no taps";

    // A button counts as tapped through its caption, and a cell through its button.
    const auto* button = dynamic_cast<const ui::Button*>(taker);
    const bool isRelated = taker->GetNode().IsInside(node) || (button && node.IsInside(button->GetNode()));
    if (!isRelated) return "would lose the tap to " + taker->GetNode().GetPath();
    return button && !button->IsUsable() ? "is not interactable" : "";
}

namespace {

/// The texts of the other languages that read otherwise in the current one, by what they say: a label that shows one
/// of them kept the language that was chosen before.
class ForeignTexts {
public:
    /// The key whose text in another language the label shows, whole or, for a text with places, by its longest
    /// stretch of words.
    std::optional<std::string> FindKeptKey(const std::string& shown) {
        Refresh();
        if (const auto found = whole_.find(shown); found != whole_.end()) return found->second;
        for (const auto& [stretch, key] : stretches_) {
            if (shown.find(stretch) != std::string::npos && rt::TextOf(key).find(stretch) == std::string::npos) {
                return key;
            }
        }
        return std::nullopt;
    }

private:
    /// Shorter words are too often the same in two languages to tell anything.
    static constexpr std::size_t kShortestStretch = 12;

    void Refresh() {
        if (locale_ == rt::GetLocale()) return;
        locale_ = rt::GetLocale();
        whole_.clear();
        stretches_.clear();
        // What the current language says somewhere is never a leftover, even where another key says it elsewhere.
        std::unordered_set<std::string> current;
        for (const std::string& file : rt::ListAssets("Locales/en")) {
            if (!file.ends_with(".json")) continue;
            const rt::Json document = rt::Json::Load(file);
            for (const auto& [key, value] : document.Members()) current.insert(rt::TextOf(key));
        }
        for (const std::string& file : rt::ListAssets("Locales")) {
            if (!file.ends_with(".json") || file.starts_with("Locales/" + locale_ + "/")) continue;
            const rt::Json document = rt::Json::Load(file);
            for (const auto& [key, value] : document.Members()) {
                const std::string text = value.AsString();
                if (text.size() < 4 || current.contains(text)) continue;
                if (text.find('{') == std::string::npos) {
                    whole_.emplace(text, key);
                } else if (std::string stretch = LongestStretch(text); stretch.size() >= kShortestStretch) {
                    stretches_.emplace(std::move(stretch), key);
                }
            }
        }
    }

    static std::string LongestStretch(std::string_view text) {
        std::string_view longest;
        while (!text.empty()) {
            const std::size_t place = std::min(text.find('{'), text.size());
            if (place > longest.size()) longest = text.substr(0, place);
            const std::size_t end = text.find('}', place);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        }
        return std::string(longest);
    }

    std::string locale_;
    std::unordered_map<std::string, std::string> whole_;
    std::map<std::string, std::string> stretches_;
};

}  // namespace

void CheckLabels() {
    static ForeignTexts foreign;
    std::string report;
    for (const rt::Node* node : ListVisible()) {
        const auto* label = node->Find<ui::Label>();
        if (!label) continue;
        std::vector<std::string> flaws = label->FindFlaws();
        if (const std::optional<std::string> key = foreign.FindKeptKey(label->GetText())) {
            flaws.push_back(fmt::format("kept the language before (\"{}\")", *key));
        }
        if (std::optional<std::string> spill = FindSpill(*node, *label)) flaws.push_back(std::move(*spill));
        if (flaws.empty()) continue;
        report += fmt::format("\n  {} \"{}\": {}", node->GetPath(), label->GetText(), fmt::join(flaws, ", "));
    }
    if (!report.empty()) throw Failure(fmt::format("flawed labels in \"{}\":{}", rt::GetLocale(), report));
}

}  // namespace drive
