#pragma once

namespace Kolbrin {

/// Files the framework's object templates. A game calls this before it uses the framework.
void RegisterTemplates();

}  // namespace Kolbrin
