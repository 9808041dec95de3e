#include "net/FrameReader.hpp"

#include "net/Message.hpp"

namespace net {

bool FrameReader::Feed(std::string_view bytes, const std::function<bool(std::string_view)>& onFrame) {
    const bool continues = !pending_.empty();
    if (continues) bytes = pending_.append(bytes);

    while (bytes.size() >= kLengthBytes) {
        std::size_t length = 0;
        for (const char byte : bytes.substr(0, kLengthBytes)) length = length << 8 | static_cast<unsigned char>(byte);
        if (length > kLargestFrame) return false;
        if (bytes.size() < kLengthBytes + length) break;
        if (!onFrame(bytes.substr(0, kLengthBytes + length))) return false;
        bytes.remove_prefix(kLengthBytes + length);
    }
    // A new string, so that the room for one large frame is not kept for ever.
    if (!continues || bytes.size() != pending_.size()) std::string(bytes).swap(pending_);
    return true;
}

}  // namespace net
