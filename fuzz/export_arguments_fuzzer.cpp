// The export tool's argument handling, in-process: the input split at zero bytes is the argument
// vector after the program's name, as bytes (so not always UTF-8). Every slash becomes "_", so every
// file the tool may write lies in a scratch folder, the working directory, which holds a file
// "existing.png" and a folder "folder". Checks: only the documented exit statuses; on success nothing
// on standard error; on error one line there, nothing on standard output, and the
// folder as it was (the existing file intact, no new or temporary file).
#include "FuzzCheck.h"

#include "app/export/ExportTool.h"
#include "app/files/Console.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace ptable;

using namespace ptable::exporttool;
using ptable::fuzz::Require;

constexpr std::string_view ExistingName = "existing.png";
constexpr std::string_view ExistingContent = "not a picture: what a failed run must leave as it is";
constexpr std::string_view FolderName = "folder";

std::set<std::string> Entries() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

std::string ReadFile(std::string_view name) {
    std::ifstream file{std::string(name), std::ios::binary};
    return {std::istreambuf_iterator<char>(file), {}};
}

// The scratch folder as every run starts: the existing file and the empty folder, nothing else.
void ResetFolder() {
    for (const std::string& name : Entries())
        if (name != FolderName)
            std::filesystem::remove_all(name);
    std::filesystem::create_directory(std::string(FolderName));
    std::ofstream{std::string(ExistingName), std::ios::binary} << ExistingContent;
}

// A stream in memory that the tool prints to; its text is read after the run.
struct CapturedStream {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&text, &size);

    CapturedStream() = default;
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;
    ~CapturedStream() { std::free(text); }

    std::string Close() {
        std::fclose(stream);
        stream = nullptr;
        return std::string(text, size);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(&QuietMessages);
    static int qtArgc = 1;
    static QGuiApplication application(qtArgc, *argv);
    (void)argc;
    static char scratch[] = "/tmp/export-arguments-fuzz-XXXXXX";
    Require(mkdtemp(scratch) != nullptr, "a scratch folder is made");
    std::filesystem::current_path(scratch);
    std::atexit([] { std::filesystem::remove_all(scratch); });
    ResetFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArrayList arguments;
    QByteArray argument;
    for (std::size_t k = 0; k <= size; ++k) {
        if (k == size || data[k] == 0) {
            arguments.append(argument);
            argument.clear();
        } else {
            argument.append(data[k] == '/' ? '_' : static_cast<char>(data[k]));
        }
    }
    if (size == 0)
        arguments.clear();

    const std::set<std::string> before = Entries();
    CapturedStream output;
    CapturedStream error;
    UseStreams(output.stream, error.stream);
    const int status = RunExportTool(arguments);
    UseStreams(stdout, stderr);
    const std::string out = output.Close();
    const std::string err = error.Close();

    Require(status == ExitOk || status == ExitUsage || status == ExitFailure, "a documented exit status");
    if (status == ExitOk) {
        Require(err.empty(), "a run that succeeds prints no error");
        // Every new file is one an argument named (alone or after "="): no temporary file stays.
        for (const std::string& name : Entries()) {
            const QByteArray file = QByteArray::fromStdString(name);
            Require(before.count(name) != 0 || std::any_of(arguments.begin(), arguments.end(),
                                                           [&file](const QByteArray& a) {
                                                               return a == file || a.endsWith("=" + file);
                                                           }),
                    "a successful run leaves only the files it was asked for");
        }
    } else {
        Require(err.rfind("periodic-table-export: ", 0) == 0, "an error names the tool");
        Require(std::count(err.begin(), err.end(), '\n') == 1 && err.back() == '\n', "an error is one line");
        // Everything is checked, and every picture written, before anything is printed.
        Require(out.empty(), "a failed run prints nothing on standard output");
        Require(Entries() == before, "a failed run leaves no file behind");
        Require(ReadFile(ExistingName) == ExistingContent, "a failed run leaves an existing file intact");
    }
    if (status == ExitOk)
        ResetFolder();
    return 0;
}
