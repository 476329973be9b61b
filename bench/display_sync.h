// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Xlib stays in its own file: its macros (None, Bool, Button1) clash with the program's names.

// Waits for the X server to have done everything sent to it, so that what a run
// sent is counted in that run. Other platforms draw in this process: nothing to wait for.
void syncWithDisplay();
