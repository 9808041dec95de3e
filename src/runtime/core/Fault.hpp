#pragma once

#include <exception>
#include <string>
#include <vector>

#include "runtime/core/Ref.hpp"

namespace rt {

/// The message of a caught exception.
std::string DescribeException(const std::exception_ptr& exception);

/// Logs an exception that escaped a hook, handler, routine or tween of `culprit`, and remembers it.
void ReportFault(const Owner& culprit, const std::exception_ptr& exception);

/// The faults reported since the last call (the latest few, if there were many). Tests and scenarios fail on any.
std::vector<std::string> TakeFaults();

/// Runs `call`; an exception ends that call only. Answers whether it returned.
template <typename Culprit, typename Call>
bool Contain(const Culprit& culprit, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportFault(culprit, std::current_exception());
        return false;
    }
}

}  // namespace rt
