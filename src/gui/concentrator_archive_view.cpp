/*
 * Builds the archive page's view. A row of controls at the top chooses a base, finds a record by
 * time, and picks a record range to read or export. Below it, a vertical splitter holds the
 * records grid above a plot of one chosen column. Every control is made with boundWidget, so it is
 * named after its TArchivePage member and kept in step with it. The returned widget owns all of
 * these through Qt parenting, and the page model must outlive it.
 */
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "concentrator/archive_page.h"
#include "gui/binders.h"
#include "gui/concentrator_page_views.h"
#include "gui/labels.h"
#include "gui/plot_chart.h"
#include "gui/spin_box.h"

namespace voz::gui {

QWidget* archiveView(TArchivePage& page, QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName("ArchivePage");
    auto* controls = new QHBoxLayout;
    // The 4410.2 keeps one archive: the base's label and box come and go together.
    auto* basePane = new QWidget(view);
    // The right margin of 16 lies inside the pane, so the gap after the base box disappears
    // together with the pane when the pane is hidden.
    auto* baseRow = new QHBoxLayout(basePane);
    baseRow->setContentsMargins(0, 0, 16, 0);
    auto* base = boundWidget<QComboBox>(page.CB_Base, basePane);
    base->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // its items come with a configuration
    addLabelled(baseRow, "&База", base);
    // The box keeps its full binding. The pane gets only Hint, Enabled and Visible, and that is
    // what carries the label made by addLabelled along with the box.
    bindCommon(basePane, page.CB_Base);
    controls->addWidget(basePane);
    auto* findTime = boundWidget<QLineEdit>(page.E_FindTime, view);
    // Fixed to the width of a timestamp in the form shown plus two spaces, the edit's left and
    // right text margins, and 12 more pixels.
    findTime->setFixedWidth(findTime->fontMetrics().horizontalAdvance("0000-00-00 00:00:00  ") +
                            findTime->textMargins().left() + findTime->textMargins().right() + 12);
    addLabelled(controls, "&Время", findTime);
    controls->addWidget(boundWidget<QPushButton>(page.FindButton, view));
    controls->addSpacing(16);
    addLabelled(controls, "Записи &с", boundWidget<SpinBox>(page.SE_From, view));
    addLabelled(controls, "&по", boundWidget<SpinBox>(page.SE_To, view));
    controls->addWidget(boundWidget<QPushButton>(page.LatestButton, view));
    controls->addWidget(boundWidget<QPushButton>(page.ReadButton, view));
    controls->addStretch();
    controls->addWidget(boundWidget<QPushButton>(page.ExportButton, view));

    auto* plotPane = new QWidget(view);
    auto* plotControls = new QHBoxLayout;
    auto* column = boundWidget<QComboBox>(page.CB_PlotColumn, plotPane);
    column->setMinimumContentsLength(32);
    addLabelled(plotControls, "&График", column);
    plotControls->addStretch();
    auto* plotLayout = new QVBoxLayout(plotPane);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plotLayout->addLayout(plotControls);
    // A stretch of 1 gives the chart all the spare height below the plot's control row.
    plotLayout->addWidget(new PlotChart(page.Plot, plotPane), 1);

    auto* split = new QSplitter(Qt::Vertical, view);
    split->addWidget(boundWidget<QTableWidget>(page.SG_Records, split));
    split->addWidget(plotPane);
    // Room for the plot's axes and their labels.
    plotPane->setMinimumHeight(240);
    // Equal stretch factors share any extra height evenly between the records grid and the plot
    // pane.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(view);
    layout->addLayout(controls);
    layout->addWidget(split, 1);
    return view;
}

}  // namespace voz::gui
