#pragma once

#include <spdlog/spdlog.h>

#include <thread>

#include "server/Server.hpp"

/// The real duel server on a free loopback port and a thread of its own.
class LocalServer {
public:
    explicit LocalServer(std::string loginCode) : server_({.ports = {0}, .loginCode = std::move(loginCode)}) {
        spdlog::set_level(spdlog::level::warn);
        thread_ = std::thread([this] { server_.Run(); });
    }

    ~LocalServer() {
        server_.Stop();
        thread_.join();
    }

    int GetPort() const { return port_; }

private:
    server::Server server_;
    int port_ = server_.GetPorts().front();
    std::thread thread_;
};
