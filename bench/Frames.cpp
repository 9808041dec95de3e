// What the duel server spends on a state bundle of eighty units before it relays it.

#include <benchmark/benchmark.h>

#include "net/DuelProtocol.hpp"
#include "net/Message.hpp"

namespace {

using namespace Tolvane;

// Encodes one message with 80 units of four commands each, 320 in all. Both benchmarks build it
// before their loop, so encoding is not in their times.
std::string MakeBundleFrame() {
    const auto entry = [](std::string_view command, std::string_view key, net::Value value) {
        return net::Object{{DuelField::BUNDLE_COMMAND, std::string(command)},
                           {DuelField::BUNDLE_DATA, net::Object{{key, std::move(value)}}}};
    };
    const net::Array vector{12.5f, -34.25f, 0.0f};
    const net::Array entries{entry(DuelCommand::UPDATE_FACE_TO, DuelField::FACE_TO, true),
                             entry(DuelCommand::UPDATE_ANIMATION, DuelField::ACTION_ANIMATION, 8),
                             entry(DuelCommand::UPDATE_VELOCITY, DuelField::VECTOR3, vector),
                             entry(DuelCommand::UPDATE_POSITION, DuelField::VECTOR3, vector)};
    net::Array units;
    for (int unit = 0; unit < 80; ++unit) {
        // Each unit gets its own copy of the same entries; only the ids differ, from u0 to u79.
        // The key that lists the units in the bundle also lists the commands in a unit.
        units.emplace_back(
            net::Object{{DuelField::ENTITY_ID, "u" + std::to_string(unit)}, {DuelField::BUNDLE_LIST_OBJECT, entries}});
    }
    const net::Object bundle{{DuelField::BUNDLE_LIST_OBJECT, units},
                             {DuelField::COMMAND, std::string(DuelCommand::SEND_BUNDLE)}};
    // The command's name goes in twice, as a field of the bundle and in the message around it.
    return net::Encode({net::Op::Extension, 1, std::string(DuelCommand::SEND_BUNDLE), bundle});
}

void InspectBundle(benchmark::State& state) {
    const std::string frame = MakeBundleFrame();
    for (auto _ : state) benchmark::DoNotOptimize(net::Inspect(frame));
    // Iterations times the frame's size lets the library report bytes per second, which compares
    // directly with `DecodeBundle`, as both read an identical frame.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(InspectBundle);

void DecodeBundle(benchmark::State& state) {
    const std::string frame = MakeBundleFrame();
    for (auto _ : state) benchmark::DoNotOptimize(net::Decode(frame));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(DecodeBundle);

}  // namespace
