#include "controls/basic/classes.h"
#include "controls/device/classes.h"
#include "controls/keys/classes.h"
#include "controls/text/classes.h"
#include "core/control_factory.h"
#include "windows/classes.h"

namespace Vok {

VControl* MakeControl(Factory factory, LPCWSTR class_name, const ControlArguments& arguments) {
  if (!class_name) {
    return nullptr;
  }
  const std::wstring_view name = class_name;
  for (const auto& family :
       {kBasicClasses, kKeyClasses, kTextClasses, kDeviceClasses, kWindowClasses}) {
    for (const ControlClass& row : family) {
      if (row.name == name && (row.factories & factory)) {
        return row.make(arguments);
      }
    }
  }
  return nullptr;
}

}  // namespace Vok
