#pragma once
// Painting the rasters that a frame's walk made for drawings of the art, once the walk is done, side by
// side on the band workers. A drawing painted by its own paint is painted by one thread at a time (the
// drawing serialises its calls), so its rasters go one after another while other threads take other
// drawings. Tiles, and the bands of rows of a large raster, replay recordings of their drawing instead:
// a thread takes one when it can take a recording of its drawing, and a thread with nothing else to do
// makes another recording of a drawing whose tiles wait. Used by the renderer only.

#include <vector>

#include "runtime/render_raster.hpp"
#include "runtime/render_steps.hpp"

namespace rt {

class BandWorkers;

// Paints the rasters that waited, side by side, those of the drawings with the most pixels first.
void paintSideBySide(BandWorkers& workers, std::vector<LatePaint>& late);
// Gives the steps that show those rasters the opaque areas found as they were painted, as if they
// had been painted as they were met.
void noteOpaqueAreas(Steps& steps, const std::vector<LatePaint>& late);

}  // namespace rt
