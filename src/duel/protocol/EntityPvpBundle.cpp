/*
 * Builds the records that each tell one change of one object, and packs them into a single
 * message. The factories pair a command with its fields, and BundleQueue files the results under
 * the object's id. TakeMessage then nests them: the message lists the objects, and each object
 * lists its bundles in the order they were queued.
 */
#include "duel/protocol/EntityPvpBundle.hpp"

#include <utility>

#include "duel/protocol/DuelDataHelper.hpp"

namespace Tolvane {
namespace {

// The bundle keeps only a view of the command, so the text behind it must outlive the bundle, as a
// constant does.
EntityPvpBundle WithVector(std::string_view command, rt::Vec3 vector) {
    EntityPvpBundle bundle{command};
    DuelDataHelper::PutVector3(bundle.data, vector);
    return bundle;
}

}  // namespace

EntityPvpBundle EntityPvpBundle::Position(rt::Vec3 position) {
    return WithVector(DuelCommand::UPDATE_POSITION, position);
}

EntityPvpBundle EntityPvpBundle::Velocity(rt::Vec2 velocity) {
    // The zero fills the third component, without which GetVector3 would refuse the array: (3, 4)
    // travels as 3, 4, 0.
    return WithVector(DuelCommand::UPDATE_VELOCITY, {velocity, 0});
}

EntityPvpBundle EntityPvpBundle::Animation(Engine::ActionAnimation animation) {
    return {DuelCommand::UPDATE_ANIMATION, {{DuelField::ACTION_ANIMATION, static_cast<int>(animation)}}};
}

EntityPvpBundle EntityPvpBundle::FaceTo(bool forward) {
    return {DuelCommand::UPDATE_FACE_TO, {{DuelField::FACE_TO, forward}}};
}

EntityPvpBundle EntityPvpBundle::Fight(std::string enemyId, Engine::ActionAnimation animation) {
    return {
        DuelCommand::FIGHT_INFORMATION,
        {{DuelField::ENTITY_ID_ENEMY, std::move(enemyId)}, {DuelField::ACTION_ANIMATION, static_cast<int>(animation)}}};
}

EntityPvpBundle EntityPvpBundle::Damage(float amount) {
    return {DuelCommand::TAKE_DAME, {{DuelField::DAMAGE, amount}}};
}

net::Object EntityPvpBundle::ToDataObject() const {
    return {{DuelField::BUNDLE_COMMAND, std::string(command)}, {DuelField::BUNDLE_DATA, data}};
}

net::Object EntityPvpBundleWrapper::ToDataObject() const {
    net::Array entries;
    for (const EntityPvpBundle& bundle : bundles) entries.emplace_back(bundle.ToDataObject());
    return {{DuelField::ENTITY_ID, entityID}, {DuelField::BUNDLE_LIST_OBJECT, std::move(entries)}};
}

void BundleQueue::Append(const std::string& entityID, EntityPvpBundle bundle) {
    EntityPvpBundleWrapper& wrapper = wrappers[entityID];
    wrapper.entityID = entityID;
    wrapper.bundles.push_back(std::move(bundle));
}

void BundleQueue::Replace(const std::string& entityID, EntityPvpBundle bundle) {
    // The new entry goes to the end and does not take the old one's place: velocity A, fight, then
    // velocity B leaves fight, velocity B.
    std::erase_if(wrappers[entityID].bundles,
                  [&bundle](const EntityPvpBundle& waiting) { return waiting.command == bundle.command; });
    Append(entityID, std::move(bundle));
}

net::Object BundleQueue::TakeMessage() {
    net::Array elements;
    for (const auto& [id, wrapper] : wrappers) elements.emplace_back(wrapper.ToDataObject());
    // From here on the changes live only in the message, so a caller that does not send it loses
    // them.
    wrappers.clear();

    net::Object message;
    message.Put(DuelField::BUNDLE_LIST_OBJECT, std::move(elements));
    DuelDataHelper::PutCommandPrefix(message, DuelCommand::SEND_BUNDLE);
    return message;
}

}  // namespace Tolvane
