// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// What screen readers are told beyond what Qt works out from the widgets alone: a
// form is a window named by its caption, a panel is a panel, an image a graphic, and
// the radio buttons on one parent form a group, named by the texts beside it on its rows.

// Once per program, before the first form is shown; again does nothing.
void InstallAccessibility();
