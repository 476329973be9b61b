// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Plane_Section.h"

#include <algorithm>

namespace {

bool AcrossAnAxis(TPlaneNormal normal)
{
    return (normal.A != 0) + (normal.B != 0) + (normal.C != 0) == 1;
}

}  // namespace

TPngImage PlaneSectionPicture(const TPlaneColours& Sections, int K)
{
    const TPlaneGrid& Grid = Sections.Grid();
    TPngImage picture;
    picture.CreateBlank(AcrossAnAxis(Grid.Normal()) ? COLOR_RGB : COLOR_RGBALPHA, Grid.Width(), Grid.Height());
    for (int y = 0; y < Grid.Height(); ++y) {
        const TPixelSpan span = Grid.ShownSpan(K, y);
        if (span.Empty())
            continue;
        Sections.WriteRow(K, y, span, picture.Scanline(y) + 3 * span.First);
        if (Byte* alpha = picture.AlphaScanline(y))
            std::fill(alpha + span.First, alpha + span.Last, Byte(255));
    }
    return picture;
}
