// The controls of the standard windows that the factories make.
#pragma once

#include <vok/menu.h>

#include "core/control_factory.h"

namespace Vok {

constexpr ControlClass kWindowClasses[] = {
    Row<MenuItem, kAlwaysEnabled>(L"MenuItem"),
};

}  // namespace Vok
