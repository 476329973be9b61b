// The program's whole life, scripted: start-up as the entry does it, three cuts on
// different axes, each checked pixel by pixel, then Exit. It exits with 0 after Exit,
// with 2 as soon as a cut is wrong, or with 3 if Exit comes back.

#include "Control_Panel.h"
#include "Graph2d.h"

#include <QTimer>
#include <cstdio>

namespace {

struct Cut {
    TRadioButton* TControlPanel::*axis;
    const char* text;
    // The pixel's colour at column x, row y.
    QRgb (*colour)(int x, int y);
};

const Cut cuts[] = {
    {&TControlPanel::GreenButton, "40", [](int x, int y) { return qRgb(x, 40, y); }},
    {&TControlPanel::BlueButton, "-1", [](int x, int y) { return qRgb(x, y, 255); }},
    {&TControlPanel::RedButton, "$A0", [](int x, int y) { return qRgb(160, x, y); }},
};

bool drawn(const Cut& cut)
{
    const QImage& image = Draw2D->Image1->Picture()->Bitmap()->Image();
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (image.pixel(x, y) != cut.colour(x, y)) {
                std::fprintf(stderr, "cut at '%s': pixel (%d, %d) is %08x\n", cut.text, x, y, image.pixel(x, y));
                return false;
            }
    return true;
}

void runTheCutsThenExit()
{
    for (const Cut& cut : cuts) {
        (ControlPanel->*cut.axis)->SetChecked(true);
        ControlPanel->EditCoor->SetText(cut.text);
        ControlPanel->Button1->Click();
        if (!drawn(cut))
            Halt(2);
    }
    ControlPanel->Button2->Click();
    std::fprintf(stderr, "Exit returned\n");
    Halt(3);
}

}  // namespace

int main(int argc, char* argv[])
{
    Application->Initialize(argc, argv);
    Application->CreateForm(ControlPanel);
    QTimer::singleShot(0, runTheCutsThenExit);
    Application->Run();
    Halt();
}
