// The key controls that the factories make.
#pragma once

#include <vok/keys/choice_lists.h>
#include <vok/keys/func_lists.h>
#include <vok/keys/key_dks_ctrl.h>
#include <vok/keys/key_dks_list.h>
#include <vok/keys/key_func_control.h>
#include <vok/keys/key_func_ctrl.h>
#include <vok/keys/key_slot_ctrl.h>
#include <vok/keys/key_stroke_ctrl.h>
#include <vok/keys/key_test_views.h>
#include <vok/keys/keyboard_ctrl.h>
#include <vok/keys/tachyon_ctrl.h>

#include "core/control_factory.h"

namespace Vok {

constexpr ControlClass kKeyClasses[] = {
    Row<CKeyTestCtrl, kAlwaysEnabled>(L"CKeyTestCtrl", kPanelFactory),
    Row<KeyDKSCtrl, kAlwaysEnabled>(L"KeyDKSCtrl"),
    Row<KeyDKSCtrlEx, kAlwaysEnabled>(L"KeyDKSCtrlEx", kPanelFactory),
    Row<KeyDKSList, kAlwaysEnabled>(L"KeyDKSList"),
    Row<KeyFuncControl>(L"KeyFuncControl", kPanelFactory),
    Row<KeyFuncControl2>(L"KeyFuncControl2", kWindowFactory),
    Row<KeyFuncCtrl>(L"KeyFuncCtrl"),
    Row<KeyFuncType, kAlwaysEnabled>(L"KeyFuncType"),
    Row<KeyFuncValue, kAlwaysEnabled>(L"KeyFuncValue"),
    Row<KeyLayerCtrl, kAlwaysEnabled>(L"KeyLayerCtrl", kPanelFactory),
    Row<KeyMTCtrl, kAlwaysEnabled>(L"KeyMTCtrl"),
    Row<KeyMenuFuncType, kAlwaysEnabled>(L"KeyMenuFuncType"),
    Row<KeySOCDCtrl, kAlwaysEnabled>(L"KeySOCDCtrl"),
    Row<KeyStrokeCtrl, kAlwaysEnabled>(L"KeyStrokeCtrl"),
    Row<KeyTypeTab, kAlwaysEnabled>(L"KeyTypeTab"),
    Row<KeyValueList, kAlwaysEnabled>(L"KeyValueList"),
    Row<KeyboardCtrl>(L"KeyboardCtrl"),
    Row<KeyboardTestCtrl>(L"KeyboardTestCtrl"),
    Row<TachyonCtrl, kAlwaysEnabled>(L"TachyonCtrl"),
};

}  // namespace Vok
