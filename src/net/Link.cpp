/*
 * Runs TCP connections on one shared background thread and hands what arrives to the game through
 * a locked inbox. A Link is a thin handle: its calls are posted to the thread, where a Channel
 * does the work, and only Take and IsOpen read the channel directly. Bytes read are cut into
 * frames, decoded and delivered; frames to send gather in one buffer while another is being
 * written. Failures end in Close, which delivers Closed. Pending handlers own the channel, so it
 * can outlive its Link.
 */
#include "net/Link.hpp"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "net/FrameReader.hpp"
#include "net/Socket.hpp"

namespace net {
namespace {

using Clock = std::chrono::steady_clock;
using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kConnectTimeOut = 8s;
constexpr auto kLongestGoodbye = 1s;
// The third ping in a row without an answer reports the stall.
constexpr int kUnansweredPingsOfAStall = 2;

/// Beyond these, the other end has stopped reading, or the game has stopped pumping.
constexpr std::size_t kMostUnsentBytes = 4 << 20;
constexpr std::size_t kMostUntakenBytes = 8 << 20;

std::int32_t Milliseconds() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
    return static_cast<std::int32_t>(now.count() & 0x7fffffff);
}

}  // namespace

/// Runs for as long as any link exists.
class Link::Thread {
public:
    static std::shared_ptr<Thread> Share() {
        static std::mutex mutex;
        static std::weak_ptr<Thread> running;
        // Held while the thread is made, so that two links created at once cannot start two.
        const std::scoped_lock lock(mutex);
        std::shared_ptr<Thread> thread = running.lock();
        if (!thread) running = thread = std::make_shared<Thread>();
        return thread;
    }

    ~Thread() {
        // Without the guard, `run` returns once no handlers are left; the join waits for that,
        // including a closing channel's last write. The last link's destructor therefore blocks
        // here.
        work_.reset();
        thread_.join();
    }

    asio::io_context io{1};

private:
    asio::executor_work_guard<asio::io_context::executor_type> work_{io.get_executor()};
    // Declared last, because the thread uses `io` as soon as it starts and needs the guard to keep
    // `run` from returning at once.
    std::thread thread_{[this] { io.run(); }};
};

/// The background thread's side of a link. Only `isOpen` and `Take` may be used from another.
class Link::Channel : public std::enable_shared_from_this<Channel> {
    /// A handler that keeps the channel alive, and closes it instead of going on after an error.
    template <typename Next>
    auto Then(Next next) {
        return [self = shared_from_this(), next](std::error_code error, auto&& result) {
            // An operation may have succeeded just before the channel closed, so the error alone
            // does not tell.
            if (error || self->closed_) return self->Close();
            next(result);
        };
    }

public:
    explicit Channel(asio::io_context& io) : resolver_(io), socket_(io), deadline_(io), pinger_(io) {}

    std::atomic<bool> isOpen = false;

    std::optional<Arrival> Take() {
        const std::scoped_lock lock(mutex_);
        if (inbox_.empty()) return std::nullopt;
        auto [arrival, size] = std::move(inbox_.front());
        inbox_.pop_front();
        untakenBytes_ -= size;
        // A structured binding is not moved implicitly on return.
        return std::move(arrival);
    }

    void Connect(const std::string& host, int port) {
        // One deadline covers both the name lookup and the connecting.
        CloseAfter(kConnectTimeOut);
        resolver_.async_resolve(host, std::to_string(port), Then([this](const tcp::resolver::results_type& addresses) {
                                    asio::async_connect(socket_, addresses, Then([this](auto&&) { OnConnected(); }));
                                }));
    }

    void Send(const std::string& frame) {
        if (!isOpen) return;
        unsent_ += frame;
        if (unsent_.size() > kMostUnsentBytes) return Close();
        Write();
    }

    void PingEvery(Clock::duration interval) {
        // Ends the earlier timer, so that a new interval replaces the old one instead of running
        // beside it.
        pinger_.cancel();
        if (interval <= 0s || !isOpen) return;
        // Equality rather than "at least" reports a stall once, however many more pings go
        // unanswered.
        if (unansweredPings_++ == kUnansweredPingsOfAStall) Deliver(Stalled{true});
        Send(Encode({Op::Ping, Milliseconds()}));
        pinger_.expires_after(interval);
        pinger_.async_wait([self = shared_from_this(), interval](std::error_code cancelled) {
            if (!cancelled) self->PingEvery(interval);
        });
    }

    void CloseWhenSent() {
        // Write closes the channel once its buffers are empty; the deadline limits how long that
        // may take. A channel still connecting has nothing in `sending_` and closes at once.
        closing_ = true;
        if (sending_.empty()) return Close();
        CloseAfter(kLongestGoodbye);
    }

private:
    void CloseAfter(Clock::duration wait) {
        deadline_.expires_after(wait);
        deadline_.async_wait([self = shared_from_this()](std::error_code cancelled) {
            if (!cancelled) self->Close();
        });
    }

    void OnConnected() {
        deadline_.cancel();
        TuneForPlay(socket_);
        isOpen = true;
        Deliver(Opened{});
        Read();
    }

    void Read() {
        socket_.async_read_some(asio::buffer(received_), Then([this](std::size_t size) {
                                    const auto onFrame = [this](std::string_view frame) { return OnFrame(frame); };
                                    // The next read starts only after the frames are used up,
                                    // since they are views into `received_`.
                                    reader_.Feed({received_.data(), size}, onFrame) ? Read() : Close();
                                }));
    }

    bool OnFrame(std::string_view frame) {
        std::optional<Message> message = Decode(frame);
        if (!message) return false;
        if (message->op != Op::Pong) return Deliver(std::move(*message), frame.size());

        if (std::exchange(unansweredPings_, 0) > kUnansweredPingsOfAStall) Deliver(Stalled{false});
        // The server returns the ping's time as the id. The mask bridges the wrap: sent at
        // 2147483646 and answered at 3, the difference of -2147483643 becomes 5.
        const std::int64_t lag = std::int64_t{Milliseconds()} - message->id;
        return Deliver(Lag{static_cast<int>(lag & 0x7fffffff)}, frame.size());
    }

    void Write() {
        // One write at a time. asio needs `sending_` unchanged until it is done, so later frames
        // wait in `unsent_` and go out together.
        if (!sending_.empty()) return;
        if (unsent_.empty()) return closing_ ? Close() : void();
        sending_.swap(unsent_);
        asio::async_write(socket_, asio::buffer(sending_), Then([this](std::size_t) {
                              sending_.clear();
                              Write();
                          }));
    }

    bool Deliver(Arrival arrival, std::size_t size = 0) {
        const std::scoped_lock lock(mutex_);
        inbox_.emplace_back(std::move(arrival), size);
        // False past the limit makes the read loop close the channel. The arrival is in the inbox
        // all the same.
        return (untakenBytes_ += size) <= kMostUntakenBytes;
    }

    void Close() {
        if (std::exchange(closed_, true)) return;
        // `isOpen` falls before Closed can be taken, and its old value tells a lost connection
        // from one that was never made.
        Deliver(Closed{isOpen.exchange(false)});
        std::error_code ignored;
        static_cast<void>(socket_.close(ignored));
        resolver_.cancel();
        deadline_.cancel();
        pinger_.cancel();
    }

    tcp::resolver resolver_;
    tcp::socket socket_;
    asio::steady_timer deadline_;
    asio::steady_timer pinger_;
    std::array<char, std::size_t{16} * 1024> received_;
    FrameReader reader_;
    std::string unsent_;
    std::string sending_;
    int unansweredPings_ = 0;
    bool closing_ = false;
    bool closed_ = false;

    std::mutex mutex_;
    std::deque<std::pair<Arrival, std::size_t>> inbox_;
    std::size_t untakenBytes_ = 0;
};

Link::Link(const std::string& host, int port)
    : thread_(Thread::Share()), channel_(std::make_shared<Channel>(thread_->io)) {
    // Connecting cannot start in the Channel's constructor, because shared_from_this needs an
    // owning shared_ptr first.
    asio::post(thread_->io, [channel = channel_, host, port] { channel->Connect(host, port); });
}

Link::~Link() {
    asio::post(thread_->io, [channel = std::move(channel_)] { channel->CloseWhenSent(); });
}

bool Link::IsOpen() const { return channel_->isOpen; }

void Link::Send(const Message& message) {
    // Encoded on the caller's thread, so the message need not outlive the call.
    asio::post(thread_->io, [channel = channel_, frame = Encode(message)] { channel->Send(frame); });
}

void Link::SetPingInterval(float seconds) {
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    asio::post(thread_->io, [channel = channel_, interval] { channel->PingEvery(interval); });
}

std::optional<Link::Arrival> Link::Take() { return channel_->Take(); }

}  // namespace net
