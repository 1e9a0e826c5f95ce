// The reference set's commands: the solubility table and the series as text, CSV and JSON read back,
// their pictures, and the exam's one-page handout read back with poppler's pdfinfo and pdftotext.

#include "support/ToolRun.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ptable {
namespace {

using fixtures::Export;
using fixtures::RunProgram;
using fixtures::ToolRun;

QStringList Lines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(ExportSolubility, TextHasAHeaderOfAnionsAndALineForEachCation) {
    const ToolRun run = Export({"solubility"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1 + 22);
    const QStringList anions = lines.front().split(QLatin1Char('\t'));
    ASSERT_EQ(anions.size(), 1 + 13);
    EXPECT_TRUE(anions.front().isEmpty());
    const qsizetype chloride = anions.indexOf(QStringLiteral("Cl⁻"));
    ASSERT_GT(chloride, 0);
    bool silverFound = false;
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), anions.size()) << line.toStdString();
        for (const QString& letter : fields.mid(1))
            EXPECT_TRUE(QStringList({"Р", "М", "Н", "—", "?"}).contains(letter)) << line.toStdString();
        if (fields.front() == QStringLiteral("Ag⁺")) {
            silverFound = true;
            EXPECT_EQ(fields[chloride], QStringLiteral("Н"));
        }
    }
    EXPECT_TRUE(silverFound);
}

TEST(ExportSolubility, CsvAndJsonGiveEveryCompound) {
    const ToolRun csv = Export({"solubility", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    const QStringList rows = csv.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 1 + 22 * 13);
    EXPECT_EQ(rows.front(), QStringLiteral("cation,anion,formula,letter"));
    EXPECT_TRUE(rows.contains(QStringLiteral("Ag⁺,Cl⁻,AgCl,Н")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Al³⁺,S²⁻,Al₂S₃,—")));

    const ToolRun json = Export({"solubility", "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_EQ(document.array().size(), 22 * 13);
    bool found = false;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject compound = value.toObject();
        if (compound[QStringLiteral("formula")] == QStringLiteral("CaSO₄")) {
            found = true;
            EXPECT_EQ(compound[QStringLiteral("letter")], QStringLiteral("М"));
            EXPECT_EQ(compound[QStringLiteral("cation")], QStringLiteral("Ca²⁺"));
        }
    }
    EXPECT_TRUE(found);
}

TEST(ExportSeries, PrintsEachMemberWithItsValueInOrder) {
    struct Case {
        const char* name;
        const char* first;
        const char* last;
        bool rising;
    };
    for (const Case& c : {Case{"activity", "Li\t-3.0401", "Au\t1.498", true},
                          Case{"electronegativity", "F\t3.98", "Si\t1.90", false}}) {
        const ToolRun run = Export({"series", c.name});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QStringList lines = Lines(run.out);
        ASSERT_GE(lines.size(), 14);
        EXPECT_EQ(lines.front(), QLatin1String(c.first));
        EXPECT_EQ(lines.back(), QLatin1String(c.last));
        for (qsizetype k = 1; k < lines.size(); ++k) {
            const double before = lines[k - 1].section(QLatin1Char('\t'), 1).toDouble();
            const double after = lines[k].section(QLatin1Char('\t'), 1).toDouble();
            EXPECT_TRUE(c.rising ? before < after : before >= after) << lines[k].toStdString();
        }
        if (c.rising) {
            EXPECT_LT(lines.indexOf(QStringLiteral("Zn\t-0.7618")),
                      lines.indexOf(QStringLiteral("Cu\t0.3419")));
            EXPECT_TRUE(lines.contains(QStringLiteral("H\t0")));
        }
    }
    const ToolRun json = Export({"series", "activity", "--format", "json"});
    ASSERT_EQ(json.status, 0);
    const QJsonArray members = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_FALSE(members.isEmpty());
    EXPECT_EQ(members.first().toObject()[QStringLiteral("couple")], QStringLiteral("Li⁺/Li"));
    EXPECT_DOUBLE_EQ(members.first().toObject()[QStringLiteral("potential")].toDouble(), -3.0401);
}

class ExportReferenceFiles : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return scratch_.filePath(name); }

private:
    QTemporaryDir scratch_;
};

TEST_F(ExportReferenceFiles, PicturesHaveTheirSizesAndBadInputWritesNothing) {
    const QString solubility = Path(QStringLiteral("solubility.png"));
    ASSERT_EQ(Export({"solubility", "--output", solubility, "--palette", "contrast"}).status, 0);
    const QImage table(solubility);
    EXPECT_GT(table.width(), table.height() / 2);
    EXPECT_GT(table.height(), 22 * 16);
    const QString series = Path(QStringLiteral("series.png"));
    ASSERT_EQ(Export({"series", "electronegativity", "--output", series, "--scale", "2"}).status, 0);
    EXPECT_GT(QImage(series).width(), 2 * 14 * 40);

    struct Case {
        QStringList arguments;
        const char* error;
    };
    const QString bad = Path(QStringLiteral("bad.png"));
    for (const Case& c : {
             Case{{"solubility", "--format", "xml"}, "unknown format 'xml'"},
             Case{{"solubility", "--format", "csv", "--output", bad}, "not both"},
             Case{{"solubility", "--output", bad, "--palette", "grey"}, "grey"},
             Case{{"solubility", "extra"}, "takes no argument"},
             Case{{"series"}, "exactly one name"},
             Case{{"series", "halogens"}, "unknown series 'halogens'"},
             Case{{"series", "activity", "--output", Path(QStringLiteral("bad.gif"))}, ".gif"},
             Case{{"handout", "--exam", "--output", Path(QStringLiteral("exam.png"))}, ".pdf"},
             Case{{"handout", "--exam", "--layout", "short", "--output", Path(QStringLiteral("exam.pdf"))},
                  "--exam takes no --layout short"},
         }) {
        const ToolRun run = Export(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.error))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(bad));
    }
}

// One A4 landscape page whose text holds the three titles and silver chloride's row, letter and
// the series' metals in order.
TEST_F(ExportReferenceFiles, ExamHandoutIsOnePageWithTheThreeTables) {
    const QString pdf = Path(QStringLiteral("exam.pdf"));
    const ToolRun run = Export({"handout", "--exam", "--output", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const ToolRun info = RunProgram(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QStringLiteral("842 x 595 pts (A4)"))) << info.out.toStdString();
    const QString text = RunProgram(QStringLiteral("pdftotext"), {"-enc", "UTF-8", "-layout", pdf, "-"}).out;
    for (const char16_t* title :
         {u"Периодическая система химических элементов Д. И. Менделеева",
          u"Растворимость кислот, оснований и солей в воде", u"Электрохимический ряд активности металлов"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(title))) << QString::fromUtf16(title).toStdString();
    // Silver's row: the letters after "Ag⁺" in the anions' order, Cl⁻ the third.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QStringList header = [&] {
        for (const QString& line : lines)
            if (line.contains(QStringLiteral("OH⁻")))
                return line.mid(line.indexOf(QStringLiteral("OH⁻"))).simplified().split(QLatin1Char(' '));
        return QStringList();
    }();
    ASSERT_EQ(header.size(), 13) << text.toStdString();
    const qsizetype chloride = header.indexOf(QStringLiteral("Cl⁻"));
    bool silver = false;
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(QStringLiteral("Ag⁺"));
        if (at < 0)
            continue;
        const QStringList letters = line.mid(at).simplified().split(QLatin1Char(' ')).mid(1);
        ASSERT_EQ(letters.size(), header.size()) << line.toStdString();
        EXPECT_EQ(letters[chloride], QStringLiteral("Н"));
        silver = true;
    }
    EXPECT_TRUE(silver);
    const qsizetype zinc = text.indexOf(QStringLiteral(" Zn "));
    EXPECT_GE(zinc, 0);
    EXPECT_LT(zinc, text.indexOf(QStringLiteral(" Cu "), zinc));
}

} // namespace
} // namespace ptable
