// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Two empty windows at the program's sizes and places: what Qt alone costs to start
// and show them, the yardstick for the program's own start-up.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget panel;
    panel.setWindowTitle("Control panel");
    panel.setGeometry(32, 118, 266, 187);
    QWidget drawing;
    drawing.setWindowTitle("Cut of RGB Box");
    drawing.setGeometry(307, 118, 256, 256);
    drawing.show();
    panel.show();
    return application.exec();
}
