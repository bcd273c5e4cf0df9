// The whole of Vok.
#pragma once

#include <vok/air_bladder.h>
#include <vok/back_mode.h>
#include <vok/basic/button.h>
#include <vok/basic/edit.h>
#include <vok/control.h>
#include <vok/control_font.h>
#include <vok/dialog.h>
#include <vok/drag_drop.h>
#include <vok/geometry.h>
#include <vok/image_list.h>
#include <vok/loading_wnd.h>
#include <vok/manager.h>
#include <vok/menu.h>
#include <vok/object.h>
#include <vok/paint_manager.h>
#include <vok/panel.h>
#include <vok/popup_wnd.h>
#include <vok/render.h>
#include <vok/scroll.h>
#include <vok/shadow.h>
#include <vok/string.h>
#include <vok/timer.h>
#include <vok/window.h>
