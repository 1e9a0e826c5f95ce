#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace ptable::exporttool {

// Whole numbers from `lowest` to `highest`, both included.
struct WholeNumberRange {
    int lowest;
    int highest;
};

// How the tool's usage line shows an option.
enum class InUsage : std::uint8_t {
    Optional,    // "[--name VALUE]"
    Required,    // "--name VALUE", after the optional ones
    WithPicture, // inside the brackets of the optional option that writes the picture
    Omitted,     // accepted, only to be refused with its reason; the help does not list it either
};

// One option of a command, or its positional argument: everything its parsing, its help and the
// manual page say of it. In the help, "{range}" stands for the range ("1 to 4") and "{default}"
// for the default ("(default 1)").
struct CommandOption {
    QString name{};
    QString
        value{}; // what the help shows for the value ("FILE"); for an argument, its name; a switch has none
    QString help{};
    QString defaultValue{};                  // as the user would type it; empty when there is none
    std::optional<WholeNumberRange> range{}; // of a whole number, or of each of a list of them
    bool positional = false;                 // the command's argument, not an option
    bool writesPicture = false;              // naming it makes the command draw a picture
    InUsage usage = InUsage::Optional;
    QString usageValue{}; // the value in the usage line when it says more than `value` ("N[,N...]|all")
    QString manual{};     // what the manual page says after the help
};

// Whether a command draws a picture, and so needs a QGuiApplication.
enum class Drawing : std::uint8_t {
    Never,
    Always,
    WithPictureOption, // when an argument names an option that writes a picture
};

// A command of the tool: its name, its description and its options for the help, and the function
// that runs it once the arguments are parsed. It prints its result or one line of error and returns
// the process exit status.
struct Command {
    QString name{};
    QString description{};
    std::vector<CommandOption> options{};
    int (*run)(const QCommandLineParser& parser) = nullptr;
    Drawing drawing = Drawing::Never;
};

// How a usage line marks what is typed as it stands (the command, "--output") and what stands for
// a value ("FILE"): as plain text in the help, in roff's fonts in the manual page.
struct UsageMarkup {
    QString (*literal)(const QString& text);
    QString (*value)(const QString& text);
};

// The command's line of the tool's usage: its name, its argument, then its options.
QString UsageLine(const Command& command, const UsageMarkup& markup);

// The range as the help writes it: "1 to 4".
QString RangeText(WholeNumberRange range);

// The option's help with its range and default written in.
QString HelpOf(const CommandOption& option);

// A whole decimal integer of ASCII digits with an optional sign and nothing else (no blanks, no
// fraction, no line feed), within int.
std::optional<int> ParseWholeNumber(const QString& text);

// The whole number the option `option` gives: its value when given, else its default, else nothing.
// Prints one line and gives false when the value is no whole number or lies outside its range.
bool ReadNumberOption(const QCommandLineParser& parser, const CommandOption& option,
                      std::optional<int>& value);

// Parses the arguments (the command's name first) by the command's table, answers --help, refuses
// an unknown or repeated option, and runs the command; gives the exit status.
int RunCommand(const Command& command, const QStringList& arguments);

// Whether the command `command` ("table") was given no positional argument; prints
// "table takes no argument 'x' (see --help)" when it was.
bool NoArgument(const QCommandLineParser& parser, const QString& command);

// The command's one positional argument; prints `error` and gives nothing when there is not exactly one.
std::optional<QString> OnlyArgument(const QCommandLineParser& parser, const QString& error);

} // namespace ptable::exporttool
