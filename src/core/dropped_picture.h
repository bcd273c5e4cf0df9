// Making a bitmap of dropped data. It comes from another process, so none of it is trusted: each
// function returns null for data that is malformed or absurdly large.
#pragma once

#include <vok/detail/handles.h>

namespace Vok {

detail::UniqueBitmap PictureFromDib(HGLOBAL dib);
detail::UniqueBitmap PictureFromFirstFile(HGLOBAL file_list);
/// Plays `metafile` at the resolution of `window`.
detail::UniqueBitmap PictureFromMetafile(HWND window, HENHMETAFILE metafile);

}  // namespace Vok
