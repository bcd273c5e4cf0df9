// The whole of Vok.
#pragma once

#include <vok/air_bladder.h>
#include <vok/back_mode.h>
#include <vok/drag_drop.h>
#include <vok/geometry.h>
#include <vok/image_list.h>
#include <vok/loading_wnd.h>
#include <vok/manager.h>
#include <vok/render.h>
#include <vok/shadow.h>
#include <vok/string.h>
#include <vok/window.h>
