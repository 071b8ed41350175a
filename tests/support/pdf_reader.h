#pragma once

// What a reader gets back from a PDF, through poppler's command-line tools.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace kalvenor::test_support {

// Runs a poppler tool on a file; its standard output, or an empty string if it failed.
inline QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF as a reader takes it in: pdftotext's lines (it tells the two columns apart,
// and the words of a line by their spacing), each line's words joined by single spaces. A
// problem's number "(12)" is joined to the line that follows it on the same baseline, as a reader
// reads them together.
inline QStringList PdfCells(const QString& pdfPath) {
    struct Line {
        int page = 0;
        QRectF box;
        QString text;
        qreal wordsEnd = 0;
    };
    constexpr qreal kWordGap = 1.0;  // points
    const QString xml = Poppler(QStringLiteral("pdftotext"),
                                {QStringLiteral("-bbox-layout"), pdfPath, QStringLiteral("-")});
    std::vector<Line> lines;
    QXmlStreamReader reader(xml);
    int page = 0;
    const auto number = [&](const char* name) {
        return reader.attributes().value(QLatin1String(name)).toDouble();
    };
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QLatin1String("page")) {
            ++page;
        } else if (reader.name() == QLatin1String("line")) {
            lines.push_back({page,
                             QRectF(QPointF(number("xMin"), number("yMin")),
                                    QPointF(number("xMax"), number("yMax"))),
                             {},
                             0});
        } else if (reader.name() == QLatin1String("word") && !lines.empty()) {
            // pdftotext also breaks words where the font changes, as between x and its square;
            // only a gap is a space.
            Line& line = lines.back();
            const qreal left = number("xMin");
            const qreal right = number("xMax");
            if (!line.text.isEmpty() && left - line.wordsEnd > kWordGap) {
                line.text += QLatin1Char(' ');
            }
            line.text += reader.readElementText();
            line.wordsEnd = right;
        }
    }

    static const QRegularExpression problemNumber(QStringLiteral("^\\(\\d+\\)$"));
    std::vector<bool> joined(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!problemNumber.match(lines[i].text).hasMatch()) {
            continue;
        }
        // The nearest line to the right whose baseline is this one's.
        std::size_t next = lines.size();
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const bool sameBaseline = lines[j].page == lines[i].page &&
                                      qAbs(lines[j].box.bottom() - lines[i].box.bottom()) < 3;
            if (j != i && sameBaseline && lines[j].box.left() > lines[i].box.left() &&
                (next == lines.size() || lines[j].box.left() < lines[next].box.left())) {
                next = j;
            }
        }
        if (next != lines.size()) {
            lines[next].text = lines[i].text + QLatin1Char(' ') + lines[next].text;
            joined[i] = true;
        }
    }
    // pdftotext splits runs of Japanese into words where no reader sees a space.
    static const QRegularExpression japaneseOnly(
        QStringLiteral("^[^\\x{20}-\\x{7e}]+( [^\\x{20}-\\x{7e}]+)*$"));
    QStringList cells;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!joined[i]) {
            QString text = lines[i].text;
            if (japaneseOnly.match(text).hasMatch()) {
                text.remove(QLatin1Char(' '));
            }
            cells += text;
        }
    }
    return cells;
}

// A field of pdfinfo's report, such as "Pages" or "Page size".
inline QString PdfInfo(const QString& pdfPath, const QString& field) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdfPath});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(field + QLatin1Char(':'))) {
            return line.mid(field.size() + 1).trimmed();
        }
    }
    return {};
}

}  // namespace kalvenor::test_support
