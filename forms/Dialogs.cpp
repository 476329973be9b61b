// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

// Qt's own dialog, or the desktop's (its portal, say) where the platform offers one.
bool TSaveDialog::Execute()
{
    QFileDialog dialog(QApplication::activeWindow(), title_, initialDir_, filter_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultExt_);
    dialog.selectFile(fileName_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName_ = dialog.selectedFiles().constFirst();
    return true;
}

String PicturesFolder()
{
    const String pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}
