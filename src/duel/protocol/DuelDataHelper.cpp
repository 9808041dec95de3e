/*
 * Turns typed values into fields of a net::Object and back. The readers hand out a value only
 * after checking its kind and range, so callers test the optional and nothing more. Enums travel
 * as ints and share GetEnum, while vectors travel as arrays of three floats. Both id functions end
 * in DrawText, which draws from one shared random source.
 */
#include "duel/protocol/DuelDataHelper.hpp"

#include <array>
#include <cmath>
#include <random>

#include "runtime/core/Global.hpp"
#include "runtime/core/Random.hpp"

namespace Tolvane::DuelDataHelper {
namespace {

/// Far beyond any place or speed on the field, and far below what would overflow in the physics.
constexpr float kLargestComponent = 10'000;

/// Ignores the run's seed: two players with the same seed must not make up the same ids.
struct IdSource {
    rt::Random random{std::random_device()()};
};

template <typename Enum>
std::optional<Enum> GetEnum(const net::Object& data, std::string_view key) {
    // The number goes through EnumFromNumber instead of a plain cast, which would let a number
    // without an enumerator pass as an Enum.
    const int* number = data.Find<int>(key);
    return number ? rt::EnumFromNumber<Enum>(*number) : std::nullopt;
}

}  // namespace

std::optional<std::string> GetEntityID(const net::Object& data, std::string_view key) {
    const auto* id = data.Find<std::string>(key);
    return id ? std::optional(*id) : std::nullopt;
}

void PutEntityID(net::Object& data, std::string id, std::string_view key) { data.Put(key, std::move(id)); }

std::optional<rt::Vec3> GetVector3(const net::Object& data) {
    const net::Value* field = data.Find(DuelField::VECTOR3);
    // A caller that must tell a missing vector from a real zero has to look for VECTOR3 itself
    // before calling.
    if (!field) return rt::Vec3{};

    std::array<float, 3> components{};
    const auto* items = field->As<net::Array>();
    // Two items are too few and give nothing; of four items the first three are read and the last
    // is ignored.
    if (!items || items->size() < components.size()) return std::nullopt;
    for (std::size_t axis = 0; axis < components.size(); ++axis) {
        const float* component = (*items)[axis].As<float>();
        // The finite check is needed beside the range check, since a NaN compares false with
        // everything and would slip past the latter. Exactly 10,000 in either direction still
        // passes.
        if (!component || !std::isfinite(*component) || std::abs(*component) > kLargestComponent) return std::nullopt;
        components[axis] = *component;
    }
    return rt::Vec3{components[0], components[1], components[2]};
}

void PutVector3(net::Object& data, rt::Vec3 vector) {
    data.Put(DuelField::VECTOR3, net::Array{vector.x, vector.y, vector.z});
}

std::optional<Engine::ActionAnimation> GetAnimation(const net::Object& data) {
    return GetEnum<Engine::ActionAnimation>(data, DuelField::ACTION_ANIMATION);
}

std::optional<EntityType> GetEntityType(const net::Object& data) {
    return GetEnum<EntityType>(data, DuelField::ENTITY_TYPE);
}

std::optional<FactionType> GetFactionType(const net::Object& data) {
    return GetEnum<FactionType>(data, DuelField::FACTION_TYPE);
}

void PutCommandPrefix(net::Object& data, std::string_view command) {
    data.Put(DuelField::COMMAND, std::string(command));
}

net::Object CreateSpawnData(EntityType type, FactionType faction, std::optional<rt::Vec3> position) {
    net::Object data{{DuelField::ENTITY_TYPE, static_cast<int>(type)},
                     {DuelField::FACTION_TYPE, static_cast<int>(faction)}};
    // Without a position the field is left out, and GetVector3 would read that as zero.
    if (position) PutVector3(data, *position);
    return data;
}

std::string GetRandomID(int length) { return DrawText(ClientMadeId::kLetters, length); }

// The alphabet must not be empty. A character that stands in it twice has two chances in each
// draw. The signed comparison makes a zero or negative length give an empty text.
std::string DrawText(std::string_view alphabet, int length) {
    rt::Random& random = rt::Global<IdSource>().random;
    std::string text;
    while (std::ssize(text) < length) text += alphabet[random.Below(static_cast<int>(alphabet.size()))];
    return text;
}

}  // namespace Tolvane::DuelDataHelper
