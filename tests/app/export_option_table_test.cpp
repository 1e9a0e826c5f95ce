// The export tool's option tables, in-process: what the help, the usage line and the number reader
// derive from an entry.

#include "app/export/Commands.h"
#include "app/export/LanguageOption.h"
#include "app/files/Console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace ptable {
namespace {

using namespace exporttool;

// Every entry's help gets its range and default written in: a "{range}" or "{default}" left over
// would be printed as it stands, and a default the help does not show is one the user never learns.
TEST(ExportOptionTables, EveryHelpShowsItsRangeAndDefault) {
    for (Command (*const make)() : CommandList) {
        const Command command = make();
        for (const CommandOption& option : command.options) {
            const QString help = HelpOf(option);
            const std::string where = (command.name + QStringLiteral(" ") + option.name).toStdString();
            EXPECT_FALSE(help.contains(QLatin1Char('{'))) << where << ": " << help.toStdString();
            if (!option.defaultValue.isEmpty()) {
                EXPECT_TRUE(help.contains(QStringLiteral("(default %1)").arg(option.defaultValue))) << where;
            }
            if (option.range) {
                EXPECT_TRUE(help.contains(RangeText(*option.range))) << where;
            }
        }
    }
}

// Every command writes texts, so every one takes --language: its help and the manual page list it.
TEST(ExportOptionTables, EveryCommandTakesTheLanguage) {
    const QString language = LanguageOption().name;
    for (Command (*const make)() : CommandList) {
        const Command command = make();
        EXPECT_TRUE(std::any_of(command.options.begin(), command.options.end(),
                                [&language](const CommandOption& option) {
                                    return option.name == language && option.usage == InUsage::Optional;
                                }))
            << command.name.toStdString();
    }
}

int RunNothing(const QCommandLineParser&) {
    return ExitOk;
}

QString AsTyped(const QString& text) {
    return text;
}

QString Marked(const QString& text) {
    return QStringLiteral("<%1>").arg(text);
}

// The argument first, the optional options in order (the picture's own inside the brackets of the
// one that writes it), the required ones last, and one of no use to the command left out.
TEST(ExportOptionTables, UsageLineOrdersAndNestsTheOptions) {
    const Command command{
        .name = QStringLiteral("draw"),
        .options =
            {{.name = QStringLiteral("size"), .value = QStringLiteral("N")},
             {.name = QStringLiteral("out"), .value = QStringLiteral("FILE"), .usage = InUsage::Required},
             {.name = QStringLiteral("what"), .value = QStringLiteral("W"), .positional = true},
             {.name = QStringLiteral("chart"),
              .value = QStringLiteral("FILE"),
              .writesPicture = true,
              .usageValue = QStringLiteral("FILE.png")},
             {.name = QStringLiteral("zoom"), .value = QStringLiteral("Z"), .usage = InUsage::WithPicture},
             {.name = QStringLiteral("ink"), .value = QStringLiteral("I"), .usage = InUsage::Omitted}},
        .run = &RunNothing};
    EXPECT_EQ(UsageLine(command, {&AsTyped, &AsTyped}).toStdString(),
              "draw W [--size N] [--chart FILE.png [--zoom Z]] --out FILE");
    EXPECT_EQ(UsageLine(command, {&Marked, &AsTyped}).toStdString(),
              "<draw> W [<--size> N] [<--chart> FILE.png [<--zoom> Z]] <--out> FILE");
}

// Errors go to a stream in memory, which the test discards.
class ExportNumberOption : public ::testing::Test {
protected:
    void SetUp() override { UseStreams(stdout, errors_); }
    void TearDown() override {
        UseStreams(stdout, stderr);
        std::fclose(errors_);
        std::free(text_);
    }

private:
    char* text_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* errors_ = open_memstream(&text_, &size_);
};

TEST_F(ExportNumberOption, TakesTheRangeAndTheDefaultFromTheEntry) {
    const CommandOption option{.name = QStringLiteral("level"),
                               .value = QStringLiteral("N"),
                               .defaultValue = QStringLiteral("3"),
                               .range = WholeNumberRange{-2, 9}};
    const struct {
        QStringList arguments;
        bool accepted;
        std::optional<int> value;
    } cases[] = {
        {{}, true, 3},
        {{"--level", "-2"}, true, -2},
        {{"--level", "9"}, true, 9},
        {{"--level", "-3"}, false, std::nullopt},
        {{"--level", "10"}, false, std::nullopt},
        {{"--level", "4.0"}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        QCommandLineParser parser;
        parser.addOption({option.name, option.help, option.value});
        ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("tool")} + c.arguments));
        std::optional<int> value;
        const bool accepted = ReadNumberOption(parser, option, value);
        const std::string shown = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(accepted, c.accepted) << shown;
        if (c.accepted) {
            EXPECT_EQ(value, c.value) << shown;
        }
    }
}

} // namespace
} // namespace ptable
