#pragma once
// What the end-to-end code knows of the program: its window titles, where a person
// clicks on the control panel, and what the drawing window shows.

#include <QImage>
#include <QPoint>
#include <QString>

namespace rgbcut {

inline const QString panelTitle = "Control panel";
inline const QString drawingTitle = "Cut of RGB Box";

// Points in the control panel's client area: the middle of each button and of the
// edit box, the indicator of each radio button.
constexpr QPoint startButton{39, 20};
constexpr QPoint exitButton{114, 20};
constexpr QPoint coordinateBox{146, 114};

enum class Axis { Red, Green, Blue };

constexpr QPoint radioButton(Axis axis)
{
    switch (axis) {
    case Axis::Red:
        return {137, 46};
    case Axis::Green:
        return {137, 65};
    case Axis::Blue:
        return {137, 85};
    }
    return {};
}

constexpr int drawingSize = 256;

// The section at `coordinate` across `axis`: the column runs along the first of the
// other two components, the row along the second.
inline QImage section(Axis axis, int coordinate)
{
    QImage image(drawingSize, drawingSize, QImage::Format_RGB32);
    for (int y = 0; y < drawingSize; ++y)
        for (int x = 0; x < drawingSize; ++x)
            switch (axis) {
            case Axis::Red:
                image.setPixel(x, y, qRgb(coordinate, x, y));
                break;
            case Axis::Green:
                image.setPixel(x, y, qRgb(x, coordinate, y));
                break;
            case Axis::Blue:
                image.setPixel(x, y, qRgb(x, y, coordinate));
                break;
            }
    return image;
}

inline QImage white()
{
    QImage image(drawingSize, drawingSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}  // namespace rgbcut
