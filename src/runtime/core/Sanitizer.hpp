#pragma once

// Defines TOLVANE_ADDRESS_SANITIZER in a build with the address sanitizer, whose heap has to serve every block for
// its quarantine and leak check to see them.
#if defined(__SANITIZE_ADDRESS__)
#define TOLVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVANE_ADDRESS_SANITIZER 1
#endif
#endif
