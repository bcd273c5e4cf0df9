// The pixels of a computed shadow.
#pragma once

#include <vok/shadow.h>

#include <cstdint>

namespace Vok {

/// Draws the shadow of an owner of `owner_size` whose shape is `region`. `pixels` start out
/// cleared; they are premultiplied, bottom row first, and reach `style.size` beyond the owner on
/// every side. What the owner covers stays transparent.
void DrawShadowPicture(std::uint32_t* pixels, HRGN region, SIZE owner_size,
                       const detail::ShadowStyle& style);

}  // namespace Vok
