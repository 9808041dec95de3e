// Frames from the opponent and the server into a duel's battle screen, as the connection would hand them over.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "HostedGame.hpp"
#include "duel/connection/DuelClient.hpp"
#include "duel/connection/GameServerConnection.hpp"
#include "foundation/scenes/SceneNames.hpp"
#include "net/FrameReader.hpp"
#include "net/Message.hpp"

namespace {

// Built on the first input and reused by later ones, so what one input leaves in the game is still
// there for the next. The object is never deleted, so its destructor, which would stop the
// runtime, does not run at exit.
HostedGame& GetGame() {
    static HostedGame* game = [] {
        auto* started = new HostedGame;
        started->Start();
        return started;
    }();
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HostedGame& game = GetGame();
    auto client = std::make_shared<Tolvane::DuelClient>();
    Tolvane::GameServerConnection::Connection() = client;
    rt::LoadScene(Tolvane::SceneNames::kDuel);
    if (!game.RunUntil([] { return rt::SceneRoot().name == Tolvane::SceneNames::kDuel; }, 5)) {
        std::fprintf(stderr, "The duel's screen did not open\n");
        std::abort();
    }

    net::FrameReader reader;
    reader.Feed({reinterpret_cast<const char*>(data), size}, [&](std::string_view frame) {
        std::optional<net::Message> message = net::Decode(frame);
        // Returning true here skips an undecodable frame or another kind of message and lets the
        // reader go on to the next frame.
        if (!message || message->op != net::Op::Extension) return true;
        client->On<net::event::ExtensionResponse>()({message->text, std::move(message->data)});
        // One step per message, so a contained exception aborts before the following message is
        // delivered.
        game.Step();
        return true;
    });
    for (int frame = 0; frame < 10; ++frame) game.Step();
    Tolvane::GameServerConnection::Connection() = nullptr;
    return 0;
}
