// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The manual page's examples of coordinate texts: each gives, converted as the program
// converts it, the coordinate the page says.

#include "SysUtils.h"

#include <QFile>
#include <QTest>

namespace {

struct Example {
    QString term;  // as the page writes it
    QString text;  // as typed
    int coordinate = -1;
};

// The text a term of the list stands for: `.B "<roff text>"`, or (empty).
QString typedText(const QString& term)
{
    if (term == "(empty)")
        return {};
    if (!term.startsWith(".B \"") || !term.endsWith('"'))
        return "unreadable term";
    QString text = term.sliced(4, term.size() - 5);
    return text.replace("\\-", "-").replace("\\ ", " ");
}

// The list after "Some texts and the coordinates they give:", as .TP items of a term
// line and a coordinate line.
QList<Example> examples(const QStringList& lines)
{
    QList<Example> found;
    const qsizetype start = lines.indexOf("Some texts and the coordinates they give:");
    for (qsizetype i = start; start >= 0 && i + 2 < lines.size() && lines[i] != ".RE"; ++i) {
        if (!lines[i].startsWith(".TP"))
            continue;
        bool number = false;
        const int coordinate = lines[i + 2].toInt(&number);
        found.append({lines[i + 1], typedText(lines[i + 1]), number ? coordinate : -1});
    }
    return found;
}

}  // namespace

class ManualTest : public QObject {
    Q_OBJECT
private slots:
    void coordinateExamples_data();
    void coordinateExamples();
};

void ManualTest::coordinateExamples_data()
{
    QFile page(RGBCUT_MANUAL_PAGE);
    QVERIFY2(page.open(QIODevice::ReadOnly), RGBCUT_MANUAL_PAGE);
    const QList<Example> found = examples(QString::fromUtf8(page.readAll()).split('\n'));
    QVERIFY2(found.size() >= 10, "the page's list of coordinate texts is missing or short");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("coordinate");
    for (const Example& example : found)
        QTest::newRow(qPrintable(example.term)) << example.text << example.coordinate;
}

void ManualTest::coordinateExamples()
{
    QFETCH(QString, text);
    QFETCH(int, coordinate);
    int stoppedAt;
    QCOMPARE(int(Byte(Val(text, stoppedAt))), coordinate);
}

QTEST_GUILESS_MAIN(ManualTest)
#include "test_manual.moc"
