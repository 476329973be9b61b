// The text-to-integer conversion: every text gives a value, and the cut takes its low byte.

#include "SysUtils.h"

#include <QTest>

class ValTest : public QObject {
    Q_OBJECT
private slots:
    void value_data();
    void value();
    void stopPosition_data();
    void stopPosition();
    void hostileText_data();
    void hostileText();
};

void ValTest::value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("expected");
    const auto row = [](const char* name, const QString& text, qint32 expected) {
        QTest::newRow(name) << text << expected;
    };
    row("empty", "", 0);
    row("three spaces", "   ", 0);
    row("7", "7", 7);
    row("space then 7", " 7", 7);
    row("7 then space", "7 ", 7);
    row("+7", "+7", 7);
    row("12abc", "12abc", 12);
    row("abc", "abc", 0);
    row("256", "256", 256);
    row("300", "300", 300);
    row("-1", "-1", -1);
    row("-12", "-12", -12);
    row("-12x stops before negating", "-12x", 12);
    row("$FF", "$FF", 255);
    row("$ff", "$ff", 255);
    row("$1G", "$1G", 1);
    row("$ alone", "$", 0);
    row("-$5: a $ after a sign is text", "-$5", 0);
    row("+-5: one sign only", "+-5", 0);
    row("0x10", "0x10", 0);
    row("tab is not skipped", "\t7", 0);
    row("sign then text", "-abc", 0);
    row("sign alone", "-", 0);
    // Decimal accumulation stops before a digit once the value passes 214748364.
    row("eleven nines", "99999999999", 999999999);
    row("214748364 takes a last digit", "2147483647", 2147483647);
    row("214748364 then 9 wraps", "2147483649", qint32(2147483649u));
    row("214748365 takes none", "2147483650", 214748365);
    row("negated after wrapping", "-2147483649", qint32(0u - 2147483649u));
    row("most negative", "-2147483648", qint32(0x80000000u));
    row("stops before overflowing", "4294967295", 429496729);
    // Hexadecimal stops before a digit once the value passes 0FFFFFFF.
    row("0FFFFFFF takes a last digit", "$0FFFFFFFF", qint32(0xFFFFFFFFu));
    row("10000000 takes none", "$100000000", 0x10000000);
    row("eight hex digits", "$80000001", qint32(0x80000001u));
    row("hex digits then text", "$7fz", 0x7F);
    row("leading zeros", "0000000000000300", 300);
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

// Non-ASCII digits and odd characters are text like any other, and no length stalls it.
void ValTest::hostileText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("expected");
    QTest::newRow("full-width digits") << QString::fromUtf16(u"\uFF11\uFF12") << 0;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf16(u"\u0661\u0662") << 0;
    QTest::newRow("digits then Devanagari digit") << QString::fromUtf16(u"12\u0967") << 12;
    QTest::newRow("right-to-left mark first") << QString::fromUtf16(u"\u200F12") << 0;
    QTest::newRow("unpaired surrogate after digits") << QString(QChar(u'4')) + QChar(0xD800) << 4;
    QTest::newRow("control characters") << QString::fromLatin1("\x01\x02" "5") << 0;
    QTest::newRow("NUL inside") << QString(QChar(u'9')) + QChar(0) + QChar(u'9') << 9;
    QTest::newRow("a million spaces then 7") << QString(1'000'000, u' ') + u'7' << 7;
    QTest::newRow("a million digits") << QString(1'000'000, u'9') << 999999999;
}

void ValTest::hostileText()
{
    value();  // the same columns, checked the same way
}

QTEST_APPLESS_MAIN(ValTest)
#include "test_val.moc"
