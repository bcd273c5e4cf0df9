// The basic controls that the factories make.
#pragma once

#include <vok/basic/button.h>
#include <vok/basic/edit.h>

#include <initializer_list>

#include "core/control_factory.h"

namespace Vok {

const std::initializer_list<ControlClass> kBasicClasses = {
    Row<VButton>(L"VButton"),
    Row<VEdit>(L"VEdit"),
};

}  // namespace Vok
