// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// A section by any plane as a picture, for a file.

#include "Plane_Geometry.h"
#include "PngImage.h"

// The section at K on the sections' grid, each pixel that shows a colour in its colour, opaque. Across
// an axis the section fills the grid: an RGB picture, as the drawing window's sections are
// saved. Else RGB with alpha, the pixels outside the cube transparent and black.
TPngImage PlaneSectionPicture(const TPlaneColours& Sections, int K);
