// The export tool's molar mass: the text is the core's report, CSV and JSON hold the same fields,
// and the picture is the result's table.

#include "formula/MassReport.h"
#include "formula/MassTablePainter.h"
#include "platform/QtConversions.h"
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
using fixtures::ToolRun;

TEST(ExportMass, TextIsTheReportAndCsvAndJsonHoldItsFields) {
    for (const Rounding rounding : {Rounding::Exact, Rounding::School}) {
        const QString name = ToQString(RoundingNames[static_cast<std::size_t>(rounding)].name);
        const MolarMass core = std::get<MolarMass>(CalculateMolarMass(u"CuSO4·5H2O", rounding));
        QStringList expected;
        for (const std::u16string& line : MassReportLines(core))
            expected.append(ToQString(line));
        const ToolRun text = Export({"mass", QStringLiteral("CuSO4·5H2O"), "--rounding", name});
        ASSERT_EQ(text.status, 0) << text.err.toStdString();
        EXPECT_EQ(text.out, expected.join(u'\n') + u'\n');

        const ToolRun csv =
            Export({"mass", QStringLiteral("CuSO4·5H2O"), "--rounding", name, "--format", "csv"});
        const ToolRun json =
            Export({"mass", QStringLiteral("CuSO4·5H2O"), "--rounding", name, "--format", "json"});
        ASSERT_EQ(csv.status, 0);
        ASSERT_EQ(json.status, 0);
        const QStringList records = csv.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        const QJsonArray objects = QJsonDocument::fromJson(json.out.toUtf8()).array();
        ASSERT_EQ(records.size(), static_cast<qsizetype>(core.elements.size()) + 1);
        ASSERT_EQ(objects.size(), static_cast<qsizetype>(core.elements.size()));
        const QStringList keys = records.front().split(u',');
        for (qsizetype row = 0; row < objects.size(); ++row) {
            const QStringList fields = records[row + 1].split(u',');
            const QJsonObject object = objects[row].toObject();
            EXPECT_EQ(object.keys().size(), keys.size());
            for (qsizetype k = 0; k < keys.size(); ++k) {
                const QJsonValue value = object.value(keys[k]);
                EXPECT_EQ(value.isString() ? value.toString() : QString::number(value.toDouble()), fields[k])
                    << keys[k].toStdString();
            }
            const MassRowCells cells = MassCells(core.elements[static_cast<std::size_t>(row)]);
            EXPECT_EQ(object.value("element").toString(), ToQString(cells[0]));
            EXPECT_DOUBLE_EQ(object.value("molar_mass").toDouble(), DecimalValue(core.value));
            EXPECT_DOUBLE_EQ(object.value("mass_fraction").toDouble(),
                             DecimalValue(core.elements[static_cast<std::size_t>(row)].massFraction));
        }
    }
}

TEST(ExportMass, PictureIsTheResultsTable) {
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("mass.png"));
    const ToolRun run = Export({"mass", QStringLiteral("K4[Fe(CN)6]"), "--picture", path, "--scale", "2"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const MassPictureSize size =
        MassPictureSizeOf(std::get<MolarMass>(CalculateMolarMass(u"K4[Fe(CN)6]", Rounding::Exact)));
    EXPECT_EQ(QImage(path).size(), QSize(2 * size.width, 2 * size.height));
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("M(K4[Fe(CN)6]) = 368.346 г/моль\n")));
}

} // namespace
} // namespace ptable
