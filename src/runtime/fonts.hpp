#pragma once
// The game's fonts, Quicksand (body) and Leckerli One (titles), in a private font configuration, so that
// text looks the same whatever fonts the user has. One font map for the whole program, used on the game's
// thread only; text fields make their layouts from the context it hands out.

using PangoContext = struct _PangoContext;  // NOLINT(bugprone-reserved-identifier): Pango's own name

namespace rt::fonts {

// A Pango context on the private font map: 72 units to the inch (a point is one unit), no hinting, so a
// layout measures the same at every scale it is drawn at. Owned by the fonts; never freed.
PangoContext* context();
// Whether the game's own font files were found (else the system's fonts stand in).
bool ownFontsLoaded();

}  // namespace rt::fonts
