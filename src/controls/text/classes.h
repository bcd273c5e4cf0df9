// The text, list and tab controls that the factories make.
#pragma once

#include <vok/text/list_box.h>

#include <initializer_list>

#include "core/control_factory.h"

namespace Vok {

const std::initializer_list<ControlClass> kTextClasses = {
    Row<VListBox>(L"VListBox"),
};

}  // namespace Vok
