// Renders the icon's SVG to a square PNG of a given size, so that the bitmap icon is
// made from the scalable one at build time with nothing beyond Qt Gui. It reads only
// what the icon is written in: <g> with a matrix transform, <rect>, <polygon> and
// <polyline>, filled and stroked in #rrggbb; anything else is an error, not a
// silent gap in the picture.
//
// Usage: render_icon <icon.svg> <icon.png> <size>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cstdio>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QXmlStreamReader& xml, const QString& message)
{
    throw std::runtime_error(QString("line %1: %2").arg(xml.lineNumber()).arg(message).toStdString());
}

QList<double> numbers(const QXmlStreamReader& xml, QStringView text)
{
    QList<double> values;
    for (QStringView item : text.split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts)) {
        bool ok = false;
        values.append(item.toDouble(&ok));
        if (!ok)
            fail(xml, QString("'%1' is not a number").arg(item));
    }
    return values;
}

QColor colour(const QXmlStreamReader& xml, QStringView text)
{
    if (text == u"none")
        return Qt::transparent;
    if (text.size() != 7 || !text.startsWith(u'#') || !QColor::isValidColorName(text))
        fail(xml, QString("colour '%1' is not #rrggbb or none").arg(text));
    return QColor::fromString(text);
}

QPen pen(const QXmlStreamReader& xml)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const QColor strokeColour = colour(xml, attributes.hasAttribute("stroke") ? attributes.value("stroke") : u"none");
    if (strokeColour.alpha() == 0)
        return Qt::NoPen;
    const double width = attributes.hasAttribute("stroke-width") ? numbers(xml, attributes.value("stroke-width")).value(0) : 1;
    // The defaults of SVG, which differ from QPen's.
    QPen pen(strokeColour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(4);
    if (attributes.value("stroke-linejoin") == u"round")
        pen.setJoinStyle(Qt::RoundJoin);
    if (attributes.hasAttribute("stroke-dasharray")) {
        QList<qreal> dashes;
        for (double length : numbers(xml, attributes.value("stroke-dasharray")))
            dashes.append(length / width);  // QPen counts in pen widths
        pen.setDashPattern(dashes);
    }
    return pen;
}

void checkAttributes(const QXmlStreamReader& xml, const QStringList& known)
{
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        if (attribute.namespaceUri().isEmpty() && !known.contains(attribute.name()))
            fail(xml, QString("<%1> has '%2', which this renderer does not draw").arg(xml.name(), attribute.name()));
}

const QStringList paintAttributes{"fill", "stroke", "stroke-width", "stroke-linejoin", "stroke-dasharray"};

void drawShape(QPainter& painter, const QXmlStreamReader& xml)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    painter.setPen(pen(xml));
    painter.setBrush(colour(xml, attributes.hasAttribute("fill") ? attributes.value("fill") : u"#000000"));
    if (xml.name() == u"rect") {
        checkAttributes(xml, paintAttributes + QStringList{"x", "y", "width", "height"});
        const auto number = [&](const char* name) { return numbers(xml, attributes.value(name)).value(0); };
        painter.drawRect(QRectF(number("x"), number("y"), number("width"), number("height")));
        return;
    }
    checkAttributes(xml, paintAttributes + QStringList{"points"});
    const QList<double> coordinates = numbers(xml, attributes.value("points"));
    if (coordinates.size() < 4 || coordinates.size() % 2 != 0)
        fail(xml, "points must be two or more x,y pairs");
    QPolygonF points;
    for (qsizetype i = 0; i < coordinates.size(); i += 2)
        points.append(QPointF(coordinates[i], coordinates[i + 1]));
    if (xml.name() == u"polygon") {
        painter.drawPolygon(points, Qt::WindingFill);
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points);
    }
}

void beginGroup(QPainter& painter, const QXmlStreamReader& xml)
{
    checkAttributes(xml, {"transform"});
    painter.save();
    const QStringView transform = xml.attributes().value("transform");
    if (transform.isEmpty())
        return;
    if (!transform.startsWith(u"matrix(") || !transform.endsWith(u')'))
        fail(xml, "only matrix(a,b,c,d,e,f) transforms are drawn");
    const QList<double> m = numbers(xml, transform.mid(7, transform.size() - 8));
    if (m.size() != 6)
        fail(xml, "a matrix takes six numbers");
    painter.setTransform(QTransform(m[0], m[1], m[2], m[3], m[4], m[5]), true);
}

QImage render(QFile& file, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"g")
            painter.restore();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"svg") {
            checkAttributes(xml, {"width", "height", "viewBox"});
            const QList<double> viewBox = numbers(xml, xml.attributes().value("viewBox"));
            if (viewBox.size() != 4 || viewBox[2] != viewBox[3])
                fail(xml, "the viewBox must be square");
            painter.scale(size / viewBox[2], size / viewBox[3]);
            painter.translate(-viewBox[0], -viewBox[1]);
        } else if (name == u"g") {
            beginGroup(painter, xml);
        } else if (name == u"rect" || name == u"polygon" || name == u"polyline") {
            drawShape(painter, xml);
        } else if (name == u"title") {
            xml.skipCurrentElement();
        } else {
            fail(xml, QString("<%1> is not drawn by this renderer").arg(name));
        }
    }
    if (xml.hasError())
        fail(xml, xml.errorString());
    return image;
}

}  // namespace

int main(int argc, char* argv[])
{
    bool sizeOk = false;
    const int size = argc == 4 ? QString(argv[3]).toInt(&sizeOk) : 0;
    if (!sizeOk || size < 1 || size > 1024) {
        std::fprintf(stderr, "usage: render_icon <icon.svg> <icon.png> <size from 1 to 1024>\n");
        return 2;
    }
    QFile svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        if (!render(svg, size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render_icon: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
