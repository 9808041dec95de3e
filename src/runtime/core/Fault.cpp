#include "runtime/core/Fault.hpp"

#include "runtime/core/Log.hpp"

namespace rt {
namespace {

constexpr std::size_t kRememberedFaults = 32;

// Not part of the run: faults of its teardown are asked for after it has ended.
std::vector<std::string> faults;

}  // namespace

std::string DescribeException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

void ReportFault(const Owner& culprit, const std::exception_ptr& exception) {
    std::string line = DescribeException(exception);
    if (const std::string place = culprit.Describe(); !place.empty()) line = place + ": " + line;
    log::Write(log::Level::Error, line);
    if (faults.size() == kRememberedFaults) faults.erase(faults.begin());
    faults.push_back(std::move(line));
}

std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

}  // namespace rt
