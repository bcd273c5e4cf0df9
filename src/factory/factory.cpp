/*
 * Makes a control from its class name by a binary search in each family's table. The search relies
 * on the tables being sorted by name, which the static_assert enforces at compile time.
 */
#include <algorithm>
#include <span>

#include "controls/basic/classes.h"
#include "controls/device/classes.h"
#include "controls/keys/classes.h"
#include "controls/text/classes.h"
#include "core/control_factory.h"
#include "windows/classes.h"

namespace Vok {
namespace {

using Family = std::span<const ControlClass>;

constexpr Family kFamilies[] = {kBasicClasses, kKeyClasses, kTextClasses, kDeviceClasses,
                                kWindowClasses};

constexpr bool IsSortedByName(Family family) {
  return std::ranges::is_sorted(family, {}, &ControlClass::name);
}
static_assert(std::ranges::all_of(kFamilies, IsSortedByName), "Capitals sort before small letters");

}  // namespace

VControl* MakeControl(Factory factory, LPCWSTR class_name, const ControlArguments& arguments) {
  const std::wstring_view name = class_name ? class_name : L"";
  for (const Family family : kFamilies) {
    const auto row = std::ranges::lower_bound(family, name, {}, &ControlClass::name);
    // A row that this factory may not use doesn't end the search: a later family can still supply
    // the name. Otherwise the earlier family wins.
    if (row != family.end() && row->name == name && (row->factories & factory)) {
      return row->make(arguments);
    }
  }
  return nullptr;
}

}  // namespace Vok
