// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The program's two windows written in plain Qt: the same widget classes, texts, sizes,
// places, fonts and colours as its form descriptions give, the drawing window showing a
// white 256 x 256 image, the same icon, shown in the same order. What Qt alone costs to
// start and show them, the yardstick for the program's own start-up; it knows nothing of
// frames. Built without RGBCUT_APP_ID (plain_forms_iconless), the windows carry no icon,
// which shows what looking it up in the icon theme costs.

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

// The form's Font: its face first, the desktop's after it, in pixels.
QFont formFont(const QFont& base, const char* family, int pixels)
{
    QFont font(base);
    if (family)
        font.setFamilies({family, base.family()});
    font.setPixelSize(pixels);
    return font;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// At its place, the size of its text, as the program's static texts take.
QLabel* label(QWidget* parent, const QString& text, QPoint place, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->move(place);
    label->resize(label->sizeHint());
    return label;
}

QPushButton* button(QWidget* parent, const QString& text, QRect bounds)
{
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setGeometry(bounds);
    return button;
}

QRadioButton* radio(QWidget* parent, const QString& text, QRect bounds)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setGeometry(bounds);
    return radio;
}

class Picture : public QWidget {
public:
    explicit Picture(QWidget* parent) : QWidget(parent), image_(256, 256, QImage::Format_RGB32)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        image_.fill(Qt::white);
        setGeometry(0, 0, 256, 256);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
#ifdef RGBCUT_APP_ID
    // As Qt's desktop programs take theirs (KCalc, for one): the icon theme's, else one of
    // their own. Looking in the theme reads its index (hicolor's is 55 KB): 33 million of
    // the 113 million instructions run before both windows are mapped.
    QGuiApplication::setDesktopFileName(RGBCUT_APP_ID);
    QGuiApplication::setWindowIcon(QIcon::fromTheme(RGBCUT_APP_ID, QIcon(":/icons/" RGBCUT_APP_ID ".png")));
#endif
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);

    // The panel's outer 274 x 214 less the frame the forms were designed with.
    QWidget panel;
    panel.setWindowTitle("Control panel");
    panel.setFont(formFont(panel.font(), "MS Sans Serif", 10));
    setBackground(&panel, buttonFace);
    panel.move(32, 118);
    panel.resize(266, 187);
    button(&panel, "Start", {7, 7, 65, 26});
    button(&panel, "Exit", {85, 7, 59, 26});
    const QFont font = panel.font();
    label(&panel, "Cut is perpendicular to ", {7, 59}, font);
    radio(&panel, "Red", {130, 39, 40, 14})->setChecked(true);
    radio(&panel, "Green   ", {130, 59, 55, 13});
    radio(&panel, "Blue", {130, 78, 53, 14});
    QLabel* coordinate = label(&panel, "Coordinate of intersect", {7, 106}, font);
    auto* edit = new QLineEdit("128", &panel);
    edit->setGeometry(130, 104, 33, 21);
    coordinate->setBuddy(edit);
    label(&panel, "axis", {189, 59}, font);
    label(&panel, QString(QChar(0xA9)), {7, 124}, formFont(font, nullptr, 9));
    label(&panel, "rgbcut authors", {20, 124}, formFont(font, "Small Fonts", 9));

    QWidget drawing;
    drawing.setWindowTitle("Cut of RGB Box");
    drawing.setFont(formFont(drawing.font(), "MS Sans Serif", 10));
    setBackground(&drawing, Qt::white);
    drawing.move(307, 118);
    drawing.resize(256, 256);
    auto* frame = new QFrame(&drawing);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackground(frame, buttonFace);
    frame->setGeometry(drawing.rect());
    new Picture(frame);

    drawing.show();
    panel.setAttribute(Qt::WA_ShowWithoutActivating);
    panel.show();
    return application.exec();
}
