/*
 * Runs the real server on a local port and talks to it with real clients and bare sockets, so
 * login, matching, relaying and every limit are checked over TCP. Player turns the client's event
 * queue into a strict script: each expected event must be the very next one. ExpectSilence serves
 * both as a check that nothing else came and as a barrier before another connection acts. Limits
 * are set by starting the server anew with other Options, and the log is captured to see what was
 * reported. Hush, Census and Zone are also tested directly, without a network.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <poll.h>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <list>

#include "net/Client.hpp"
#include "net/DuelProtocol.hpp"
#include "server/Census.hpp"
#include "server/DuelRoom.hpp"
#include "server/Hush.hpp"
#include "server/Zone.hpp"
#include "support/LocalServer.hpp"

namespace server {
namespace {

using namespace net;
using namespace std::chrono_literals;
using namespace Tolvane;

// Polls, because the server answers on its own time. The bound of 20 seconds turns an answer that
// does not come into a failure instead of a hang.
template <typename Condition>
void WaitFor(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
        std::this_thread::sleep_for(1ms);
    }
}

struct Player : Client {
    /// The next event, which has to be a `T`.
    template <typename T>
    T Next() {
        std::optional<Event> event;
        WaitFor([&] { return (event = NextEvent()).has_value(); });
        // Throws if another kind of event comes first, so an event that no test step expects fails
        // the test instead of being skipped.
        return std::get<T>(*event);
    }

    Object NextResponse(std::string_view command) {
        const auto response = Next<event::ExtensionResponse>();
        EXPECT_EQ(response.cmd, command);
        return response.params;
    }

    /// A round trip: all that this player sent has been handled, and nothing was on its way here.
    void ExpectSilence() {
        // Messages on one connection keep their order, so whatever the server sent this player
        // before the ping's answer would be taken first and make Next fail.
        StartLagMonitor(1000);
        Next<event::PingPong>();
    }

    void QuickPlay(int version = 1) { SendToZone("QUICK_PLAY", {{"cp", 5}, {"version_code", version}}); }
};

/// The server's log, for as long as it lives.
class LogLines {
public:
    // The logger shares ownership of the sink, so it has to be taken out again at the end. Only
    // the latest 256 lines are kept; older ones drop out.
    LogLines() { spdlog::default_logger()->sinks().push_back(sink_); }
    ~LogLines() { std::erase(spdlog::default_logger()->sinks(), sink_); }

    std::vector<std::string> Containing(std::string_view text) const {
        std::vector<std::string> lines = sink_->last_formatted();
        std::erase_if(lines, [text](const std::string& line) { return line.find(text) == std::string::npos; });
        return lines;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
};

/// A bare TCP connection, from any address of the loopback range.
struct BareSocket : asio::ip::tcp::socket {
    BareSocket(asio::io_context& io, int port, const char* from = "127.0.0.1") : asio::ip::tcp::socket(io) {
        open(asio::ip::tcp::v4());
        // The chosen source address makes the server see different hosts, and port 0 lets the
        // system pick a free one.
        bind({asio::ip::make_address(from), 0});
        connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
    }

    /// Whether the server answers a ping within a few seconds, rather than closing the connection.
    bool IsServed() {
        // What an earlier question left unread would pass for an answer.
        char unread[256];
        while (::recv(native_handle(), unread, sizeof unread, MSG_DONTWAIT) > 0) {
        }
        std::error_code error;
        asio::write(*this, asio::buffer(Encode({Op::Ping, 1})), error);
        pollfd answer{.fd = native_handle(), .events = POLLIN, .revents = 0};
        // A closed connection also makes poll report the socket, so only a byte actually read
        // counts as an answer.
        if (error || ::poll(&answer, 1, 5000) != 1) return false;
        char byte = 0;
        return ::recv(native_handle(), &byte, 1, 0) == 1;
    }
};

class ServerTest : public testing::Test {
protected:
    Player& Connect() {
        // A list, because the references handed out must stay valid as more players join.
        Player& player = players.emplace_back();
        player.Connect("127.0.0.1", server->GetPort());
        EXPECT_TRUE(player.Next<event::Connection>().success);
        return player;
    }

    Player& LogIn(std::string_view name) {
        Player& player = Connect();
        player.Login(name, "", ZONE_NAME, {{"lc", "code"}});
        player.Next<event::Login>();
        // Only a named player is put into the lobby at login; waiting for that event as a guest
        // would time out.
        if (!name.empty()) player.Next<event::RoomJoin>();
        return player;
    }

    /// Two players who have both been told "2".
    std::pair<Player&, Player&> Match() {
        Player& ann = LogIn("Ann");
        Player& bob = LogIn("Bob");
        ann.QuickPlay();
        // Makes sure that the server has Ann's request before Bob's, so that she is always the
        // first player and he the second.
        ann.ExpectSilence();
        bob.QuickPlay();
        for (Player* player : {&ann, &bob}) {
            player->Next<event::RoomJoin>();
            player->SendToRoom("1");
        }
        // Ann was in the game room first and so sees Bob enter; he gets no such event for her.
        ann.Next<event::UserEnterRoom>();
        EXPECT_EQ(ann.NextResponse("2").Get<std::string>("b"), "Bob");
        EXPECT_EQ(bob.NextResponse("2").Get<std::string>("b"), "Ann");
        return {ann, bob};
    }

    // The order of these members matters. The log is attached before the server starts and
    // detached after it is destroyed, as the logger's list of sinks must not change while another
    // thread logs. The players go first of all.
    LogLines log;
    std::optional<LocalServer> server{"code"};
    std::list<Player> players;
};

TEST_F(ServerTest, ANamedLoginNeedsTheCodeAndAGuestGetsNoRoom) {
    Player& stranger = Connect();
    stranger.Login("Eve", "", ZONE_NAME, {{"lc", "codecode"}});
    EXPECT_EQ(stranger.Next<event::LoginError>().errorMessage, "Wrong login code");

    Player& guest = LogIn("");
    guest.ExpectSilence();
    EXPECT_NE(guest.GetMySelf()->name, LogIn("").GetMySelf()->name);

    Player& ann = LogIn("Ann");
    EXPECT_EQ(ann.GetLastJoinedRoom()->name, "TheLobby");
    // A second login under the same name is accepted and gets an id of its own.
    EXPECT_NE(ann.GetMySelf()->id, LogIn("Ann").GetMySelf()->id);
}

TEST_F(ServerTest, ADuelIsHeldForTheSlowerPlayerAndThenRelayedInOrder) {
    auto [ann, bob] = Match();
    EXPECT_EQ(ann.GetMySelf()->playerId, 1);
    EXPECT_EQ(bob.GetMySelf()->playerId, 2);

    const Object bundle{{"o", Array{1.0f}}, {"a", "17"}};
    ann.SendToRoom("5", {{"c", 1}, {"h", 1}});
    ann.SendToRoom("17", bundle);
    ann.SendToRoom("3");
    // The answer to "5" comes to Ann at once, while Bob's copy and all that follows wait until he
    // has sent something himself.
    const Object mine = ann.NextResponse("5");
    ann.ExpectSilence();
    bob.ExpectSilence();

    bob.SendToRoom("3");
    const Object theirs = bob.NextResponse("5");
    EXPECT_EQ(theirs.Get<std::string>("g"), mine.Get<std::string>("g"));
    EXPECT_EQ(mine.Get<int>("h"), 1);
    // Both copies carry the same "g", but "h" is told from the receiver's side: 1 for one's own, 2
    // for the opponent's.
    EXPECT_EQ(theirs.Get<int>("h"), 2);
    EXPECT_TRUE(bob.NextResponse("17") == bundle);
    bob.NextResponse("4");
    ann.NextResponse("4");

    bob.Logout();
    // Logging out clears the player's own state without waiting for the server.
    EXPECT_EQ(bob.GetMySelf(), nullptr);
    EXPECT_EQ(ann.Next<event::UserExitRoom>().user.name, "Bob");
    EXPECT_EQ(ann.GetLastJoinedRoom()->users.size(), 1u);
    ann.ExpectSilence();
}

TEST_F(ServerTest, OnlyThoseWhoStillWaitWithTheSameVersionAreMatched) {
    Player& gone = LogIn("Gone");
    gone.QuickPlay();
    // Asking twice must not put the same player into the queue twice, where it could be matched
    // with itself.
    gone.QuickPlay();
    gone.LeaveRoom();
    gone.ExpectSilence();
    Player& old = LogIn("Old");
    old.QuickPlay(0);
    Player& ann = LogIn("Ann");
    ann.QuickPlay();
    ann.ExpectSilence();
    // Both are waiting, but with versions 0 and 1, and the entry of the player who left is gone,
    // so nobody is matched.
    old.ExpectSilence();

    gone.QuickPlay();
    gone.Next<event::RoomJoin>();
    // Whoever has left the lobby is first brought back there, although Ann is waiting. Only the
    // next request makes a match.
    EXPECT_EQ(gone.GetLastJoinedRoom()->name, "TheLobby");
    gone.QuickPlay();
    gone.Next<event::RoomJoin>();
    EXPECT_TRUE(gone.GetLastJoinedRoom()->isGame);
    gone.ExpectSilence();
}

TEST_F(ServerTest, AMatchMadeWhileLeavingNeverStarts) {
    Player& ann = LogIn("Ann");
    ann.QuickPlay();
    ann.ExpectSilence();
    Player& bob = LogIn("Bob");
    bob.QuickPlay();
    bob.Next<event::RoomJoin>();

    // The server has already moved Ann into the game, but she has not taken that event. Leaving
    // now must hide the join from her and take her out of the new room, which Bob sees as an exit.
    ann.LeaveRoom();
    ann.ExpectSilence();
    EXPECT_EQ(ann.GetLastJoinedRoom(), nullptr);
    bob.Next<event::UserExitRoom>();
}

TEST_F(ServerTest, GuestsFindCreateAndFillListedRooms) {
    const Room wish{.name = "Mine", .group = "games", .isGame = true, .maxUsers = 2};
    Player& host = LogIn("");
    // The same wish under an unknown extension id is refused, which shows that the id is checked
    // and not just the room's settings.
    host.CreateRoom(wish, "Other", EXTENSION_CLASS);
    host.Next<event::RoomCreationError>();
    host.CreateRoom(wish, EXTENSION_ID, EXTENSION_CLASS);
    host.Next<event::RoomJoin>();
    const int id = host.Next<event::RoomAdded>().room.id;

    Player& second = LogIn("");
    EXPECT_EQ(second.GetRooms().at(id).userCount, 1);
    second.JoinRoom(id);
    second.Next<event::RoomJoin>();
    Player& third = LogIn("");
    third.JoinRoom(id);
    EXPECT_EQ(third.Next<event::RoomJoinError>().errorMessage, "The room is full");

    host.Disconnect();
    second.Disconnect();
    // The room goes once its last user is gone, and guests who are not in it are told.
    EXPECT_EQ(third.Next<event::RoomRemoved>().roomId, id);
}

TEST_F(ServerTest, MisbehavingCostsOnlyThatConnection) {
    auto [ann, bob] = Match();
    // A frame starts with its length in four bytes, highest first. The cases are a frame of one
    // unreadable byte, a length of almost 2 GiB, a message out of place, and a command to Ann's
    // room from a connection that has not logged in. The explicit 5 is needed because the literal
    // begins with zero bytes.
    const std::string offences[] = {std::string("\0\0\0\1\xc1", 5), "\x7f\xff\xff\xff", Encode({Op::LoggedIn}),
                                    Encode({Op::Extension, ann.GetLastJoinedRoom()->id, "17"})};
    for (const std::string& offence : offences) {
        asio::io_context io;
        asio::ip::tcp::socket socket(io);
        socket.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(server->GetPort())});
        asio::write(socket, asio::buffer(offence));
        char byte = 0;
        // Blocks until the server closes the connection, and the end of the stream is thrown as an
        // error. A byte in reply would fail the test.
        EXPECT_THROW(socket.read_some(asio::buffer(&byte, 1)), std::system_error);
    }
    bob.ExpectSilence();

    // "4" is for the server to send. From a player it costs the connection.
    ann.SendToRoom("4");
    ann.Next<event::ConnectionLost>();
    bob.Next<event::UserExitRoom>();
}

// A player may add units only to its own army, and only under ids of a player's making that nobody uses yet: an id that
// the server hands out, or one that the opponent has given, would take the opponent's next unit with that id.
TEST_F(ServerTest, UnitsComeOnlyForTheSendersOwnArmyUnderIdsOfItsOwn) {
    const auto unit = [](std::string id) {
        return Object{{"c", 2}, {"h", 2}, {"d", Array{1.0f, 2.0f, 0.0f}}, {"g", std::move(id)}, {"a", "6"}};
    };
    // All but the last differ from a sound unit in one respect only: the id's form or its being
    // taken, the side, the type of "c", the length of "d", or an "a" that does not match the
    // command.
    const std::pair<std::string, Object> offences[] = {
        {"6", unit("u5")},
        {"6", unit("ABC")},
        {"6", unit("abcdefgh")},
        {"6", unit("BOBS0001")},
        {"6", unit("ANNS0001").Put("h", 1)},
        {"6", unit("ANNS0001").Put("c", "2")},
        {"6", unit("ANNS0001").Put("d", Array{1.0f, 2.0f})},
        {"6", unit("ANNS0001").Put("a", "17")},
        {"5", {{"c", 6}, {"h", 2}}},
    };
    for (const auto& [command, offence] : offences) {
        auto [ann, bob] = Match();
        ann.SendToRoom("6", unit("ANNS0002"));
        bob.SendToRoom("6", unit("BOBS0001"));
        // Waiting for Bob's unit guarantees that BOBS0001 is in use before Ann offends with it.
        EXPECT_TRUE(ann.NextResponse("6") == unit("BOBS0001"));
        ann.SendToRoom(command, offence);
        ann.Next<event::ConnectionLost>();
        // Bob hears of the unit that was sound, and then that Ann has gone.
        EXPECT_TRUE(bob.NextResponse("6") == unit("ANNS0002"));
        bob.Next<event::UserExitRoom>();
    }
}

// Each player's units are bounded apart: one who has announced as many as a duel holds is dropped at the next, and
// the opponent's units still go through. Counted together, the opponent's next unit would have been the one too many.
TEST_F(ServerTest, APlayerWhoAnnouncesTooManyUnitsIsTheOneWhoGoes) {
    server::Options unbounded;
    // Zero lifts the limit on the rate, so that only the number of units can get Ann dropped.
    unbounded.mostRelayedKiBPerSecond = 0;
    server.reset();
    server.emplace("code", unbounded);
    auto [ann, bob] = Match();
    for (Player* player : {&ann, &bob}) player->SendToRoom("3");
    for (Player* player : {&ann, &bob}) player->NextResponse("4");
    const auto unit = [](std::string id) { return Object{{"c", 2}, {"h", 2}, {"g", std::move(id)}, {"a", "6"}}; };
    // Gives eight characters and no duplicates: 7 becomes 10000007 and then A0000007. The added
    // ten million keeps the length the same for every number.
    const auto annsId = [](std::size_t number) {
        std::string id = std::to_string(10'000'000 + number);
        id.front() = 'A';
        return id;
    };
    for (std::size_t number = 0; number < DuelRoom::kMostAnnouncedIds; ++number)
        ann.SendToRoom("6", unit(annsId(number)));
    // Exactly the permitted number is still accepted; the one sent further down is the first too
    // many.
    ann.ExpectSilence();
    bob.SendToRoom("6", unit("BOBS0001"));
    EXPECT_TRUE(ann.NextResponse("6") == unit("BOBS0001"));

    ann.SendToRoom("6", unit("ANNS0001"));
    ann.Next<event::ConnectionLost>();
    // Bob gets all the permitted units and then the exit, so the surplus one was not relayed.
    for (std::size_t number = 0; number < DuelRoom::kMostAnnouncedIds; ++number) bob.NextResponse("6");
    bob.Next<event::UserExitRoom>();
}

TEST_F(ServerTest, WhatIsHeldAndWhatIsUnreadAreBounded) {
    auto [ann, bob] = Match();
    // Bob has sent nothing since the match, so the server has to hold these 400,000 bytes for him,
    // which is beyond its bound. The sender is dropped, not the one who is slow.
    for (int count = 0; count < 4; ++count) ann.SendToRoom("17", {{"x", std::string(100'000, 'x')}});
    ann.Next<event::ConnectionLost>();
    bob.Next<event::UserExitRoom>();

    asio::io_context io;
    asio::ip::tcp::socket deaf(io);
    deaf.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(server->GetPort())});
    std::string pings;
    for (int count = 0; count < 5000; ++count) pings += Encode({Op::Ping, 1 << 30});
    std::error_code dropped;
    // The answers are never read, so they pile up at the server until it closes the connection.
    // That shows here as a failed write, well before the rounds run out.
    for (int round = 0; round < 1000 && !dropped; ++round) asio::write(deaf, asio::buffer(pings), dropped);
    EXPECT_TRUE(dropped);
    bob.ExpectSilence();
}

TEST_F(ServerTest, ALostConnectionClearsTheSessionWithoutAPump) {
    auto [ann, bob] = Match();
    const int port = server->GetPort();
    server.reset();
    // No event is taken while waiting: the connection's state must change by itself, and the
    // session be cleared, before anyone asks for the event.
    WaitFor([&] { return !ann.IsConnected(); });
    EXPECT_EQ(ann.GetMySelf(), nullptr);
    EXPECT_EQ(ann.GetLastJoinedRoom(), nullptr);
    ann.Next<event::ConnectionLost>();

    ann.Connect("127.0.0.1", port);
    // With nobody listening on the port, the failure arrives as an event and not as an exception.
    EXPECT_FALSE(ann.Next<event::Connection>().success);
}

TEST_F(ServerTest, AFlooderLosesItsOwnConnectionAndItsOpponentSeesItLeave) {
    // 256 KiB at once.
    server.emplace("code", Options{.mostRelayedKiBPerSecond = 64});
    auto [ann, bob] = Match();
    for (Player* player : {&ann, &bob}) player->SendToRoom("3");
    for (Player* player : {&ann, &bob}) player->NextResponse("4");

    const Object bundle{{"x", std::string(16'000, 'x')}, {"a", "17"}};
    const auto countBundles = [&bob](int count) {
        for (; count > 0; --count) bob.NextResponse("17");
    };
    for (int count = 0; count < 8; ++count) ann.SendToRoom("17", bundle);
    // These 128,000 bytes are over the rate of one second but within the 256 KiB allowed at once,
    // so all are relayed.
    countBundles(8);
    ann.ExpectSilence();
    for (int count = 0; count < 64; ++count) ann.SendToRoom("17", bundle);
    ann.Next<event::ConnectionLost>();

    // The count also goes up for the exit event itself, so it starts at -1: three bundles and an
    // exit give 3.
    int relayed = -1;
    for (std::optional<Event> event; !event || !std::holds_alternative<event::UserExitRoom>(*event); ++relayed) {
        WaitFor([&] { return (event = bob.NextEvent()).has_value(); });
    }
    // Some of the 64 bundles, about 1,000,000 bytes in all, may get through before Ann is cut off,
    // but not all of them.
    EXPECT_LT(relayed, 64);
    bob.ExpectSilence();
    EXPECT_EQ(bob.GetMySelf()->name, "Bob");
    EXPECT_THAT(log.Containing("sent its opponent more than 64 KiB a second"), testing::SizeIs(1));
}

TEST_F(ServerTest, AFewAddressesCannotCrowdOutTheOthersAndAreToldOnceAMinute) {
    server.emplace("code", Options{.mostConnections = 5, .mostConnectionsPerAddress = 3});
    asio::io_context io;
    std::list<BareSocket> crowd;
    for (int count = 0; count < 5; ++count) crowd.emplace_back(io, server->GetPort(), "127.0.0.3");
    std::vector<bool> served;
    for (BareSocket& socket : crowd) served.push_back(socket.IsServed());
    // The fourth and fifth are over the limit of 3 for one address. Together they make a single
    // log line, as they come within a minute.
    EXPECT_THAT(served, testing::ElementsAre(true, true, true, false, false));
    EXPECT_THAT(log.Containing("Refused a connection from 127.0.0.3: that address holds its most, 3"),
                testing::SizeIs(1));

    // Others still come in, up to the bound of all.
    Player& ann = LogIn("Ann");
    ann.ExpectSilence();
    BareSocket second(io, server->GetPort(), "127.0.0.4");
    EXPECT_TRUE(second.IsServed());

    // The server is full. The crowded address gives way, its newest first, until it holds no more than one beyond the
    // newcomer's.
    std::list<BareSocket> newcomers;
    served.clear();
    for (const char* from : {"127.0.0.5", "127.0.0.6", "127.0.0.7"}) {
        served.push_back(newcomers.emplace_back(io, server->GetPort(), from).IsServed());
    }
    // The places are held 3, 1 and 1. The first newcomer brings the crowd down to 2 and the second
    // to 1. The third finds that every address holds just one, so nobody gives way and it is
    // refused itself.
    EXPECT_THAT(served, testing::ElementsAre(true, true, false));
    // Both from one address, within a minute.
    EXPECT_THAT(log.Containing("gave way, as the server was full"), testing::SizeIs(1));
    EXPECT_THAT(log.Containing("Refused a connection from 127.0.0.7: the server holds its most, 5"),
                testing::SizeIs(1));
    served.clear();
    for (BareSocket& socket : crowd) served.push_back(socket.IsServed());
    // Only the oldest of the crowd is left: two were refused at the start and two gave way, the
    // newest first.
    EXPECT_THAT(served, testing::ElementsAre(true, false, false, false, false));
    ann.ExpectSilence();
    EXPECT_TRUE(second.IsServed());
}

TEST_F(ServerTest, AnAddressWhoseConnectionsMisbehaveFillsNoMoreThanALineAMinute) {
    asio::io_context io;
    for (const char* from : {"127.0.0.8", "127.0.0.8", "127.0.0.8", "127.0.0.9"}) {
        BareSocket socket(io, server->GetPort(), from);
        asio::write(socket, asio::buffer(std::string("\0\0\0\1\xc1", 5)));
        char byte = 0;
        // Waiting for the close before the next round makes sure that each offence has been dealt
        // with.
        EXPECT_THROW(socket.read_some(asio::buffer(&byte, 1)), std::system_error);
    }
    EXPECT_THAT(log.Containing("Dropped 127.0.0.8"), testing::SizeIs(1));
    EXPECT_THAT(log.Containing("Dropped 127.0.0.9"), testing::SizeIs(1));
}

TEST(HushTest, LetsOneLineAMinuteThroughForEachAddress) {
    Hush hush;
    const auto start = Hush::Clock::now();
    const auto first = asio::ip::make_address("127.0.0.1");
    const auto second = asio::ip::make_address("::1");
    const std::tuple<asio::ip::address, std::chrono::seconds, bool> lines[] = {
        {first, 0s, true}, {first, 59s, false}, {second, 59s, true}, {first, 60s, true}, {second, 61s, false},
    };
    for (const auto& [address, after, allowed] : lines) {
        EXPECT_EQ(hush.Allows(address, start + after), allowed) << address << " after " << after.count() << " s";
    }
}

TEST_F(ServerTest, APeerThatFindsTheMemorySpentIsToldSo) {
    server.emplace("code", Options{.memoryBudgetMiB = 1});
    asio::io_context io;
    // Each starts a frame of 120 KiB and sends most of it: eight of them fit in the budget, and not nine.
    std::string part("\0\1\xe0\0", 4);
    part.resize(118 << 10, 'x');
    std::list<BareSocket> hoarders;
    std::error_code dropped;
    for (int count = 0; count < 9; ++count) {
        // The error is ignored, since a connection may be dropped while it is still being written
        // to. The log is what counts.
        asio::write(hoarders.emplace_back(io, server->GetPort()), asio::buffer(part), dropped);
    }
    WaitFor([&] { return !log.Containing("Dropped").empty(); });
    EXPECT_THAT(log.Containing("Dropped"),
                testing::Each(testing::HasSubstr(
                    "found no room for a frame that it had sent in part: the server's 1 MiB for waiting bytes")));
}

// One host usually has a whole IPv6 network of 64 bits to itself.
TEST(CensusTest, AnAddressIsCountedWithTheOthersOfItsHost) {
    // An IPv4 address counts by itself, also when written as a mapped IPv6 one. Other IPv6
    // addresses keep their first 64 bits only.
    const std::pair<const char*, const char*> cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::"},
        {"::1", "::"},
    };
    for (const auto& [address, group] : cases) {
        EXPECT_EQ(Census::GroupOf(asio::ip::make_address(address)), asio::ip::make_address(group)) << address;
    }
}

TEST(ZoneTest, TheOldestPeerWithoutALoginFromTheMostCrowdedAddressMakesRoom) {
    struct Idler : Peer {
        bool dropped = false;
        void SendFrame(std::string_view) override {}
        // Only notes the call. The zone is not told of a disconnection by this, so the test does
        // that itself below.
        void Drop(std::string_view) override { dropped = true; }
    };
    // Where the first of them comes from, where all the others come from, and which of them make room for the last.
    const struct {
        const char* first;
        const char* others;
        std::vector<std::size_t> dropped;
    } cases[] = {
        {"127.0.0.1", "127.0.0.1", {0}},
        // A player resting at the name panel is not pushed out by a crowd from elsewhere.
        {"127.0.0.1", "127.0.0.2", {1}},
    };
    for (const auto& [first, others, dropped] : cases) {
        Zone zone("code");
        // One more than the bound, so exactly one must go when the last arrives. The vector is not
        // resized afterwards, as the zone is given references to its elements.
        std::vector<Idler> idlers(Zone::kMostPeersWithoutLogin + 1);
        for (std::size_t index = 0; index < idlers.size(); ++index) {
            idlers[index].origin = index == 0 ? first : others;
            zone.OnConnected(idlers[index]);
        }
        std::vector<std::size_t> found;
        for (std::size_t index = 0; index < idlers.size(); ++index) {
            if (idlers[index].dropped) found.push_back(index);
        }
        // If all share an address, the oldest of all goes, index 0. If the first comes from
        // elsewhere, the crowd's own oldest goes, index 1.
        EXPECT_EQ(found, dropped) << others;
        // One that has left no longer counts for its address.
        zone.OnDisconnected(idlers[found.front()]);
    }
}

}  // namespace
}  // namespace server
