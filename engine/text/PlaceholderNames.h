#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

// Turns the texture cache's placeholder painter on (or off): each missing
// picture's placeholder then shows the picture's base name, centred, in the
// largest size from 18 down to 9 points at which it fits inside the border
// with its parts (split after '_', '-' and spaces) whole on their lines, else
// the largest from 18 down to 7 at which it fits at all (wrapped where it must; at 7 points
// whatever still does not fit is cut). Placeholders made at another size than
// the plain one get the name fitted to their own size.
void usePictureNamesOnPlaceholders(bool on = true);

// The painter: draws `name` in dark grey over width x height straight RGBA
// pixels (top row first). Does nothing when no face can be opened or the
// buffer is not of that size.
void paintPictureName(const std::string& name, int width, int height, std::vector<uint8_t>& rgba);

// Where the painter puts `name` on a placeholder of side x side pixels: the box of its lines, in the
// picture's own space (origin at the lower-left corner, y up). Empty when nothing would be painted.
Rect pictureNameArea(const std::string& name, int side);

}  // namespace eng
