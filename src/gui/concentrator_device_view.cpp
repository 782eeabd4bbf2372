/*
 * Builds the device page's view. A top group lays out buttons and result labels for version,
 * clock, setting the clock and archive state on a grid. Below it, a self-test group and an
 * archive-bases group sit side by side, sharing width 1:2. Every button, label, tree and table is
 * bound to its TDevicePage member; the labels made with plain text are fixed captions only.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "concentrator/device_page.h"
#include "gui/binders.h"
#include "gui/concentrator_page_views.h"

namespace voz::gui {

QWidget* deviceView(TDevicePage& page, QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName("DevicePage");

    auto* device = new QGroupBox("Концентратор", view);
    // Column 0 holds the buttons and columns 1–2 their results. The version label spans both
    // result columns, while the clock and its difference take one each.
    auto* grid = new QGridLayout(device);
    grid->addWidget(boundWidget<QPushButton>(page.VersionButton, device), 0, 0);
    grid->addWidget(boundWidget<QLabel>(page.L_Version, device), 0, 1, 1, 2);
    grid->addWidget(boundWidget<QPushButton>(page.ReadClockButton, device), 1, 0);
    grid->addWidget(boundWidget<QLabel>(page.L_Clock, device), 1, 1);
    grid->addWidget(boundWidget<QLabel>(page.L_ClockDifference, device), 1, 2);
    grid->addWidget(boundWidget<QPushButton>(page.SetClockButton, device), 2, 0);
    grid->addWidget(boundWidget<QPushButton>(page.ArchiveStateButton, device), 3, 0);
    // Row 3 puts the record number and the record capacity, each after its caption, in one nested
    // row spanning columns 1–2. The stretch keeps them to the left.
    auto* records = new QHBoxLayout;
    records->addWidget(new QLabel("Текущая запись:", device));
    records->addWidget(boundWidget<QLabel>(page.L_RecordNumber, device));
    records->addSpacing(16);
    records->addWidget(new QLabel("Наибольший номер:", device));
    records->addWidget(boundWidget<QLabel>(page.L_RecordCapacity, device));
    records->addStretch();
    grid->addLayout(records, 3, 1, 1, 2);
    // Only column 2 stretches, so spare width goes to the rightmost results and the buttons keep
    // their natural width.
    grid->setColumnStretch(2, 1);

    auto* test = new QGroupBox("Самотестирование", view);
    auto* testLayout = new QVBoxLayout(test);
    auto* testButtons = new QHBoxLayout;
    testButtons->addWidget(boundWidget<QPushButton>(page.StartSelfTestButton, test));
    testButtons->addWidget(boundWidget<QPushButton>(page.ReadSelfTestButton, test));
    testButtons->addStretch();
    testLayout->addLayout(testButtons);
    testLayout->addWidget(boundWidget<QTreeWidget>(page.LV_SelfTest, test));

    auto* bases = new QGroupBox("Базы архива", view);
    auto* basesLayout = new QVBoxLayout(bases);
    auto* basesButton = new QHBoxLayout;
    basesButton->addWidget(boundWidget<QPushButton>(page.BasesButton, bases));
    basesButton->addStretch();
    basesLayout->addLayout(basesButton);
    auto* basesGrid = boundWidget<QTableWidget>(page.SG_BaseInfo, bases);
    // The last column fills whatever width the table has left.
    basesGrid->horizontalHeader()->setStretchLastSection(true);
    basesLayout->addWidget(basesGrid);

    auto* lower = new QHBoxLayout;
    lower->addWidget(test, 1);
    lower->addWidget(bases, 2);
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(device);
    // A stretch of 1 gives the lower groups all the spare height, and the device group stays at
    // its natural height.
    layout->addLayout(lower, 1);
    return view;
}

}  // namespace voz::gui
