// The whole of Vok.
#pragma once

#include <vok/geometry.h>
#include <vok/image_list.h>
#include <vok/manager.h>
#include <vok/render.h>
#include <vok/string.h>
