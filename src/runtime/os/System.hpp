#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the game asks of the operating system.
namespace rt::os {

/// "1.2.3".
std::string VersionText();
/// A number that grows with every version: 10203.
int VersionCode();

/// The user's XDG folders for the application's saves and settings. They need not exist.
std::string DataFolder();
std::string ConfigFolder();

/// Where this run keeps its saves: the folder in its options, or else `DataFolder`.
std::string RunDataFolder();

/// Hands an "https:", "http:", "mailto:" or "market:" link to the desktop, without a shell; false for any other link or
/// when nothing can open it. A run without a window only notes the link.
bool OpenLink(std::string_view link);
/// The links accepted in this run, in order.
const std::vector<std::string>& OpenedLinks();

/// Whether the machine has a network at all; always so in a run without a window, which must not depend on its
/// machine. The setting "network.reachable" overrides both.
bool IsNetworkReachable();

/// Asks the desktop to show a notification, with the picture in `iconFile` unless that is empty. A run without a
/// window, or a desktop without notifications, only logs it.
void ShowNotification(const std::string& title, const std::string& body, const std::string& iconFile);

void KeepScreenOn(bool on);

/// Ends the run after the current frame.
void Quit();

}  // namespace rt::os
