/*
 * Answers version questions and opens a mail, partly by direct calls to the runtime's system layer
 * and partly through an `IPlatformImpl`. Only the version code and the tracking request go through
 * that object, which is shared by all calls.
 */
#include "framework/extras/Platform.hpp"

#include <fmt/core.h>

#include "runtime/core/Global.hpp"
#include "runtime/os/System.hpp"
#include "runtime/text/Strings.hpp"

namespace Kolbrin {
namespace {

/// Chosen at the first use, for the rest of the run.
Internal::IPlatformImpl& GetImpl() { return rt::Global<Internal::PlatformAndroid>(); }

}  // namespace

std::string Internal::PlatformAndroid::GetVersionCode() const { return std::to_string(rt::os::VersionCode()); }

std::string Platform::GetVersionName() { return rt::os::VersionText(); }

std::string Platform::GetVersionCode() { return GetImpl().GetVersionCode(); }

void Platform::SendMail(std::string_view recipient, std::string_view subject, std::string_view body) {
    // Escaping turns an `&` in the subject into `%26`, so it cannot end the field early.
    rt::os::OpenLink(fmt::format("mailto:{}?subject={}&body={}", recipient, rt::EscapeUriComponent(subject),
                                 rt::EscapeUriComponent(body)));
}

rt::Task<> Platform::RequestTrackingAuthorization() { return GetImpl().RequestTrackingAuthorization(); }

}  // namespace Kolbrin
