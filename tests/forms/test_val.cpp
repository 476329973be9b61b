// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
// The text-to-integer conversion: every text gives a value, and the cut takes its low byte.

#include "CoordinateTexts.h"
#include "SysUtils.h"

#include <QTest>

class ValTest : public QObject {
    Q_OBJECT
private slots:
    void value_data();
    void value();
    void stopPosition_data();
    void stopPosition();
};

void ValTest::value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("expected");
    for (const CoordinateText& row : coordinateTexts())
        QTest::newRow(row.name) << row.text << row.value;
}

void ValTest::value()
{
    QFETCH(QString, text);
    QFETCH(qint32, expected);
    int code = -1;
    QCOMPARE(Val(text, code), expected);
}

void ValTest::stopPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("whole number") << "  -42" << 0;
    QTest::newRow("whole hex") << "$ff" << 0;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("stops at the letter") << "12abc" << 3;
    QTest::newRow("stops at the limit") << "99999999999" << 10;
    QTest::newRow("nothing after the sign") << " -" << 3;
}

void ValTest::stopPosition()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    int stoppedAt = -1;
    Val(text, stoppedAt);
    QCOMPARE(stoppedAt, code);
}

QTEST_APPLESS_MAIN(ValTest)
#include "test_val.moc"
