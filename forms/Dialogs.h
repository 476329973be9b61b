// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#pragma once
// The desktop's dialog for choosing where to save a file.

#include "Classes.h"

class TSaveDialog : public TObject {
    Q_OBJECT
public:
    using TObject::TObject;

    String Title() const { return title_; }
    void SetTitle(const String& Title) { title_ = Title; }
    // The folder the dialog opens in.
    String InitialDir() const { return initialDir_; }
    void SetInitialDir(const String& InitialDir) { initialDir_ = InitialDir; }
    // As the dialog proposes it, and after Execute as the user chose it, with its folder.
    String FileName() const { return fileName_; }
    void SetFileName(const String& FileName) { fileName_ = FileName; }
    // As "PNG images (*.png)".
    String Filter() const { return filter_; }
    void SetFilter(const String& Filter) { filter_ = Filter; }
    // Added to a name the user types without one, as "png".
    String DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const String& DefaultExt) { defaultExt_ = DefaultExt; }

    // Shows the dialog over the active window until the user chooses a file or cancels;
    // true when a file was chosen. Choosing a file that exists asks first whether to
    // replace it.
    bool Execute();

private:
    String title_;
    String initialDir_;
    String fileName_;
    String filter_;
    String defaultExt_;
};

// The user's Pictures folder, or the home folder where there is none.
String PicturesFolder();
