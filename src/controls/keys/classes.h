// The key controls that the factories make.
#pragma once

#include <vok/keys/key_func_control.h>
#include <vok/keys/key_stroke_ctrl.h>
#include <vok/keys/key_test_views.h>
#include <vok/keys/keyboard_ctrl.h>
#include <vok/keys/tachyon_ctrl.h>
#include <initializer_list>

#include "core/control_factory.h"

namespace Vok {

const std::initializer_list<ControlClass> kKeyClasses = {
    Row<KeyFuncControl2>(L"KeyFuncControl2", kWindowFactory),
    Row<KeyFuncControl>(L"KeyFuncControl", kPanelFactory),
    Row<KeyboardCtrl>(L"KeyboardCtrl"),
    Row<KeyboardTestCtrl>(L"KeyboardTestCtrl"),
    Row<CKeyTestCtrl, kAlwaysEnabled>(L"CKeyTestCtrl", kPanelFactory),
    Row<KeyStrokeCtrl, kAlwaysEnabled>(L"KeyStrokeCtrl"),
    Row<TachyonCtrl, kAlwaysEnabled>(L"TachyonCtrl"),
};

}  // namespace Vok
