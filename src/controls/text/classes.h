// The text, list and tab controls that the factories make.
#pragma once

#include <initializer_list>

#include "core/control_factory.h"

namespace Vok {

const std::initializer_list<ControlClass> kTextClasses = {};

}  // namespace Vok
