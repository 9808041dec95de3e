/*
 * Connects the game to the desktop through SDL, POSIX calls and a helper program found on the
 * search path. Accepted links and started children are kept in lists reached through `Global`, so
 * they outlast the calls that add to them. A headless run starts no program and opens no link, but
 * still logs notifications and notes links. Folders come from the XDG variables first and from the
 * home folder otherwise.
 */
#include "runtime/os/System.hpp"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "runtime/core/Global.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Runtime.hpp"
#include "runtime/os/Settings.hpp"
#include "runtime/text/Strings.hpp"

namespace rt::os {
namespace {

struct Links {
    std::vector<std::string> opened;
};

/// The programs that were started and not yet waited for.
struct Children {
    std::vector<pid_t> ids;
};

/// Starts a program from the search path, without a shell, and does not wait for it.
void StartProgram(std::vector<std::string> words) {
    std::vector<pid_t>& children = Global<Children>().ids;
    // `waitpid` with WNOHANG answers 0 only while a child still runs, so finished ones are
    // collected and dropped here; until the next start they stay as zombies.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // The pointers lead into `words`, which must stay unchanged until the spawn returns; the list
    // has to end with a null.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0) {
        children.push_back(child);
    } else {
        log::Warning("Cannot start {}", words[0]);
    }
}

/// The XDG rules have a relative path ignored.
const char* AbsolutePathIn(const char* variable) {
    const char* path = std::getenv(variable);
    return path && path[0] == '/' ? path : nullptr;
}

std::string HomeFolder() {
    if (const char* home = AbsolutePathIn("HOME")) return home;
    // Without a usable HOME the account's entry decides, and without an entry the current folder.
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

std::string UserFolder(const char* variable, std::string_view belowHome) {
    if (const char* base = AbsolutePathIn(variable)) return fmt::format("{}/{}", base, APPLICATION_NAME);
    return fmt::format("{}/{}/{}", HomeFolder(), belowHome, APPLICATION_NAME);
}

bool IsOpenable(std::string_view link) {
    const bool knownScheme = link.starts_with("https://") || link.starts_with("http://") ||
                             link.starts_with("mailto:") || link.starts_with("market://");
    // The bytes are compared as unsigned: where `char` is signed, those of UTF-8 letters would be
    // negative and pass for control characters.
    return knownScheme && std::ranges::none_of(link, [](unsigned char c) { return c < ' '; });
}

bool HasLiveInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the whole list on either return below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool hasAddress =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        // The masked comparison needs IFF_RUNNING set and IFF_LOOPBACK clear, so the loopback
        // interface alone does not count as a network.
        if (hasAddress && (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
    }
    return false;
}

}  // namespace

std::string VersionText() { return APPLICATION_VERSION; }

int VersionCode() {
    int code = 0;
    // "1.2.3" goes 1, 102, 10203. Parts after the first must stay below 100, or the order breaks:
    // 1.100 would equal 2.0.
    for (const std::string& number : Split(APPLICATION_VERSION, '.')) code = code * 100 + std::stoi(number);
    return code;
}

std::string DataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

std::string ConfigFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

std::string RunDataFolder() { return GetRunOptions().dataFolder.empty() ? DataFolder() : GetRunOptions().dataFolder; }

bool OpenLink(std::string_view link) {
    if (!IsOpenable(link)) {
        log::Warning("A link that is neither a web nor a mail address was not opened");
        return false;
    }
    // Noted before the attempt, so a link that then fails to open is listed too. The stored copy
    // also supplies the terminating null that SDL needs and a `string_view` does not promise.
    const std::string& noted = Global<Links>().opened.emplace_back(link);
    if (GetRunOptions().headless || SDL_OpenURL(noted.c_str()) == 0) return true;
    log::Warning("Cannot open {}: {}", link, SDL_GetError());
    return false;
}

const std::vector<std::string>& OpenedLinks() { return Global<Links>().opened; }

bool IsNetworkReachable() {
    // Asked first, so the setting can make even a headless run appear offline.
    if (const Json* forced = Settings::Current().Find("network.reachable")) return forced->AsBool();
    return GetRunOptions().headless || HasLiveInterface();
}

// The "--" ends the options, so a title or body that begins with a dash is still shown as text.
void ShowNotification(const std::string& title, const std::string& body, const std::string& iconFile) {
    log::Info("[Notification] {}: {}", title, body);
    if (GetRunOptions().headless) return;
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the name is joined to its option on purpose.
    StartProgram({"notify-send", "--app-name=" APPLICATION_NAME, "--icon=" + iconFile, "--", title, body});
}

void KeepScreenOn(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Quit() { RequestQuit(); }

}  // namespace rt::os
