#include "duel/sync/EntityPvpManager.hpp"

#include <cmath>
#include <fstream>

#include "duel/connection/GameServerConnection.hpp"
#include "duel/protocol/DuelDataHelper.hpp"
#include "duel/sync/EntityPvp.hpp"
#include "duel/sync/MovePvp.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/Mining.hpp"
#include "engine/components/Towering.hpp"
#include "engine/entities/Wizard.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/json/Json.hpp"
#include "runtime/os/System.hpp"
#include "runtime/tasks/Waits.hpp"

namespace Tolvane {
namespace {

using namespace Engine;

struct Current {
    rt::Ref<EntityPvpManager> hub;
};

/// The objects in the list "o" of `data`.
std::vector<const net::Object*> GetListedObjects(const net::Object& data) {
    std::vector<const net::Object*> objects;
    if (const auto* list = data.Find<net::Array>(DuelField::BUNDLE_LIST_OBJECT)) {
        for (const net::Value& element : *list) {
            if (const auto* object = element.As<net::Object>()) objects.push_back(object);
        }
    }
    return objects;
}

// A place or a speed that is left out would read as zero: the unit would jump to the corner of the field, or stop.
std::optional<rt::Vec3> GetRequiredVector(const net::Object& data) {
    return data.Find(DuelField::VECTOR3) ? DuelDataHelper::GetVector3(data) : std::nullopt;
}

// A blow of less than nothing would heal, and one that is no number would leave the health as none.
void TakeDame(const EntityPvp& target, const net::Object& data) {
    const float* amount = data.Find<float>(DuelField::DAMAGE);
    const auto* receiver = target.Find<DamageReceiver>();
    if (receiver && amount && std::isfinite(*amount) && *amount >= 0) receiver->TakeDameFromServer(*amount);
}

void UpdateAnimation(const EntityPvp& puppet, ActionAnimation animation) {
    if (auto* mining = puppet.Find<Mining>()) {
        mining->UpdateAnimation(animation);
    } else if (auto* soldier = puppet.Find<Soldier>()) {
        soldier->UpdateAnimation(animation);
    } else if (const auto* towering = puppet.Find<Towering>()) {
        towering->UpdateAnimation(animation);
    }
}

void StopFighting(const EntityPvp& puppet) {
    if (auto* soldier = puppet.Find<Soldier>()) soldier->StopFighting();
    if (auto* towering = puppet.Find<Towering>()) towering->StopFighting();
}

rt::Json ToJson(const net::Value& value) {
    const auto convert = []<typename Kind>(const Kind& held) -> rt::Json {
        if constexpr (std::is_same_v<Kind, net::Object>) {
            rt::Json json = rt::Json::Object();
            for (const net::Object::Field& field : held.GetFields()) json.Set(field.key, ToJson(field.value));
            return json;
        } else if constexpr (std::is_same_v<Kind, net::Array>) {
            rt::Json json = rt::Json::Array();
            for (const net::Value& item : held) json.Add(ToJson(item));
            return json;
        } else {
            return held;
        }
    };
    return std::visit(convert, value);
}

}  // namespace

const rt::Ref<EntityPvpManager>& EntityPvpManager::Instance() { return rt::Global<Current>().hub; }

void EntityPvpManager::OnWake() {
    rt::Global<Current>().hub = this;
    client = GameServerConnection::Connection();
}

void EntityPvpManager::OnStart() {
    rt::CallRepeatedly(0, BundleQueue::kSecondsBetweenSends, {*this, &EntityPvpManager::SendBundle});
}

void EntityPvpManager::AddNewEntityPvp(EntityPvp& entityPvp) {
    const std::string& id = entityPvp.GetEntityID();
    if (!entities.try_emplace(id, entityPvp).second) throw std::invalid_argument("The id " + id + " is taken");
}

EntityPvp* EntityPvpManager::GetEntity(const std::string& id) const {
    const auto found = entities.find(id);
    return found == entities.end() ? nullptr : found->second.Get();
}

void EntityPvpManager::AddBundle(const std::string& entityID, EntityPvpBundle bundle) {
    const bool isState =
        bundle.command == DuelCommand::UPDATE_POSITION || bundle.command == DuelCommand::UPDATE_VELOCITY ||
        bundle.command == DuelCommand::UPDATE_ANIMATION || bundle.command == DuelCommand::UPDATE_FACE_TO;
    isState ? queue_.Replace(entityID, std::move(bundle)) : queue_.Append(entityID, std::move(bundle));
}

void EntityPvpManager::SendBundle() {
    for (const auto& [id, entity] : entities) {
        if (entity) entity->UpdateBeforeSend();
    }
    if (queue_.IsEmpty()) return;
    net::Object message = queue_.TakeMessage();
    if (client && client->IsInGameRoom()) client->SendToRoom(DuelCommand::SEND_BUNDLE, std::move(message));
}

void EntityPvpManager::HandleBundle(const net::Object& data) {
    for (const net::Object* wrapper : GetListedObjects(data)) {
        const std::optional<std::string> id = DuelDataHelper::GetEntityID(*wrapper);
        if (!id) continue;
        for (const net::Object* entry : GetListedObjects(*wrapper)) {
            const auto* command = entry->Find<std::string>(DuelField::BUNDLE_COMMAND);
            const auto* entryData = entry->Find<net::Object>(DuelField::BUNDLE_DATA);
            if (command && entryData) HandleEntry(*id, *command, *entryData);
        }
    }
}

// Damage and death reach either side's objects, as each game tells of the blows that land there. Everything else
// reaches only the sender's own: the opponent would otherwise move, turn, stop and set on this player's army. An object
// that has fallen here, if only a moment ago from a blow that its owner has yet to hear of, does nothing more that
// its owner reports, and an object without a mover (a statue, which reports no moves) is not moved: the opponent
// could carry its statue out of reach.
void EntityPvpManager::HandleEntry(const std::string& id, std::string_view command, const net::Object& data) {
    EntityPvp* target = GetEntity(id);
    if (!target) return;

    if (command == DuelCommand::DIE) {
        target->KillMe();
        entities.erase(id);
    } else if (!target->IsAlive()) {
        return;
    } else if (command == DuelCommand::TAKE_DAME) {
        TakeDame(*target, data);
    } else if (!target->IsSimulatedHere() && target->movePvp) {
        DrivePuppet(*target, command, data);
    }
}

void EntityPvpManager::DrivePuppet(EntityPvp& puppet, std::string_view command, const net::Object& data) const {
    if (command == DuelCommand::UPDATE_POSITION) {
        if (const auto position = GetRequiredVector(data)) puppet.UpdateLocalPosition(*position);
    } else if (command == DuelCommand::UPDATE_VELOCITY) {
        if (const auto velocity = GetRequiredVector(data)) puppet.UpdateVelocity(velocity->XY());
    } else if (command == DuelCommand::UPDATE_ANIMATION) {
        if (const auto animation = DuelDataHelper::GetAnimation(data)) UpdateAnimation(puppet, *animation);
    } else if (command == DuelCommand::UPDATE_FACE_TO) {
        if (const bool* forward = data.Find<bool>(DuelField::FACE_TO)) puppet.movePvp->UpdateFaceTo(*forward);
    } else if (command == DuelCommand::FIGHT_INFORMATION) {
        FightFromInformation(puppet, data);
    } else if (command == DuelCommand::MAGIC_SPAWN) {
        if (auto* wizard = puppet.Find<Wizard>()) wizard->OnSpawnFromServer();
    } else if (command == DuelCommand::STOP_FIGHTING) {
        StopFighting(puppet);
    }
}

void EntityPvpManager::FightFromInformation(const EntityPvp& puppet, const net::Object& data) const {
    const std::optional<std::string> enemyId = DuelDataHelper::GetEntityID(data, DuelField::ENTITY_ID_ENEMY);
    const std::optional<ActionAnimation> animation = DuelDataHelper::GetAnimation(data);
    const EntityPvp* enemy = enemyId ? GetEntity(*enemyId) : nullptr;
    // Only with a foe that can be struck: the weapons that the fight raises deal their blows to its receiver.
    if (!animation || !enemy || !enemy->Find<DamageReceiver>()) return;

    if (auto* soldier = puppet.Find<Soldier>()) soldier->FightFromInformation(enemy->GetEntity(), *animation);
    if (auto* towering = puppet.Find<Towering>()) towering->FightFromInformation(enemy->GetEntity(), *animation);
}

rt::Vec3 EntityPvpManager::GetEntityPosition(const std::string& id) const {
    if (const EntityPvp* entity = GetEntity(id)) return entity->GetPosition();
    rt::log::Error("Null entity with id: {}", id);
    return {};
}

std::string EntityPvpManager::GetRandomEntityID() {
    constexpr std::string_view chars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string id = DuelDataHelper::DrawText(chars, 12);
    rt::log::Error("{}", id);
    return id;
}

void EntityPvpManager::WriteToFile(const net::Object& data) {
    const std::string folder = rt::os::RunDataFolder();
    std::ofstream(folder + "/log.txt", std::ios::app) << ToJson(data).Dump() << '\n';
    rt::log::Error("{}", folder);
}

}  // namespace Tolvane
