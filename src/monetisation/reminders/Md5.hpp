#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Tolvane {

/// The MD5 digest (RFC 1321) as four little-endian words. Only for deriving ids; it protects nothing.
std::array<std::uint32_t, 4> Md5(std::string_view bytes);

}  // namespace Tolvane
