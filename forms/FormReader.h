// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// Builds a form from its description: controls created by class name, properties
// set by name, events bound to the form's methods by name.
//
//   object ControlPanel: TControlPanel
//     Caption = 'Control panel'
//     OnCreate = SetDraw2D
//     object Button1: TButton
//       Left = 7
//       Font.Height = -10
//     end
//   end
//
// A mistake in a description throws EReadError naming the file and the line.

// The root (a form) is matched against its description: every control field its class
// declares (a property holding a control, see FORM_FIELD) must be filled by the object
// of that name, and every object must have its field. A root that declares no fields
// reaches its controls by name.

#include "Controls.h"

// Reads the description whose top object has the root's class, from the folders of the
// "forms:" search path (QDir::searchPaths), or else from those compiled in under ":/forms".
void ReadForm(TControl& root);

// Reads a description given as text; fileName is what errors name.
void ReadForm(TControl& root, const String& fileName, const String& text);
