/*
 * Tells the player about damaged saves and refused writes, through notices that wait until they
 * can be seen. OnUpdate polls each frame and passes through stages guarded by flags: wait for the
 * dialog templates, gather the damage, show it over the first scene, then report a failed write.
 * The gathered list is mirrored in the plain preferences under one key, and the key is removed
 * when the notice closes. A run that ends before that leaves the list for the next one to read
 * back.
 */
#include "app/SaveWarning.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "dialogs/DialogNotEnough.hpp"
#include "foundation/scenes/Loading.hpp"
#include "foundation/scenes/PrefabManager.hpp"
#include "foundation/scenes/SceneLoader.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "foundation/screen/TolvaneUI.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/json/JsonRecord.hpp"
#include "runtime/os/System.hpp"
#include "runtime/scene/Scenes.hpp"
#include "runtime/storage/Preferences.hpp"
#include "runtime/text/Locale.hpp"

namespace Tolvane {
namespace {

/// What the player has not yet been told, in the plain store: a notice that a quit took away comes at the next start.
constexpr std::string_view kUntoldKey = "untold_save_damage";

// The stored form of a kept file. The quoted names are the keys in the JSON, so changing one would
// cut off lists already saved under the old name.
struct UntoldFile {
    std::string file;
    std::string keptAs;
    std::string entry;

    void Describe(rt::JsonFields& fields) { fields("file", file)("keptAs", keptAs)("entry", entry); }
};

// Pairs the key of a damaged entry with the key of its text. Several entries may share a text,
// because DescribeDamage drops the repeats.
struct Part {
    std::string_view entry;
    std::string_view text;
};

/// The records as a player knows them. A whole file stands for everything in it.
constexpr Part kParts[] = {
    {"store_manager", "save_part_wallet"},       {"level_manager", "save_part_level"},
    {"upgrade_manager", "save_part_upgrades"},   {"roman_upgrade_manager", "save_part_upgrades"},
    {"booster_manager", "save_part_boosters"},   {"hourly_manager", "save_part_gifts"},
    {"vip_manager", "save_part_gifts"},          {"free_manager", "save_part_gifts"},
    {"booster_pack_manager", "save_part_gifts"}, {"bonus_manager", "save_part_bonuses"},
    {"difficult_save", "save_part_bonuses"},     {"music_enabled", "save_part_other"},
    {"sound_enabled", "save_part_other"},
};

// An empty entry means that the whole file was damaged. An entry missing from the table falls
// through to the same test on the file name: "vip_manager" gives "save_part_gifts", while an
// unlisted entry in a file starting with "enciphered" gives "save_part_progress".
std::string_view TextOf(const rt::KeptFile& kept) {
    if (!kept.entry.empty()) {
        const auto* part = std::ranges::find(kParts, kept.entry, &Part::entry);
        if (part != std::end(kParts)) return part->text;
    }
    return kept.file.starts_with("enciphered") ? "save_part_progress" : "save_part_other";
}

/// Each part and each kept file once, in the order in which they were found, in the language of the moment.
rt::LocalText DescribeDamage(const std::vector<rt::KeptFile>& kept) {
    std::vector<std::string> parts;
    std::vector<std::string> files;
    for (const rt::KeptFile& file : kept) {
        // A linear search keeps the order of discovery, which a set would lose. If "vip_manager"
        // and "free_manager" fail in one file, the notice names one part and one file.
        if (std::ranges::find(parts, TextOf(file)) == parts.end()) parts.emplace_back(TextOf(file));
        if (std::ranges::find(files, file.keptAs) == files.end()) files.emplace_back(file.keptAs);
    }
    // The lists are captured by copy because the text is resolved after this function has
    // returned.
    return rt::LocalText([parts, files] {
        const std::string separator = rt::TextOf("list_separator");
        std::string what;
        for (const std::string& part : parts) what += (what.empty() ? "" : separator) + rt::TextOf(part);
        std::string where;
        for (const std::string& file : files) where += (where.empty() ? "" : separator) + file;
        return rt::Localize("save_damaged", what, where, rt::os::RunDataFolder()).Resolve();
    });
}

}  // namespace

void SaveWarning::OnWake() {
    rt::KeepAcrossScenes(GetNode());
    // The callback just raises a flag, as a write can fail before there is a dialog to show;
    // OnUpdate picks it up later.
    rt::Preferences::OnWriteFailed().Add(*this, [this] { isDue_ = true; });
}

bool SaveWarning::IsFirstSceneUp() {
    if (rt::SceneRoot().name == SceneNames::kLauncher) return false;
    const Loading* overlay = ServiceLocator::Resolve<SceneLoader>().Loading.Get();
    return !overlay || !overlay->IsShowing();
}

// Joins what an earlier run left untold with what this run found, older items first. With nothing
// new, the stored list is already complete and is not rewritten; otherwise the joined list
// replaces it, so the older items survive.
void SaveWarning::NoteDamage() {
    rt::Preferences& plain = rt::Preferences::Plain();
    for (const UntoldFile& file :
         rt::ParseSavedPart<std::vector<UntoldFile>>(plain.GetString(kUntoldKey), kUntoldKey)) {
        damage_.push_back({.file = file.file, .keptAs = file.keptAs, .entry = file.entry});
    }
    const std::vector<rt::KeptFile>& found = rt::Preferences::GetKeptFiles();
    if (found.empty()) return;
    damage_.insert(damage_.end(), found.begin(), found.end());
    std::vector<UntoldFile> untold;
    for (const rt::KeptFile& file : damage_) untold.push_back({file.file, file.keptAs, file.entry});
    plain.SetString(kUntoldKey, rt::DumpJson(untold));
}

void SaveWarning::OnUpdate() {
    // The start-up itself saves, before there are any dialogs to show.
    if (!ServiceLocator::HasService<PrefabManager>()) return;
    // The exchange yields the old flag and sets it in one step, so the damage is gathered on the
    // first pass and never again in this run.
    if (!std::exchange(isDamageNoted_, true)) NoteDamage();
    // Over the first scene, where the overlay that leads there does not hide it.
    if (!isDamageTold_ && IsFirstSceneUp()) {
        isDamageTold_ = true;
        if (!damage_.empty()) {
            DialogNotEnough& notice = DialogNotEnough::Create();
            notice.SetDiscription(DescribeDamage(damage_));
            // The stored list goes when the notice hides, not when it appears, so quitting with
            // the notice still open brings it back at the next start.
            notice.OnDidHide({*this, [] { rt::Preferences::Plain().Remove(kUntoldKey); }});
            notice.Widen().Show(TolvaneUI::GetCanvas(), false);
        }
    }
    // Later failures raise the flag again, but the second flag keeps them silent for the rest of
    // the run.
    if (!isDue_ || isWriteFailureTold_) return;
    isWriteFailureTold_ = true;
    DialogNotEnough::CreateFor("save_failed").Show(TolvaneUI::GetCanvas(), false);
}

}  // namespace Tolvane
