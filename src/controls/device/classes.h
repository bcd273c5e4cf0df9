// The device controls that the factories make.
#pragma once

#include <vok/device/battery.h>
#include <vok/device/device.h>
#include <vok/device/image_view.h>
#include <vok/device/profile_list.h>
#include <vok/device/record_list.h>
#include <vok/device/text_area.h>

#include "core/control_factory.h"

namespace Vok {

constexpr ControlClass kDeviceClasses[] = {
    Row<BatteryCtrl, kAlwaysEnabled>(L"BatteryCtrl"),
    Row<CDeviceCtrl, kAlwaysEnabled>(L"CDeviceCtrl"),
    Row<CDeviceList, kAlwaysEnabled>(L"CDeviceList", kPanelFactory),
    Row<CRecordList>(L"CRecordList", kPanelFactory),
    Row<CTextArea, kAlwaysEnabled>(L"CTextArea", kWindowFactory),
    Row<ImageView, kAlwaysEnabled>(L"ImageView", kPanelFactory),
    Row<ProfileList, kAlwaysEnabled>(L"ProfileList"),
};

}  // namespace Vok
