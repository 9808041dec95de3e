#pragma once

// All elements at once, for files that lay out a screen. Headers include only what they name, or UiFwd.hpp.

#include "runtime/ui/Box.hpp"
#include "runtime/ui/Button.hpp"
#include "runtime/ui/Canvas.hpp"
#include "runtime/ui/Containers.hpp"
#include "runtime/ui/Image.hpp"
#include "runtime/ui/Label.hpp"
#include "runtime/ui/ScrollView.hpp"
#include "runtime/ui/TextField.hpp"
