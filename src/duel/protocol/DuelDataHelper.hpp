#pragma once

#include <optional>
#include <string>

#include "engine/Enums.hpp"
#include "foundation/Enums.hpp"
#include "net/DuelProtocol.hpp"
#include "net/Object.hpp"
#include "runtime/core/Math.hpp"

/// Writes and reads the fields of duel messages. What is read comes from a stranger, so a reader answers nothing for a
/// field that is missing, of another kind or out of range.
namespace Tolvane::DuelDataHelper {

std::optional<std::string> GetEntityID(const net::Object& data, std::string_view key = DuelField::ENTITY_ID);
void PutEntityID(net::Object& data, std::string id, std::string_view key = DuelField::ENTITY_ID);

/// A vector that is left out altogether reads as zero.
std::optional<rt::Vec3> GetVector3(const net::Object& data);
void PutVector3(net::Object& data, rt::Vec3 vector);

std::optional<Engine::ActionAnimation> GetAnimation(const net::Object& data);
std::optional<EntityType> GetEntityType(const net::Object& data);
std::optional<FactionType> GetFactionType(const net::Object& data);

void PutCommandPrefix(net::Object& data, std::string_view command);
net::Object CreateSpawnData(EntityType type, FactionType faction, std::optional<rt::Vec3> position = {});

/// Capital letters and digits.
std::string GetRandomID(int length);
/// `length` characters of `alphabet`.
std::string DrawText(std::string_view alphabet, int length);

}  // namespace Tolvane::DuelDataHelper
