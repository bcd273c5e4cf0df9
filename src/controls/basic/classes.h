// The basic controls that the factories make.
#pragma once

#include <vok/basic/animated_picture.h>
#include <vok/basic/area.h>
#include <vok/basic/button.h>
#include <vok/basic/check_button.h>
#include <vok/basic/color_picker.h>
#include <vok/basic/color_view.h>
#include <vok/basic/edit.h>
#include <vok/basic/group_button.h>
#include <vok/basic/image_button.h>
#include <vok/basic/palette.h>
#include <vok/basic/picture.h>
#include <vok/basic/progress.h>
#include <vok/basic/slider.h>
#include <vok/basic/spin_button.h>
#include <vok/basic/status_button.h>
#include <vok/basic/switch_button.h>
#include <vok/basic/text.h>
#include <vok/basic/text_button.h>

#include "core/control_factory.h"

namespace Vok {

constexpr ControlClass kBasicClasses[] = {
    Row<CArea, kAlwaysEnabled>(L"CArea"),
    Row<CCheckButton>(L"CCheckButton"),
    Row<CColorButton>(L"CColorButton"),
    Row<CColorPalette>(L"CColorPalette"),
    Row<CColorSelect>(L"CColorSelect"),
    Row<CGifPicture>(L"CGifPicture"),
    Row<CHelpButton>(L"CHelpButton"),
    Row<CIconButton>(L"CIconButton"),
    Row<CImageButton>(L"CImageButton"),
    Row<CPhotoFrame>(L"CPhotoFrame"),
    Row<CRadioButton>(L"CRadioButton"),
    Row<CRoundArea, kAlwaysEnabled>(L"CRoundArea"),
    Row<CSelectButton>(L"CSelectButton"),
    Row<CSliderPicture>(L"CSliderPicture"),
    Row<CSwitchButton>(L"CSwitchButton"),
    Row<CTextButton>(L"CTextButton"),
    Row<CTimerButton>(L"CTimerButton"),
    Row<CirclePalette, kAlwaysEnabled>(L"CirclePalette"),
    Row<ColorView, kAlwaysEnabled>(L"ColorView", kPanelFactory),
    Row<DownloadButton, kAlwaysEnabled>(L"DownloadButton", kPanelFactory),
    Row<KeyLayerButton, kAlwaysEnabled>(L"KeyLayerButton", kPanelFactory),
    Row<TextCheckButton, kAlwaysEnabled>(L"TextCheckButton", kWindowFactory),
    Row<UpgradeButton, kAlwaysEnabled>(L"UpgradeButton", kPanelFactory),
    Row<VButton>(L"VButton"),
    Row<VEdit>(L"VEdit"),
    Row<VImageButton, kAlwaysEnabled>(L"VImageButton"),
    Row<VLevelCtrl>(L"VLevelCtrl"),
    Row<VPalette>(L"VPalette"),
    Row<VPicture>(L"VPicture"),
    Row<VProgress>(L"VProgress"),
    Row<VSlider>(L"VSlider"),
    Row<VSpinButton>(L"VSpinButton"),
    Row<VText>(L"VText"),
};

}  // namespace Vok
