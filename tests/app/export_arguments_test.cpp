// What a user or a script may hand the export tool: each bad argument gets one line naming it and the
// documented status (2 for bad input, 1 for a file or stream that cannot be written), nothing is left
// behind and an existing file survives a failed run. Special files (a FIFO, device nodes) are made in
// the scratch folder, never taken from /dev. The tool runs as its own process with the exact bytes given.

#include "platform/QtConversions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ptable {
namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
constexpr uid_t NobodyId = 65534;

struct ToolRun {
    int status = -1; // 128 + the signal when the tool was killed by one
    std::string out;
    std::string err;
};

// What the child does before it becomes the tool.
struct ChildSetup {
    const char* standardOutput = nullptr; // a file to write standard output to instead of the capture
    rlim_t fileSizeLimit = RLIM_INFINITY; // a write beyond it fails (EFBIG), as on a full disk
    rlim_t openFilesLimit = RLIM_INFINITY;
    rlim_t addressSpaceLimit = RLIM_INFINITY; // bytes of memory the process may map
    bool asNobody = false;                    // so that permissions hold even for root
    bool closeStandardOutput = false;
    bool pipeWithoutReader = false;         // standard output a pipe whose reading end is closed
    std::vector<std::string> environment{}; // "NAME=VALUE" sets, a bare "NAME" removes
};

std::string ReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class ExportArgumentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Readable by the user nobody, for the runs that drop root's rights.
        ::chmod(dir_.path().toLocal8Bit().constData(), 0755);
        // The build tree may lie in a folder that only root may enter, so nobody runs a copy of the
        // tool from a folder of its own.
        ASSERT_TRUE(toolCopyDir_.isValid());
        ::chmod(toolCopyDir_.path().toLocal8Bit().constData(), 0755);
        toolCopy_ = toolCopyDir_.filePath(QStringLiteral("periodic-table-export")).toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral(PTABLE_EXPORT_TOOL), QString::fromStdString(toolCopy_)));
        ::chmod(toolCopy_.c_str(), 0755);
    }

    std::string Path(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }

    ToolRun Run(const std::vector<std::string>& arguments, const ChildSetup& setup = {}) const {
        const std::string outPath = Path(".out"), errPath = Path(".err");
        const pid_t child = ::fork();
        if (child == 0) {
            const int out = ::open(setup.standardOutput ? setup.standardOutput : outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            // Nothing of the test's own stays open: a limit on open files counts from the streams.
            ::close_range(3, ~0U, 0);
            if (setup.closeStandardOutput)
                ::close(STDOUT_FILENO);
            if (int ends[2]; setup.pipeWithoutReader && ::pipe(ends) == 0) {
                ::dup2(ends[1], STDOUT_FILENO);
                ::close(ends[0]);
            }
            // The tool itself must turn the limit's signal into an error.
            if (setup.fileSizeLimit != RLIM_INFINITY) {
                const rlimit limit{setup.fileSizeLimit, setup.fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (setup.addressSpaceLimit != RLIM_INFINITY) {
                const rlimit limit{setup.addressSpaceLimit, setup.addressSpaceLimit};
                ::setrlimit(RLIMIT_AS, &limit);
            }
            if (setup.openFilesLimit != RLIM_INFINITY) {
                const rlimit limit{setup.openFilesLimit, setup.openFilesLimit};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            }
            for (const std::string& variable : setup.environment) {
                const std::string::size_type equals = variable.find('=');
                if (equals == std::string::npos)
                    ::unsetenv(variable.c_str());
                else
                    ::setenv(variable.substr(0, equals).c_str(), variable.c_str() + equals + 1, 1);
            }
            if (setup.asNobody && ::geteuid() == 0 && (::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0))
                ::_exit(127);
            std::vector<char*> argv{
                const_cast<char*>(setup.asNobody ? toolCopy_.c_str() : PTABLE_EXPORT_TOOL)};
            for (const std::string& a : arguments)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int waitStatus = 0;
        ::waitpid(child, &waitStatus, 0);
        ToolRun run;
        run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
        run.out = setup.standardOutput ? std::string() : ReadAll(outPath);
        run.err = ReadAll(errPath);
        QFile::remove(QString::fromStdString(outPath));
        QFile::remove(QString::fromStdString(errPath));
        return run;
    }

    // The folder's entries besides the capture files, sorted.
    QStringList Entries() const {
        return QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    }

    // Expects a failed run: the status, exactly one line of error naming the tool and holding
    // `message`, and nothing on standard output.
    static void ExpectRefused(const ToolRun& run, int status, const std::string& message,
                              const std::string& shown) {
        EXPECT_EQ(run.status, status) << shown << ": " << run.err;
        EXPECT_EQ(run.err.rfind("periodic-table-export: ", 0), 0u) << shown << ": " << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << shown << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << shown;
    }

    QTemporaryDir dir_;
    QTemporaryDir toolCopyDir_;
    std::string toolCopy_;
};

std::string Shown(const std::vector<std::string>& arguments) {
    std::string shown;
    for (const std::string& a : arguments)
        shown += "[" + a + "]";
    return shown;
}

TEST_F(ExportArgumentsTest, BadInputIsRefusedWithOneLineAndStatusTwo) {
    const std::string out = Path("out.png");
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{}, "no command given (see --help)"},
        {{"draw"}, "unknown command 'draw' (see --help)"},
        {{"table", "--property", "1"}, "table needs --output FILE.png"},
        {{"table", "--output"}, "missing value after '--output' (see --help)"},
        {{"table", "--property", "1", "--property", "2", "--output", out},
         "--property is given more than once"},
        {{"table", "--output", out, "--output=" + out}, "--output is given more than once"},
        {{"table", "--property", "20", "--output", out}, "not '20'"},
        {{"table", "--property", "-1", "--output", out}, "not '-1'"},
        {{"table", "--property", "18446744073709551617", "--output", out}, "not '18446744073709551617'"},
        {{"table", "--temperature", "-99999999999999999999", "--output", out},
         "--temperature takes a whole number"},
        {{"table", "--temperature", "-274", "--output", out},
         "--temperature takes a whole number from -273 to 1000, not '-274'"},
        {{"table", "--temperature", "1001", "--output", out}, "not '1001'"},
        {{"handout", "--temperature", "-300", "--output", Path("out.pdf")}, "not '-300'"},
        {{"table", "--property", "0x5", "--output", out}, "not '0x5'"},
        {{"table", "--property", " 5", "--output", out}, "not ' 5'"},
        {{"table", "--history", "1800 ", "--output", out}, "not '1800 '"},
        {{"table", "--property", "\u0665", "--output", out}, "not '\u0665'"}, // Arabic-Indic five
        {{"table", "--property", "\uff15", "--output", out}, "not '\uff15'"}, // full-width five
        {{"table", "--property", "5\n", "--output", out}, "not '5\\n'"},      // one trailing line feed
        {{"table", "--hide", "1,,2", "--output", out}, "not ''"},
        {{"table", "--property", "\xff\xfe", "--output", out}, "argument 3 is not valid UTF-8"},
        {{"table", "--output", Path("\xc3\x28.png")}, "argument 3 is not valid UTF-8"},
        {{"table", "extra", "--output", out}, "table takes no argument 'extra'"},
        {{"handout", "extra", "--output", Path("h.pdf")}, "handout takes no argument 'extra'"},
        {{"data", "extra"}, "data takes no argument 'extra'"},
        {{"table", "-platform", "xcb", "--output", out}, "unknown option '-platform' (see --help)"},
        {{"table", "-reverse", "--output", out}, "unknown option '-reverse'"},
        {{"table", "-style=fusion", "--output", out}, "unknown option '-style'"},
        {{"element", "1", "-platform", "captions"}, "unknown option '-platform'"},
        {{"element", "-display", ":0", "1"}, "unknown option '-display'"},
        {{"element", "x\ny"}, "not 'x\\ny'"},
        {{"element", "\x1b[2J\x7f"}, "not '\\x1b[2J\\x7f'"},
        {{"element", "1\n"}, "not '1\\n'"},
        {{"element", "0"}, "the element number is a whole number from 1 to 118, not '0'"},
        {{"element", "119"}, "not '119'"},
        {{"element"}, "element takes exactly one element number"},
        {{"element", "1", "2"}, "element takes exactly one element number"},
        {{"element", "1", "--chart", "-"}, "--chart cannot be standard output"},
        {{"element", "1", "--chart", ""}, "--chart needs a file name"},
        {{"table", "--palette", "grey", "--output", out}, "--palette takes default|contrast, not 'grey'"},
        {{"table", "--layout", "wide", "--output", out}, "--layout takes long|short, not 'wide'"},
        {{"handout", "--layout", "", "--output", Path("out.pdf")}, "--layout takes long|short, not ''"},
        {{"handout", "--palette", "", "--output", Path("out.pdf")},
         "--palette takes default|contrast, not ''"},
        {{"element", "1", "--palette", "contrast"}, "--palette applies to the picture of --chart"},
        {{"element", "1", "--chart", out, "--palette", "1"}, "--palette takes default|contrast, not '1'"},
        {{"list", "colours"}, "unknown list 'colours'"},
        {{"list", "data", "names"}, "list takes exactly one name"},
        {{"mass"}, "mass takes exactly one formula"},
        {{"mass", "H2O", "NaCl"}, "mass takes exactly one formula"},
        {{"mass", "H2Xx"}, "Неизвестный элемент «Xx» в позиции 3"},
        {{"mass", ""}, "Формула пуста"},
        {{"mass", "H2O", "--rounding", "round"}, "unknown --rounding 'round': use exact or school"},
        {{"mass", "H2O", "--format", "xml"}, "unknown --format 'xml': use text or csv or json"},
        {{"mass", "H2O", "--picture", "-"}, "--picture cannot be standard output"},
        {{"mass", "H2O", "--scale", "2"}, "--page and --scale apply to the picture of --picture"},
        {{"table", "--language", "de", "--output", out}, "--language takes ru|en, not 'de'"},
        {{"list", "names", "--language", ""}, "--language takes ru|en, not ''"},
        {{"structure", "1", "--language", "english"}, "--language takes ru|en, not 'english'"},
        {{"element", "1", "--language", "en", "--language=ru"}, "--language is given more than once"},
        {{"mass", "H2Xx", "--language", "en"}, "Unknown element \u201cXx\u201d at position 3"},
        {{"mass", "H2Xx", "--language", "RU"}, "Неизвестный элемент «Xx» в позиции 3"},
    };
    for (const auto& c : cases) {
        const std::string shown = Shown(c.arguments);
        ExpectRefused(Run(c.arguments), ExitUsage, c.message, shown);
        EXPECT_TRUE(Entries().isEmpty()) << shown << ": " << Entries().join(u' ').toStdString();
    }
}

TEST_F(ExportArgumentsTest, UnwritableOutputsFailWithStatusOneAndLeaveNothing) {
    const std::string folder = Path("folder");
    const std::string readOnly = Path("read-only");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(readOnly)));
    ::chmod(readOnly.c_str(), 0555);
    const std::string existing = Path("existing.png");
    const std::string keep = "not a picture, but the user's";
    {
        QFile file(QString::fromStdString(existing));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(keep.data(), static_cast<qint64>(keep.size()));
    }
    ::chmod(existing.c_str(), 0444);
    const QStringList before = Entries();

    const ChildSetup nobody{.asNobody = true};
    // Room for the error line, which names the path and goes to a file under the same limit, and for
    // no picture (iron's chart is 841 bytes).
    const ChildSetup smallDisk{.fileSizeLimit = 512};
    const struct {
        std::vector<std::string> arguments;
        ChildSetup setup;
        std::string message;
    } cases[] = {
        {{"table", "--output", folder}, {}, "is a folder"},
        {{"table", "--output", Path("missing/out.png")}, {}, "the folder of"},
        {{"element", "1", "--chart", Path("missing/chart.png")}, {}, "the folder of"},
        {{"table", "--output", readOnly + "/out.png"}, nobody, "cannot write"},
        {{"table", "--output", existing}, nobody, "cannot write"},
        // The atomic write itself fails half-way: the temporary file goes, the existing file stays.
        {{"table", "--output", existing}, smallDisk, "cannot write"},
        {{"element", "26", "--chart", existing}, smallDisk, "cannot write"},
    };
    for (const auto& c : cases) {
        const std::string shown = Shown(c.arguments);
        ExpectRefused(Run(c.arguments, c.setup), ExitFailure, c.message, shown);
        EXPECT_EQ(Entries(), before) << shown;
        EXPECT_EQ(ReadAll(existing), keep) << shown;
    }
}

TEST_F(ExportArgumentsTest, OddButValidNamesAreWrittenAsGiven) {
    const std::string reference = Path("reference.png");
    ASSERT_EQ(Run({"table", "--property", "3", "--output", reference}).status, ExitOk);
    const std::string picture = ReadAll(reference);
    for (const std::string name : {"with spaces.png", "таблица.png", "-dash.png", "existing.png"}) {
        const std::string path = Path(name);
        if (name == std::string("existing.png")) {
            QFile file(QString::fromStdString(path));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        const ToolRun run = Run({"table", "--property", "3", "--output", path});
        EXPECT_EQ(run.status, ExitOk) << name << ": " << run.err;
        EXPECT_TRUE(run.err.empty()) << name;
        EXPECT_EQ(ReadAll(path), picture) << name;
    }
    // "-" is standard output, byte for byte the file's picture.
    const ToolRun piped = Run({"table", "--property", "3", "--output", "-"});
    EXPECT_EQ(piped.status, ExitOk) << piped.err;
    EXPECT_EQ(piped.out, picture);
    // Only the files asked for: no temporary file stays.
    QStringList expected{"-dash.png", "existing.png", "reference.png", "with spaces.png", "таблица.png"};
    QStringList entries = Entries();
    expected.sort();
    entries.sort();
    EXPECT_EQ(entries, expected);
}

TEST_F(ExportArgumentsTest, SpecialFilesAreWrittenThroughNeverReplaced) {
    const std::string fifo = Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    const std::string chart = Path("chart.png");
    ASSERT_EQ(Run({"element", "26", "--chart", chart}).status, ExitOk);

    // The chart through a FIFO with a reader: smaller than the pipe's buffer, so read after the run.
    const int reader = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const ToolRun run = Run({"element", "26", "--chart", fifo});
    EXPECT_EQ(run.status, ExitOk) << run.err;
    std::string received;
    char buffer[4096];
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(n));
    ::close(reader);
    EXPECT_EQ(received, ReadAll(chart));
    struct stat node {};
    ASSERT_EQ(::stat(fifo.c_str(), &node), 0);
    EXPECT_TRUE(S_ISFIFO(node.st_mode));

    // Device nodes with the numbers of the null and the full device, made here (root only).
    const std::string null = Path("null"), full = Path("full");
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "making device nodes needs root";
    const ToolRun toNull = Run({"table", "--output", null});
    EXPECT_EQ(toNull.status, ExitOk) << toNull.err;
    ExpectRefused(Run({"table", "--output", full}), ExitFailure, "cannot write " + full, "--output full");
    for (const std::string& device : {null, full}) {
        ASSERT_EQ(::stat(device.c_str(), &node), 0);
        EXPECT_TRUE(S_ISCHR(node.st_mode)) << device << " was replaced";
    }
    // A full standard output is a failure that says what failed.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"list", "data"},
                                               {"element", "1"},
                                               {"table", "--output", "-"},
                                               {"--help"},
                                               {"table", "--help"}}) {
        const ToolRun run = Run(arguments, {.standardOutput = full.c_str()});
        ExpectRefused(run, ExitFailure, "cannot write to standard output: No space left on device",
                      Shown(arguments));
    }
}

// A FIFO is written only while something reads it: with no reader the tool says so at once instead of
// waiting in open for ever, and a reader that goes away early is a write error, not a silent death
// by SIGPIPE.
TEST_F(ExportArgumentsTest, FifoWithoutReaderIsRefusedAtOnce) {
    const std::string csv = Path("data.csv"), png = Path("table.png");
    for (const std::string& fifo : {csv, png})
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"data", "--format", "csv", "--output", csv}, {"table", "--output", png}})
        ExpectRefused(Run(arguments), ExitFailure, "no reader", Shown(arguments));

    // The reader takes one byte and goes: the JSON data is larger than the pipe's buffer.
    const std::string json = Path("data.json");
    ASSERT_EQ(::mkfifo(json.c_str(), 0600), 0);
    std::thread reader([&json] {
        const int file = ::open(json.c_str(), O_RDONLY);
        char byte = 0;
        EXPECT_EQ(::read(file, &byte, 1), 1);
        ::close(file);
    });
    ToolRun run;
    // The reader may not have opened the FIFO yet when the tool first looks.
    for (int attempt = 0; attempt < 100; ++attempt) {
        run = Run({"data", "--format", "json", "--output", json});
        if (run.err.find("no reader") == std::string::npos)
            break;
    }
    reader.join();
    ExpectRefused(run, ExitFailure, "cannot write " + json + ": Broken pipe", "reader gone");
}

// Several files in one run are all written or none: the third cannot be (a folder has its name),
// so the first two are not left behind and an existing one keeps its content; one line says why.
TEST_F(ExportArgumentsTest, SeveralFilesAreAllWrittenOrNone) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("t2.png"))));
    const std::string keep = "the user's";
    {
        QFile file(QString::fromStdString(Path("t0.png")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(keep.data(), static_cast<qint64>(keep.size()));
    }
    const QStringList before = Entries();
    ExpectRefused(Run({"table", "--property", "0,1,2,3", "--output", Path("t%d.png")}), ExitFailure,
                  "is a folder", "t2.png a folder");
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(ReadAll(Path("t0.png")), keep);

    // Every file unwritable: one line, not twenty.
    const std::string readOnly = Path("read-only");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(readOnly)));
    ::chmod(readOnly.c_str(), 0555);
    ExpectRefused(Run({"table", "--property", "all", "--output", readOnly + "/o%d.png"}, {.asNobody = true}),
                  ExitFailure, "Permission denied", "read-only folder");
    EXPECT_TRUE(QDir(QString::fromStdString(readOnly)).isEmpty());
}

// The error names the real cause, not a missing folder: a name beyond the system's limit, a folder
// that exists but cannot be entered.
TEST_F(ExportArgumentsTest, UnwritablePathsSayTheRealCause) {
    const std::string closed = Path("closed");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(closed + "/inner")));
    ::chmod(closed.c_str(), 0700);
    const ChildSetup nobody{.asNobody = true};
    const struct {
        std::string output;
        ChildSetup setup;
        std::string message;
    } cases[] = {
        {Path(std::string(300, 'x') + ".png"), {}, "File name too long"},
        {Path(std::string(300, 'x') + "/out.png"), {}, "File name too long"},
        {closed + "/inner/out.png", nobody, "Permission denied"},
        {closed + "/out.png", nobody, "Permission denied"},
        {Path("missing/out.png"), {}, "the folder of"},
    };
    for (const auto& c : cases)
        ExpectRefused(Run({"table", "--output", c.output}, c.setup), ExitFailure, c.message, c.output);
}

// The drawing commands' pictures are the same whatever Qt's scaling variables say, they make no
// runtime folder, and a process that can hardly open a file fails with one line of the tool's.
TEST_F(ExportArgumentsTest, DrawingIgnoresTheEnvironmentAndWritesOnlyItsOutput) {
    const std::string reference = Path("reference.png");
    ASSERT_EQ(Run({"table", "--output", reference}).status, ExitOk);
    for (const std::string variable : {"QT_SCALE_FACTOR=2", "QT_FONT_DPI=144", "QT_SCREEN_SCALE_FACTORS=1.5",
                                       "QT_ENABLE_HIGHDPI_SCALING=0"}) {
        const ToolRun run = Run({"table", "--output", Path("scaled.png")}, {.environment = {variable}});
        EXPECT_EQ(run.status, ExitOk) << variable << run.err;
        EXPECT_EQ(ReadAll(Path("scaled.png")), ReadAll(reference)) << variable;
    }

    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    for (const std::string& runtime :
         {std::string("XDG_RUNTIME_DIR"), "XDG_RUNTIME_DIR=" + Path("no-such-folder")}) {
        const ToolRun run = Run({"table", "--output", Path("out.png")},
                                {.environment = {runtime, "TMPDIR=" + temporary.path().toStdString()}});
        EXPECT_EQ(run.status, ExitOk) << runtime << run.err;
        EXPECT_TRUE(run.err.empty()) << runtime << run.err;
        EXPECT_TRUE(QDir(temporary.path()).isEmpty()) << runtime;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("no-such-folder"))));
    }

    ExpectRefused(Run({"table", "--output", Path("few.png")}, {.openFilesLimit = 4}), ExitFailure,
                  "cannot start drawing", "ulimit -n 4");
}

// Memory running out while a PDF or SVG is written (Qt's writers throw std::bad_alloc) is one line
// and status 1, the existing file kept, at every limit from too little to start to enough.
TEST_F(ExportArgumentsTest, RunningOutOfMemoryIsOneLineAndKeepsTheFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory does not start under a limit of address space";
#endif
    const std::string keep = "the user's";
    const std::string handout = Path("handout.pdf"), chart = Path("chart.pdf"), table = Path("table.svg");
    for (const std::string& path : {handout, chart, table}) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(keep.data(), static_cast<qint64>(keep.size()));
    }
    bool failedOnce = false, wroteOnce = false;
    for (rlim_t megabytes = 80; megabytes <= 160; megabytes += 4) {
        const ChildSetup limited{.addressSpaceLimit = megabytes << 20};
        for (const std::vector<std::string>& arguments :
             std::vector<std::vector<std::string>>{{"handout", "--output", handout},
                                                   {"element", "26", "--chart", chart},
                                                   {"table", "--output", table}}) {
            const std::string shown = Shown(arguments) + " within " + std::to_string(megabytes) + " MB";
            const ToolRun run = Run(arguments, limited);
            if (run.status == ExitOk) {
                wroteOnce = true;
                continue;
            }
            // The dynamic loader's own refusal, before the tool runs, is no concern of the tool's.
            if (run.status == 127)
                continue;
            failedOnce = true;
            EXPECT_EQ(run.status, ExitFailure) << shown << ": " << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << ": " << run.err;
            EXPECT_EQ(ReadAll(arguments.back()), keep) << shown;
        }
    }
    EXPECT_TRUE(failedOnce);
    EXPECT_TRUE(wroteOnce);
}

// A link is written through to its target and stays, unless it dangles, loops or was planted in a
// shared sticky folder by another user: the rule the kernel applies to the links it follows itself.
TEST_F(ExportArgumentsTest, LinksAreWrittenThroughOrRefused) {
    const std::string reference = Path("reference.png");
    ASSERT_EQ(Run({"table", "--output", reference}).status, ExitOk);
    const std::string picture = ReadAll(reference);
    const std::string keep = "the user's own file";
    const auto makeFile = [&](const std::string& name) {
        QFile file(QString::fromStdString(Path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(keep.data(), static_cast<qint64>(keep.size()));
    };
    const auto makeLink = [&](const std::string& target, const std::string& name) {
        ASSERT_EQ(::symlink(target.c_str(), Path(name).c_str()), 0) << name << ": " << std::strerror(errno);
    };
    makeFile("target.png");
    makeLink("target.png", "link.png");
    makeLink("link.png", "link-to-link.png");
    makeLink("nothing.png", "dangling.png");
    makeLink("self.png", "self.png");
    makeLink("ping.png", "pong.png");
    makeLink("pong.png", "ping.png");
    for (const std::string link : {"link.png", "link-to-link.png"}) {
        makeFile("target.png");
        const ToolRun run = Run({"table", "--output", Path(link)});
        EXPECT_EQ(run.status, ExitOk) << link << ": " << run.err;
        EXPECT_EQ(ReadAll(Path("target.png")), picture) << link;
    }
    for (const std::string link : {"dangling.png", "self.png", "ping.png"})
        ExpectRefused(Run({"table", "--output", Path(link)}), ExitFailure, "cannot write " + Path(link),
                      link);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("nothing.png"))));
    const QStringList links{"dangling.png", "link-to-link.png", "link.png",
                            "ping.png",     "pong.png",         "self.png"};
    for (const QString& link : links)
        EXPECT_TRUE(QFileInfo(QDir(dir_.path()).filePath(link)).isSymLink()) << link.toStdString();

    // A shared sticky folder such as /tmp: the user's own link is followed, another user's is not.
    if (::geteuid() != 0)
        GTEST_SKIP() << "a link of another user needs root";
    const std::string shared = Path("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 01777), 0);
    ::chmod(shared.c_str(), 01777);
    makeFile("target.png");
    makeLink("../target.png", "shared/planted.png");
    ASSERT_EQ(::lchown(Path("shared/planted.png").c_str(), NobodyId, NobodyId), 0);
    ExpectRefused(Run({"table", "--output", Path("shared/planted.png")}), ExitFailure, "shared folder",
                  "planted link");
    EXPECT_EQ(ReadAll(Path("target.png")), keep);
    makeLink("../target.png", "shared/own.png");
    EXPECT_EQ(Run({"table", "--output", Path("shared/own.png")}).status, ExitOk);
    EXPECT_EQ(ReadAll(Path("target.png")), picture);
}

// The tool draws off-screen: a platform that needs a display, or none named, changes nothing.
TEST_F(ExportArgumentsTest, RunsWithoutADisplayWhateverThePlatformSays) {
    for (const std::string platform : {"xcb", "wayland", "", "offscreen"}) {
        const std::string out = Path("out.png");
        const ChildSetup setup{.environment = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=" + platform}};
        const ToolRun run = Run({"table", "--output", out}, setup);
        EXPECT_EQ(run.status, ExitOk) << "[" << platform << "] " << run.err;
        EXPECT_EQ(ReadAll(out).substr(1, 3), "PNG") << platform;
        QFile::remove(QString::fromStdString(out));
    }
}

// The format is the written file's: a folder named like the pattern does not make the files PNG,
// and a FIFO named .svg gets SVG.
TEST_F(ExportArgumentsTest, FormatFollowsTheNameOfTheFileWritten) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Path("out%d.svg"))));
    const ToolRun run = Run({"table", "--property", "0,1", "--output", Path("out%d.svg")});
    EXPECT_EQ(run.status, ExitOk) << run.err;
    for (const std::string name : {"out0.svg", "out1.svg"})
        EXPECT_EQ(ReadAll(Path(name)).rfind("<?xml", 0), 0u) << name;

    const std::string fifo = Path("chart.svg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    const int reader = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const ToolRun chart = Run({"element", "26", "--chart", fifo});
    EXPECT_EQ(chart.status, ExitOk) << chart.err;
    char head[5] = {};
    EXPECT_EQ(::read(reader, head, sizeof head), static_cast<ssize_t>(sizeof head));
    ::close(reader);
    EXPECT_EQ(std::string(head, sizeof head), "<?xml");
}

TEST_F(ExportArgumentsTest, NoUsableFontIsAFailureThatSaysSo) {
    const std::string config = Path("empty-fonts.conf");
    {
        QFile file(QString::fromStdString(config));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    }
    const ChildSetup setup{.environment = {"FONTCONFIG_FILE=" + config}};
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"table", "--output", Path("out.png")},
                                               {"table", "--output", "-"},
                                               {"element", "1", "--chart", Path("chart.svg")},
                                               {"handout", "--output", Path("handout.pdf")}})
        ExpectRefused(Run(arguments, setup), ExitFailure, "no usable font", Shown(arguments));
    EXPECT_EQ(Entries(), QStringList{"empty-fonts.conf"});
    // Printing or writing text needs no font.
    EXPECT_EQ(Run({"element", "1"}, setup).status, ExitOk);
    EXPECT_EQ(Run({"data", "--format", "csv", "--output", Path("data.csv")}, setup).status, ExitOk);
}

// Standard output closed or limited in size: the error names the real cause.
TEST_F(ExportArgumentsTest, StandardOutputThatCannotBeWrittenSaysWhy) {
    const std::string limited = Path("limited");
    const ChildSetup closed{.closeStandardOutput = true};
    const ChildSetup small{.standardOutput = limited.c_str(), .fileSizeLimit = 100};
    const ChildSetup readerGone{.pipeWithoutReader = true};
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"list", "data"}, {"table", "--output", "-"}, {"data", "--format", "json"}}) {
        ExpectRefused(Run(arguments, readerGone), ExitFailure, "cannot write to standard output: Broken pipe",
                      Shown(arguments));
        ExpectRefused(Run(arguments, closed), ExitFailure,
                      "cannot write to standard output: Bad file descriptor", Shown(arguments));
        ExpectRefused(Run(arguments, small), ExitFailure, "cannot write to standard output: File too large",
                      Shown(arguments));
    }
}

TEST_F(ExportArgumentsTest, HelpNamesTheToolAndTheCommand) {
    for (const std::string command : {"table", "element", "list"}) {
        for (const std::string option : {"--help", "-h", "--help-all"}) {
            const ToolRun run = Run({command, option});
            EXPECT_EQ(run.status, ExitOk) << command << option << run.err;
            EXPECT_EQ(run.out.rfind("Usage: periodic-table-export " + command + " [options]", 0), 0u)
                << command << option << ": " << run.out;
            EXPECT_EQ(run.out.find("help-all"), std::string::npos) << command;
        }
    }
    // The handout refuses --scale: its help does not offer it.
    const ToolRun handout = Run({"handout", "--help"});
    EXPECT_EQ(handout.status, ExitOk);
    EXPECT_EQ(handout.out.find("--scale"), std::string::npos) << handout.out;
    EXPECT_NE(handout.out.find("--page"), std::string::npos) << handout.out;
}

// The list printer converts each line unit by unit: a leading U+FEFF stays and U+FFFE swaps nothing,
// where QString::fromStdU16String would drop the one and byte-swap the line after the other.
TEST(ListLineConversion, KeepsByteOrderMarksAsText) {
    for (const char16_t mark : {u'\uFEFF', u'\uFFFE'}) {
        const QString line = ToQString(std::u16string{mark} + u"H-1");
        ASSERT_EQ(line.size(), 4) << int(mark);
        EXPECT_EQ(line[0].unicode(), mark);
        EXPECT_EQ(line.mid(1), QStringLiteral("H-1")) << int(mark);
    }
}

} // namespace
} // namespace ptable
