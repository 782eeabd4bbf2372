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
#include "gui/plot_chart.h"
#include "gui/spin_box.h"

namespace voz::gui {

QWidget* archiveView(TArchivePage& page, QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName("ArchivePage");
    auto* controls = new QHBoxLayout;
    const auto labelled = [&](const char* caption, QWidget* field) {
        auto* label = new QLabel(caption, view);
        label->setBuddy(field);
        controls->addWidget(label);
        controls->addWidget(field);
        return label;
    };
    // The label comes and goes with the box (the 4410.2 keeps one archive).
    bindCommon(labelled("&База", boundWidget<QComboBox>(page.CB_Base, view)), page.CB_Base);
    controls->addSpacing(16);
    auto* findTime = boundWidget<QLineEdit>(page.E_FindTime, view);
    findTime->setMaximumWidth(150);
    labelled("&Время", findTime);
    controls->addWidget(boundWidget<QPushButton>(page.FindButton, view));
    controls->addSpacing(16);
    labelled("Записи &с", boundWidget<SpinBox>(page.SE_From, view));
    labelled("&по", boundWidget<SpinBox>(page.SE_To, view));
    controls->addWidget(boundWidget<QPushButton>(page.ReadButton, view));
    controls->addStretch();
    controls->addWidget(boundWidget<QPushButton>(page.ExportButton, view));

    auto* plotPane = new QWidget(view);
    auto* plotControls = new QHBoxLayout;
    auto* column = boundWidget<QComboBox>(page.CB_PlotColumn, plotPane);
    column->setMinimumContentsLength(32);
    auto* columnLabel = new QLabel("&График", plotPane);
    columnLabel->setBuddy(column);
    plotControls->addWidget(columnLabel);
    plotControls->addWidget(column);
    plotControls->addStretch();
    auto* plotLayout = new QVBoxLayout(plotPane);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plotLayout->addLayout(plotControls);
    plotLayout->addWidget(new PlotChart(page.Plot, plotPane), 1);

    auto* split = new QSplitter(Qt::Vertical, view);
    split->addWidget(boundWidget<QTableWidget>(page.SG_Records, split));
    split->addWidget(plotPane);
    auto* layout = new QVBoxLayout(view);
    layout->addLayout(controls);
    layout->addWidget(split, 1);
    return view;
}

}  // namespace voz::gui
