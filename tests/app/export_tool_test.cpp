// The export tool end to end: it is run as a program and its pictures and text are compared with
// what the window itself shows for the same input.

#include "app/ChartView.h"
#include "app/MainWindow.h"
#include "app/TableView.h"
#include "data/BuiltinLists.h"
#include "platform/QtConversions.h"
#include "platform/SpinEdit.h"
#include "platform/TabbedListBox.h"
#include "support/RgbImage.h"
#include "support/ShownLines.h"
#include "support/ToolRun.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ptable {
namespace {

using fixtures::Export;
using fixtures::Rgb;
using fixtures::ToolRun;

class ExportToolTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(ExportToolTest, TableIsThePictureTheWindowShows) {
    const QString file = Path(QStringLiteral("table.png"));
    const ToolRun run = Export({"table", "--property", "2", "--hide", "1,6", "--output", file});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    MainWindow window;
    window.show();
    window.PropertyButton(2)->click();
    window.FilterList()->item(1)->setCheckState(Qt::Unchecked);
    window.FilterList()->item(6)->setCheckState(Qt::Unchecked);
    const QImage written(file);
    EXPECT_EQ(written.size(), QSize(889, 410));
    EXPECT_EQ(Rgb(written), Rgb(window.Table()->RenderTable()));
}

TEST_F(ExportToolTest, HistoryAndTemperatureAreTypedAsTheUserWould) {
    const QString history = Path(QStringLiteral("history.png"));
    const QString state = Path(QStringLiteral("state.png"));
    ASSERT_EQ(Export({"table", "--history", "1800", "--hide", "0", "--output", history}).status, 0);
    ASSERT_EQ(Export({"table", "--property", "17", "--temperature", "-273", "--output", state}).status, 0);

    MainWindow window;
    window.show();
    window.FilterList()->item(0)->setCheckState(Qt::Unchecked);
    window.FilterList()->item(9)->setCheckState(Qt::Checked);
    window.YearEdit()->SetText(QStringLiteral("1800"));
    EXPECT_EQ(Rgb(QImage(history)), Rgb(window.Table()->RenderTable()));

    window.PropertyButton(17)->click();
    window.TemperatureEdit()->SetText(QStringLiteral("-273")); // the lowest the tool takes
    EXPECT_EQ(window.State().temperature, -273);
    EXPECT_EQ(Rgb(QImage(state)), Rgb(window.Table()->RenderTable()));
}

TEST_F(ExportToolTest, ElementPrintsTheDetailAreaAndWritesTheChart) {
    const QString chart = Path(QStringLiteral("chart.png"));
    const ToolRun run = Export({"element", "17", "--chart", chart});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    MainWindow window;
    window.show();
    window.SelectElement(17);
    const QStringList expected =
        QStringList{window.Heading()->text()} + fixtures::ShownLines(*window.Sheet());
    EXPECT_EQ(run.out, expected.join(u'\n') + u'\n');
    EXPECT_TRUE(run.out.contains(QStringLiteral("\tИзотоп 35 : 75")));
    EXPECT_EQ(Rgb(QImage(chart)), Rgb(window.Chart()->Picture()));
}

TEST_F(ExportToolTest, ListsPrintEveryLineAsTheCoreHoldsIt) {
    const struct {
        const char* name;
        const TextList& lines;
    } lists[] = {{"captions", CaptionList()},
                 {"names", NameList()},
                 {"data", DataList()},
                 {"isotopes", IsotopeList()}};
    for (const auto& list : lists) {
        const ToolRun run = Export({"list", list.name});
        EXPECT_EQ(run.status, 0) << list.name;
        QString expected;
        for (const std::u16string& line : list.lines)
            expected += ToQString(line) + u'\n';
        EXPECT_EQ(run.out, expected) << list.name;
    }
}

TEST_F(ExportToolTest, BadInputIsOneLineOfErrorAndWritesNothing) {
    const QString file = Path(QStringLiteral("out.png"));
    constexpr int Usage = 2;      // the README: bad input
    constexpr int Unwritable = 1; // a file that cannot be written
    const struct {
        QStringList arguments;
        int status;
    } cases[] = {
        {{}, Usage},
        {{"draw"}, Usage},
        {{"table", "--colour", "1", "--output", file}, Usage},
        {{"table", "--property", "20", "--output", file}, Usage},
        {{"table", "--property", "-1", "--output", file}, Usage},
        {{"table", "--property", "1.5", "--output", file}, Usage},
        {{"table", "--property", "", "--output", file}, Usage},
        {{"table", "--hide", "0,9", "--output", file}, Usage},
        {{"table", "--hide", "0,,1", "--output", file}, Usage},
        {{"table", "--history", "1800.0", "--output", file}, Usage},
        {{"table", "--temperature", "99999999999", "--output", file}, Usage},
        {{"table", "--property", "1"}, Usage},
        {{"table", "--property", "0,5", "--output", file}, Usage},
        {{"table", "--property", "all", "--output", file}, Usage},
        {{"table", "--property", "0,,5", "--output", Path(QStringLiteral("t-%d.png"))}, Usage},
        {{"table", "--property", "0,20", "--output", Path(QStringLiteral("t-%d.png"))}, Usage},
        {{"table", "--property", "All", "--output", Path(QStringLiteral("t-%d.png"))}, Usage},
        {{"table", "--output", Path(QStringLiteral("no/such/folder/out.png"))}, Unwritable},
        {{"table", "--output", dir.path()}, Unwritable},
        {{"element", "0"}, Usage},
        {{"element", "119"}, Usage},
        {{"element", "x"}, Usage},
        {{"element", "1", "2"}, Usage},
        {{"element", "1", "--chart", Path(QStringLiteral("missing/chart.png"))}, Unwritable},
        {{"list", "colours"}, Usage},
        {{"data", "--output", file}, Usage},
        {{"data", "--format", "xlsx", "--output", file}, Usage},
        {{"data", "--format", "CSV", "--output", file}, Usage},
        {{"data", "--format", "csv", "--colour", "1", "--output", file}, Usage},
        {{"data", "--format", "csv", "extra", "--output", file}, Usage},
        {{"data", "--format", "json", "--output", ""}, Usage},
        {{"data", "--format", "csv", "--output", Path(QStringLiteral("missing/data.csv"))}, Unwritable},
    };
    for (const auto& c : cases) {
        const ToolRun run = Export(c.arguments);
        const std::string shown = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(run.status, c.status) << shown;
        EXPECT_EQ(run.err.count(u'\n'), 1) << shown << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("periodic-table-export: "))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << shown;
        EXPECT_FALSE(QFile::exists(file)) << shown;
    }
    // Nothing is left behind in the folder either (no temporary files).
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(ExportToolTest, SeveralPropertiesInOneRunWriteWhatSingleRunsWrite) {
    ASSERT_EQ(Export({"table", "--property", "17,0,5,17", "--hide", "2", "--output",
                      Path(QStringLiteral("t-%d.png"))})
                  .status,
              0);
    for (const int p : {0, 5, 17}) {
        const QString single = Path(QStringLiteral("single-%1.png").arg(p));
        ASSERT_EQ(
            Export({"table", "--property", QString::number(p), "--hide", "2", "--output", single}).status, 0);
        EXPECT_EQ(Rgb(QImage(Path(QStringLiteral("t-%1.png").arg(p)))), Rgb(QImage(single))) << p;
    }
    // Each property once, in its own file; with --property all, one file for each of the twenty.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("t-*.png")}).size(), 3);
    ASSERT_EQ(Export({"table", "--property", "all", "--output", Path(QStringLiteral("all-%d.png"))}).status,
              0);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("all-*.png")}).size(), 20);
}

TEST_F(ExportToolTest, FailedRunKeepsTheExistingFile) {
    const QString file = Path(QStringLiteral("keep.png"));
    ASSERT_EQ(Export({"table", "--output", file}).status, 0);
    QFile original(file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    EXPECT_EQ(Export({"table", "--property", "99", "--output", file}).status, 2);
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(ExportToolTest, HelpDescribesTheCommands) {
    const ToolRun run = Export({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* word : {"table", "element", "list", "--history", "--temperature", "--chart"})
        EXPECT_TRUE(run.out.contains(QLatin1String(word))) << word;
    const ToolRun table = Export({"table", "--help"});
    EXPECT_EQ(table.status, 0);
    EXPECT_TRUE(table.out.contains(QStringLiteral("--output")));
}

} // namespace
} // namespace ptable
