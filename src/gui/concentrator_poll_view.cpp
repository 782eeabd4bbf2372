/*
 * Builds the poll page's view. A control row picks an adapter, starts a poll, and switches
 * automatic polling on with its period. Below it, a tree of the polled values takes all remaining
 * height. Every control is bound to its TPollPage member. The stretch before the poll-time label
 * pushes that label to the right end of the row.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "concentrator/poll_page.h"
#include "gui/binders.h"
#include "gui/concentrator_page_views.h"
#include "gui/labels.h"
#include "gui/spin_box.h"

namespace voz::gui {

QWidget* pollView(TPollPage& page, QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName("PollPage");
    auto* controls = new QHBoxLayout;
    auto* adapter = boundWidget<QComboBox>(page.CB_Adapter, view);
    adapter->setMinimumContentsLength(28);
    addLabelled(controls, "&Адаптер", adapter);
    controls->addWidget(boundWidget<QPushButton>(page.PollButton, view));
    controls->addSpacing(16);
    controls->addWidget(boundWidget<QCheckBox>(page.CB_AutoPoll, view));
    // The period spin box follows the auto-poll check box directly, with only a caption label
    // after it.
    controls->addWidget(boundWidget<SpinBox>(page.SE_PollPeriod, view));
    controls->addWidget(new QLabel("с", view));
    controls->addStretch();
    controls->addWidget(boundWidget<QLabel>(page.L_PollTime, view));
    auto* layout = new QVBoxLayout(view);
    layout->addLayout(controls);
    layout->addWidget(boundWidget<QTreeWidget>(page.LV_Values, view), 1);
    return view;
}

}  // namespace voz::gui
