// The core as WebAssembly, run under node: every element's heading and sheet as the window shows
// them, in UTF-8, each element's lines followed by a line
// holding a form feed. core_sheets_test.py compares them with the desktop's export tool.

#include "data/ElementTable.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "support/RecordingCanvas.h"
#include "web/Utf8Text.h"

#include <cstdio>
#include <string>

int main() {
    using namespace ptable;
    for (int n = 1; n <= ElementCount; ++n) {
        fixtures::RecordingCanvas chart(ChartWidth, ChartHeight);
        const DetailSheet sheet = DescribeElement(n, chart);
        std::puts(Utf8Text(sheet.heading).c_str());
        for (const SheetLine& line : sheet.lines)
            std::puts(Utf8Text(TabbedText(line)).c_str());
        std::puts("\f");
    }
}
