/*
 * Declares a push message service and an implementation that does nothing, so callers need no
 * special case where there is no messaging. Both use the same inherited registry name, so
 * registering one replaces the other.
 */
#pragma once

#include <string>

#include "foundation/services/Service.hpp"
#include "runtime/core/Callback.hpp"

namespace Tolvane {

/// Push messages.
class MessagingManager : public Service {
public:
    static constexpr RegisterService kService{"MessagingManager"};

    virtual void SetOnTokenReceivedCallback(rt::Callback<void(const std::string&)> callback) = 0;
    virtual void Start() = 0;
};

/// Never receives a token or a message.
class NullMessagingManager final : public MessagingManager {
public:
    rt::Task<bool> Initialize() override { return rt::CompletedTask(true); }
    void SetOnTokenReceivedCallback(rt::Callback<void(const std::string&)>) override {}
    void Start() override {}
};

}  // namespace Tolvane
