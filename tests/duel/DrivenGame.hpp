#pragma once

#include <map>
#include <sstream>

#include "duel/ChildProcess.hpp"
#include "support/TemporaryFolder.hpp"

/// A whole game in a process of its own, on a fresh save. It moves only when it is told to.
class DrivenGame {
public:
    /// A line of the driver's `armies`.
    struct Unit {
        std::string side;
        std::string type;
        float x = 0;
        float y = 0;
        int health = 0;
        std::string facing;
        std::string animation;
    };

    DrivenGame(std::string playerName, int serverPort)
        : name(std::move(playerName)),
          process({"tolvane-drive", "--settings",
                   folder.Write("settings.json", R"({"duel": {"server_port": )" + std::to_string(serverPort) + "}}"),
                   "-"}) {}

    /// Hands it lines of a script without waiting, so that two games can work at once.
    void Begin(const std::string& script) const { process.Write(script + "\necho done\n"); }

    /// Waits for the script's end, and answers what it printed.
    std::vector<std::string> Finish() {
        std::vector<std::string> lines;
        while (const std::optional<std::string> line = process.ReadLine()) {
            if (line == "done") return lines;
            lines.push_back(*line);
        }
        throw std::runtime_error("The game of " + name + " has failed");
    }

    std::vector<std::string> Do(const std::string& script) {
        Begin(script);
        return Finish();
    }

    int Count(const std::string& node) { return std::stoi(Do("count " + node).at(0)); }
    bool Sees(const std::string& node) { return Count(node) > 0; }

    /// The living units and statues of both sides, by id.
    std::map<std::string, Unit> GetArmies() {
        std::map<std::string, Unit> units;
        for (const std::string& line : Do("armies")) {
            std::istringstream words(line);
            std::string id;
            words >> id;
            Unit& unit = units[id];
            words >> unit.side >> unit.type >> unit.x >> unit.y >> unit.health >> unit.facing >> unit.animation;
        }
        return units;
    }

    const std::string name;
    TemporaryFolder folder;
    ChildProcess process;
};
