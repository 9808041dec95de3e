#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace net {

/// Cuts a stream of bytes into frames. It copies only a frame that arrives in pieces.
class FrameReader {
public:
    /// Hands each whole frame, length included, to `onFrame`, until that answers false.
    /// Answers false then, or when a frame announces more than `kLargestFrame` bytes; the stream is over in both cases.
    bool Feed(std::string_view bytes, const std::function<bool(std::string_view frame)>& onFrame);

    std::size_t GetPendingBytes() const { return pending_.size(); }

private:
    std::string pending_;
};

}  // namespace net
