// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// Colours as users type and name them: the forms taken and refused, the CSS names against
// the toolkit's own list, and the nearest name as the eye judges.

#include "Colours.h"

#include <QColor>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(TRgb)

namespace {

QString described(std::optional<TRgb> colour)
{
    return colour ? HexOf(*colour) : QStringLiteral("none");
}

}  // namespace

class ColoursTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheFormsUsersType_data();
    void readsTheFormsUsersType();
    void refusesWhatIsNoColour_data();
    void refusesWhatIsNoColour();
    void namesAreTheCssNames();
    void distanceIsOklabs();
    void nameIsExactCloseOrNone_data();
    void nameIsExactCloseOrNone();
};

void ColoursTest::readsTheFormsUsersType_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    const QList<std::pair<const char*, const char*>> rows{
        {"#8025C8", "#8025C8"},
        {"#8025c8", "#8025C8"},
        {"  #abc ", "#AABBCC"},
        {"#000", "#000000"},
        {"rgb(16, 32, 48)", "#102030"},
        {"RGB( 16 ,32,48 )", "#102030"},
        {"rgb(255,255,255)", "#FFFFFF"},
        {"rgb(50%, 0%, 100%)", "#8000FF"},  // 127.5 rounds up
        {"rgb(12.5%, 25 %, 0.2%)", "#204001"},
        {"16, 32, 48", "#102030"},
        {"16,32,48", "#102030"},
        {"darkorchid", "#9932CC"},
        {"DarkOrchid", "#9932CC"},
        {" grey ", "#808080"},
        {"gray", "#808080"},
        {"rebeccapurple", "#663399"},
    };
    for (const auto& [text, colour] : rows)
        QTest::newRow(text) << text << colour;
}

void ColoursTest::readsTheFormsUsersType()
{
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QCOMPARE(described(ReadColour(text)), colour);
}

void ColoursTest::refusesWhatIsNoColour_data()
{
    QTest::addColumn<QString>("text");
    for (const char* text : {"",
                             "   ",
                             "nosuch",
                             "transparent",
                             "#12345",
                             "#1234567",
                             "#gggggg",
                             "8025C8",
                             "#8025C8 x",
                             "rgb(300, 0, 0)",
                             "rgb(1, 2)",
                             "rgb(1, 2, 3",
                             "1, 2, 3)",
                             "1, 2, 256",
                             "-1, 0, 0",
                             "1.5, 2, 3",
                             "rgb(50%, 0, 0)",
                             "50%, 50%, 50%",
                             "rgb(101%, 0%, 0%)",
                             "rgba(1, 2, 3, 4)",
                             "rgb 1, 2, 3",
                             "1 2 3",
                             "#0x1234",
                             "#+12",
                             "# 123",
                             "rgb(1.5, 2, 3)",
                             "rgb(1., 2, 3)",
                             "1, 2, 3,"})
        QTest::newRow(text) << text;
}

void ColoursTest::refusesWhatIsNoColour()
{
    QFETCH(QString, text);
    QCOMPARE(described(ReadColour(text)), "none");
}

// The toolkit's names but its "transparent", and CSS's rebeccapurple, which the toolkit
// lacks: each once, and each the colour the toolkit gives it.
void ColoursTest::namesAreTheCssNames()
{
    QSet<QString> ours;
    for (const TNamedColour& named : NamedColours()) {
        const QString name = QString::fromLatin1(named.Name);
        QVERIFY2(!ours.contains(name), qPrintable(name + " twice"));
        ours.insert(name);
        if (name != "rebeccapurple")
            QCOMPARE(described(named.Colour), QColor(name).name().toUpper());
    }
    const QStringList toolkitNames = QColor::colorNames();
    QSet<QString> toolkits(toolkitNames.begin(), toolkitNames.end());
    toolkits.remove("transparent");
    toolkits.insert("rebeccapurple");
    QCOMPARE(ours, toolkits);
}

// From Björn Ottosson's reference values: red is (0.62796, 0.22486, 0.12585) in OKLab.
void ColoursTest::distanceIsOklabs()
{
    QCOMPARE(qRound(PerceivedDistance({0, 0, 0}, {255, 255, 255}) * 1e4), 10000);
    QCOMPARE(qRound(PerceivedDistance({0, 0, 0}, {255, 0, 0}) * 1e4),
             qRound(std::hypot(0.62796, 0.22486, 0.12585) * 1e4));
    QCOMPARE(PerceivedDistance({16, 32, 48}, {16, 32, 48}), 0.0);
}

void ColoursTest::nameIsExactCloseOrNone_data()
{
    QTest::addColumn<TRgb>("colour");
    QTest::addColumn<QString>("name");  // "= name", "≈ name" or empty
    QTest::newRow("exact") << TRgb{153, 50, 204} << "= darkorchid";
    QTest::newRow("a corner's name before its synonym") << TRgb{0, 255, 255} << "= cyan";
    QTest::newRow("grey before gray") << TRgb{128, 128, 128} << "= grey";
    QTest::newRow("one step off") << TRgb{152, 50, 204} << "≈ darkorchid";
    QTest::newRow("seven steps of blue off red") << TRgb{255, 0, 7} << "≈ red";
    QTest::newRow("none close") << TRgb{128, 37, 200} << "";
    QTest::newRow("none close either") << TRgb{16, 32, 48} << "";
}

void ColoursTest::nameIsExactCloseOrNone()
{
    QFETCH(TRgb, colour);
    QFETCH(QString, name);
    const std::optional<TColourName> found = NameOf(colour);
    QCOMPARE(found ? (found->Exact ? "= " : "≈ ") + found->Name : QString(), name);
}

QTEST_MAIN(ColoursTest)
#include "test_colours.moc"
