#pragma once

namespace sdk {

/// How a local stand-in answers a request. Tests choose the bad ones.
enum class Reply { Succeed, Fail, Stall };

}  // namespace sdk
