// The performance tab: a gauge and a scrolling graph each for the processor and for the committed memory. They show
// either the whole system or the sum of the selected processes.
#include "app/CustomProgressBar.h"
#include "app/MainForm.h"
#include "sysinfo/NumberText.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/PageControl.h"
#include "toolkit/controls/PaintBox.h"
#include "toolkit/controls/Panel.h"

#include <climits>

namespace {

constexpr double kFullLoad = 100;
constexpr int kGridStep = 12;
constexpr TColor kGridColor{0x408000};

// What the layout leaves to the gauges and the margins: beside the graphs, above and below them, and between the two.
constexpr int kSpareWidth = 111;
constexpr int kSpareHeight = 12;
constexpr int kGraphGap = 5;

int GaugeKilobytes(ULONGLONG bytes)
{
    return static_cast<int>(std::min<ULONGLONG>(bytes / kKilobyte, INT_MAX));
}

} // namespace

void TMainForm::UpdatePerfTab(double cpuLoad)
{
    const bool selectedOnly = CBSelProcesses->GetChecked();
    const double cpu = selectedOnly ? totals_.SelectedCpuPercent : cpuLoad;
    const ULONGLONG committed = selectedOnly ? totals_.SelectedCommit : CommittedMemory();
    const ULONGLONG limit = memoryStatus_.ullTotalPageFile;

    cpuHistory_.Add(cpu, kFullLoad);
    memoryHistory_.Add(static_cast<double>(committed), static_cast<double>(limit));
    gridOffset_ = (gridOffset_ + 1) % kGridStep;
    if (PageControl->GetActivePage() == PerfTab) {
        PBCPUUse->Invalidate();
        PBMemUse->Invalidate();
    }

    CustomProgressBar1->SetCurVal(static_cast<int>(cpu));
    CustomProgressBar2->SetMaxVal(GaugeKilobytes(limit));
    CustomProgressBar2->SetCurVal(GaugeKilobytes(committed));
}

// While a paint box is being painted its canvas is off screen, so this doesn't flicker.
void TMainForm::RepaintGraph(TPaintBox* box, const TLoadHistory& history, TColor color) const
{
    TCanvas& canvas = box->GetCanvas();
    const TRect area = box->GetClientRect();
    canvas.FillRect(area, clBlack);

    canvas.Pen.SetColor(kGridColor);
    for (int x = -gridOffset_; x < area.Right; x += kGridStep)
        canvas.Line({x, 0}, {x, area.Bottom});
    for (int y = kGridStep; y < area.Bottom; y += kGridStep)
        canvas.Line({0, y}, {area.Right, y});

    canvas.Pen.SetColor(color);
    canvas.Polyline(history.Curve(area.Size()));
}

void TMainForm::PBCPUUsePaint()
{
    RepaintGraph(PBCPUUse, cpuHistory_, clLime);
}

void TMainForm::PBMemUsePaint()
{
    RepaintGraph(PBMemUse, memoryHistory_, clYellow);
}

// The two rows share the height equally, which no alignment can do.
void TMainForm::FormResize()
{
    const int width = PerfTab->GetWidth() - kSpareWidth;
    const int height = (PerfOptions->GetTop() - GBCPUUse->GetTop() - kSpareHeight) / 2;
    const auto placeRow = [&](TControl* gauge, TControl* graph, int top) {
        gauge->SetBounds(gauge->GetLeft(), top, gauge->GetWidth(), height);
        graph->SetBounds(graph->GetLeft(), top, width, height);
    };
    placeRow(CustomProgressBar1, GBCPUUse, GBCPUUse->GetTop());
    placeRow(CustomProgressBar2, GBMemUse, GBCPUUse->GetTop() + height + kGraphGap);
}

void TMainForm::PerfTabShow()
{
    FormResize();
}
