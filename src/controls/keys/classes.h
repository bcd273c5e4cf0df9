// The key controls that the factories make.
#pragma once

#include <vok/keys/keyboard_ctrl.h>
#include <initializer_list>

#include "core/control_factory.h"

namespace Vok {

const std::initializer_list<ControlClass> kKeyClasses = {
    Row<KeyboardCtrl>(L"KeyboardCtrl"),
};

}  // namespace Vok
