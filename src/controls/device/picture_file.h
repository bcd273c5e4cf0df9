#pragma once

#include <vok/detail/image_strip.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace Vok {

/// The picture in a file, decoded to its end: GDI+ may otherwise notice a damaged file only when
/// it is drawn.
detail::ImageStrip LoadDecoded(const CString& path, int frames = 1);

/// What `draw` puts on black, as an 8-bit RGBA PNG without any transparency. Empty on failure.
std::vector<std::byte> RenderOpaquePng(CSize size,
                                       const std::function<void(Gdiplus::Graphics&)>& draw);

}  // namespace Vok
