#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "drive/Script.hpp"
#include "runtime/core/Arena.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define TOLVANE_HAS_ASAN 1
#endif
#endif

namespace drive {
namespace {

constexpr double kMebibyte = 1024.0 * 1024.0;

struct Usage {
    double heap = 0;      ///< Bytes handed out by the allocator and not yet returned.
    double resident = 0;  ///< Bytes of the process in memory.
};

Usage Measure() {
    Usage usage;
#ifdef TOLVANE_HAS_ASAN
    usage.heap = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    // The blocks that units and other copies of templates took from their own region are in no count of the C
    // library's.
    usage.heap = static_cast<double>(mallinfo2().uordblks + rt::ArenaScope::BytesInUse());
#endif
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%*ld %ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    usage.resident = static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE));
    return usage;
}

std::optional<Usage> mark;

}  // namespace

void MarkMemory() { mark = Measure(); }

void ExpectMemoryGrowth(double mebibytes) {
    if (!mark) throw Failure("nothing to compare with: memory-mark comes first");
    const Usage now = Measure();
    const double heap = (now.heap - mark->heap) / kMebibyte;
    fmt::print("heap {:.1f} MiB ({:+.2f}), resident {:.1f} MiB ({:+.2f})\n", now.heap / kMebibyte, heap,
               now.resident / kMebibyte, (now.resident - mark->resident) / kMebibyte);
    std::fflush(stdout);
    if (heap > mebibytes) throw Failure(fmt::format("the heap has grown by {:.2f} MiB", heap));
}

}  // namespace drive
