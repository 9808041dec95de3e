/*
 * Pads the input to whole 64-byte blocks and folds them one after another into a four-word state,
 * which is the digest.
 */
#include "monetisation/reminders/Md5.hpp"

#include <bit>
#include <cmath>
#include <string>

namespace Tolvane {
namespace {

using State = std::array<std::uint32_t, 4>;

constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kLengthBytes = 8;
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

std::uint32_t WordAt(std::string_view block, int index) {
    std::uint32_t word = 0;
    // Goes from the highest byte down, so the first byte ends up lowest. The cast to unsigned char
    // keeps bytes from 0x80 up from being sign-extended over the rest of the word.
    for (int byte = 3; byte >= 0; --byte) word = word << 8 | static_cast<unsigned char>(block[index * 4 + byte]);
    return word;
}

State Absorb(const State& state, std::string_view block) {
    // Copies the words, because the old state is added back in at the end.
    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        // Each round reads the 16 words in its own order, taken modulo 16 below: step 16 gives 5 *
        // 16 + 1 = 81, so word 1.
        const int words[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const auto sine = static_cast<std::uint32_t>(std::abs(std::sin(step + 1.0)) * 0x1p32);
        // Must be worked out before the shuffle below, which overwrites a.
        const std::uint32_t sum = a + mixes[round] + sine + WordAt(block, words[round] % 16);
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    return {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

}  // namespace

std::array<std::uint32_t, 4> Md5(std::string_view bytes) {
    // The marker byte is added even when the length already fits. "abc" grows to 4 bytes, then 56
    // with zeros and 64 with the length; 56 bytes of input leave no room for the length and take
    // two blocks.
    std::string padded = std::string(bytes) + '\x80';
    while (padded.size() % kBlockBytes != kBlockBytes - kLengthBytes) padded += '\0';
    const std::uint64_t bits = bytes.size() * 8;
    // Writes the length in bits, lowest byte first.
    for (std::size_t byte = 0; byte < kLengthBytes; ++byte) padded += static_cast<char>(bits >> 8 * byte);

    State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t start = 0; start < padded.size(); start += kBlockBytes) {
        state = Absorb(state, std::string_view(padded).substr(start, kBlockBytes));
    }
    return state;
}

}  // namespace Tolvane
