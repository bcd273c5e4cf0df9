#include "core/control_factory.h"

namespace Vok {

VControl* Adopt(VControl* control, PaintManager* manager, UINT list, detail::Children& children) {
  if (!control) {
    return nullptr;
  }
  if (manager) {
    control->SetManager(manager);
  }
  if (list == kAreaList) {
    children.areas.Append(control);
  } else if (list == kControlList) {
    children.controls.Append(control);
  }
  return control;
}

}  // namespace Vok
