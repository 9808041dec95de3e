#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// The words that the game and its server both have to know. docs/duel.md tells how they are used.

namespace Tolvane {

inline constexpr std::string_view ZONE_NAME = "BasicExamples";
inline constexpr std::string_view THE_LOBBY_ROOM_NAME = "TheLobby";
inline constexpr std::string_view EXTENSION_ID = "TolvaneExtension";
inline constexpr std::string_view EXTENSION_CLASS = "com.kolbrin.tolvane.TolvaneExtension";

/// "8" to "16" travel only as the entries of a bundle.
struct DuelCommand {
    static constexpr std::string_view QUICK_PLAY = "QUICK_PLAY";
    static constexpr std::string_view JOIN_LOBBY_SUCCESS = "JLS";
    static constexpr std::string_view READY_LOBBY = "1";
    static constexpr std::string_view ENTER_GAME_SCENE = "2";
    static constexpr std::string_view READY_GAME_SCENE = "3";
    static constexpr std::string_view START_GAME = "4";
    static constexpr std::string_view SPAWN_ENTITY = "5";
    static constexpr std::string_view CREATE_ENTITY_FROM_CLIENT = "6";
    static constexpr std::string_view CHANGE_CONTROL_COMMAND = "7";
    static constexpr std::string_view UPDATE_POSITION = "8";
    static constexpr std::string_view UPDATE_VELOCITY = "9";
    static constexpr std::string_view UPDATE_ANIMATION = "10";
    static constexpr std::string_view UPDATE_FACE_TO = "11";
    static constexpr std::string_view FIGHT_INFORMATION = "12";
    static constexpr std::string_view TAKE_DAME = "13";
    static constexpr std::string_view DIE = "14";
    static constexpr std::string_view MAGIC_SPAWN = "15";
    static constexpr std::string_view STOP_FIGHTING = "16";
    static constexpr std::string_view SEND_BUNDLE = "17";
    static constexpr std::string_view SEND_NAME = "18";
};

struct DuelField {
    static constexpr std::string_view COMMAND = "a";
    static constexpr std::string_view OPPONENT_NAME = "b";
    static constexpr std::string_view ENTITY_TYPE = "c";
    static constexpr std::string_view VECTOR3 = "d";
    static constexpr std::string_view VECTOR2 = "e";
    static constexpr std::string_view CONTROL_COMMAND_TYPE = "f";
    static constexpr std::string_view ENTITY_ID = "g";
    static constexpr std::string_view FACTION_TYPE = "h";
    static constexpr std::string_view ACTION_ANIMATION = "i";
    static constexpr std::string_view FACE_TO = "j";
    static constexpr std::string_view ENTITY_ID_ENEMY = "k";
    static constexpr std::string_view DAMAGE = "l";
    static constexpr std::string_view BUNDLE_COMMAND = "m";
    static constexpr std::string_view BUNDLE_DATA = "n";
    static constexpr std::string_view BUNDLE_LIST_OBJECT = "o";
    static constexpr std::string_view PLAYER_NAME = "pln";
    static constexpr std::string_view LOGIN_TYPE = "lt";
    static constexpr std::string_view LOGIN_CODE = "lc";
    static constexpr std::string_view CP = "cp";
    static constexpr std::string_view VERSION_CODE = "version_code";
};

/// The ids that a game gives the units that it announces itself with "6". They can never be one that the server hands
/// out with "5", which begin with a small "u", nor a statue's, which begins "Statue".
struct ClientMadeId {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr std::size_t kLength = 8;

    static constexpr bool Fits(std::string_view id) {
        return id.size() == kLength &&
               std::ranges::all_of(id, [](char letter) { return kLetters.find(letter) != std::string_view::npos; });
    }
};

}  // namespace Tolvane
