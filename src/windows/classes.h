// The controls of the standard windows that the factories make.
#pragma once

#include <vok/menu.h>

#include <initializer_list>

#include "core/control_factory.h"

namespace Vok {

const std::initializer_list<ControlClass> kWindowClasses = {
    Row<MenuItem, kAlwaysEnabled>(L"MenuItem"),
};

}  // namespace Vok
