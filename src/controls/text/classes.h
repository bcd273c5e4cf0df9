// The text, list and tab controls that the factories make.
#pragma once

#include <vok/text/combo_box.h>
#include <vok/text/combo_list.h>
#include <vok/text/list_box.h>
#include <vok/text/list_box_ex.h>
#include <vok/text/rich_fields.h>
#include <vok/text/tab_ctrl.h>

#include "core/control_factory.h"

namespace Vok {

// clang-format off
constexpr ControlClass kTextClasses[] = {
    Row<CComboBoxList, kAlwaysEnabled>(L"CComboBoxList", kWindowFactory),
    Row<CSpinButton>(L"CSpinButton"),
    Row<VComboBox>(L"VComboBox"),
    Row<VComboBox2, kAlwaysEnabled>(L"VComboBox2"),
    Row<VEditEx>(L"VEditEx"),
    Row<VListBox>(L"VListBox"),
    Row<VListBoxEx, kAlwaysEnabled>(L"VListBoxEx", kPanelFactory),
    Row<VRichEdit>(L"VRichEdit"),
    Row<VTabCtrl>(L"VTabCtrl"),
    Row<VTabLayout>(L"VTabLayout"),
};
// clang-format on

}  // namespace Vok
