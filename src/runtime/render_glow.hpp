#pragma once
// Glow: a soft coloured halo made from an object's own coverage, blurred with repeated box blurs. The
// renderer paints it under the object (outer) or over it, inside its shape (inner).

#include <cairo.h>

#include "runtime/display.hpp"

namespace rt {

// How far (in pixels) a glow reaches beyond the shape at the given scale.
int glowReach(const Glow& glow, double scaleX, double scaleY);
// Paints the glow of `content` (an image surface of premultiplied pixels, placed on `cr` at the device
// point (x, y) with `cr` at identity) onto `cr`, faded by `alpha`.
void paintGlow(cairo_t* cr, cairo_surface_t* content, int x, int y, const Glow& glow, double scaleX,
               double scaleY, double alpha);

}  // namespace rt
