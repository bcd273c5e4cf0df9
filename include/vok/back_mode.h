#pragma once

namespace Vok {

/// How a window draws its background image.
enum enumBackMode : int {
  BACK_MODE_NATURAL = 0,  ///< At its own size, from the top-left corner.
  BACK_MODE_FRAME = 1,    ///< Stretched over the client area, keeping a border of a given width.
};

}  // namespace Vok
