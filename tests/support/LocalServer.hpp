/*
 * Runs the server on a background thread from construction until destruction.
 */
#pragma once

#include <spdlog/spdlog.h>

#include <thread>

#include "server/Server.hpp"

/// The real duel server on a free loopback port and a thread of its own.
class LocalServer {
public:
    explicit LocalServer(std::string loginCode, server::Options options = {})
        : server_(WithLocalPort(std::move(loginCode), std::move(options))) {
        spdlog::set_level(spdlog::level::warn);
        thread_ = std::thread([this] { server_.Run(); });
    }

    ~LocalServer() {
        server_.Stop();
        // Destroying a thread that is still joinable would terminate the process.
        thread_.join();
    }

    int GetPort() const { return port_; }

private:
    static server::Options WithLocalPort(std::string loginCode, server::Options options) {
        // Port 0 lets the system pick a free port, which port_ reads back.
        options.ports = {0};
        options.loginCode = std::move(loginCode);
        return options;
    }

    server::Server server_;
    // Must stay declared after server_, because members initialize in declaration order.
    int port_ = server_.GetPorts().front();
    std::thread thread_;
};
