// The whole of Vok.
#pragma once

#include <vok/drag_drop.h>
#include <vok/geometry.h>
#include <vok/image_list.h>
#include <vok/manager.h>
#include <vok/render.h>
#include <vok/shadow.h>
#include <vok/string.h>
