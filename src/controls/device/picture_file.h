#pragma once

#include <vok/detail/image_strip.h>

#include <functional>

namespace Vok {

/// The picture in a file, without a hold on the file: it can be replaced while the picture is
/// shown.
detail::ImageStrip LoadDetached(const CString& path, int frames = 1);

/// Writes what `draw` puts on black as an 8-bit RGBA PNG without any transparency. After a failure
/// the file is as it was.
[[nodiscard]] bool SaveOpaquePng(const CString& path, CSize size,
                                 const std::function<void(Gdiplus::Graphics&)>& draw);

}  // namespace Vok
