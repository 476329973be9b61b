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

#include "Classes.h"

class TForm;

// Reads the description whose top object has the form's class, from the folders of the
// "forms:" search path (QDir::searchPaths), or else from those compiled in under ":/forms".
void ReadForm(TForm& form);

// Reads a description given as text; fileName is what errors name.
void ReadForm(TForm& form, const String& fileName, const String& text);
