/*
 * Connects Qt widgets to the model's controls in both directions. follow pushes a control's state
 * into its widget once at bind time and again on every notification from the control. The widget's
 * signals are blocked during each push, so the push is never mistaken for user input. Every bind
 * starts with bindCommon for hint, enabled state and visibility, then adds its own follow. It also
 * connects the widget's user signals to the control's setters through guardedCall, so each bound
 * widget holds two subscriptions until it is destroyed.
 */
#include "gui/binders.h"

#include <algorithm>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/button.h"
#include "base/check_box.h"
#include "base/check_list_box.h"
#include "base/combo_box.h"
#include "base/edit.h"
#include "base/label.h"
#include "base/list_view.h"
#include "base/page_control.h"
#include "base/progress_bar.h"
#include "base/radio_group.h"
#include "base/spin_edit.h"
#include "base/status_bar.h"
#include "base/string_grid.h"
#include "gui/guarded_call.h"
#include "gui/spin_box.h"

namespace voz::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
std::string utf8(const QString& text) {
    return text.toStdString();
}

QStringList qsList(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << qs(item);
    return list;
}

// Shows the control now and after each of its changes, for as long as the widget lives.
// Widget signals are blocked meanwhile, so that showing a value never feeds it back.
template <typename Show>
void follow(QWidget* widget, Control& control, Show show) {
    auto refresh = [widget, show] {
        const QSignalBlocker blocker(widget);
        show();
    };
    // The first push happens at bind time; later ones come with each notification.
    refresh();
    const auto id = control.subscribe(refresh);
    // The handler holds the control by reference, so the control must still exist when the widget
    // is destroyed.
    QObject::connect(widget, &QObject::destroyed, [&control, id] { control.unsubscribe(id); });
}

}  // namespace

void bindCommon(QWidget* widget, Control& control) {
    follow(widget, control, [widget, &control] {
        // Hints break their lines with CR LF.
        widget->setToolTip(qs(control.Hint()).replace("\r\n", "\n"));
        widget->setEnabled(control.Enabled());
        // isHidden equal to Visible means the two disagree, so setVisible is called only when the
        // widget's own hidden flag differs from the model.
        if (widget->isHidden() == control.Visible()) widget->setVisible(control.Visible());
    });
}

void bind(QLineEdit* widget, Edit& edit) {
    bindCommon(widget, edit);
    follow(widget, edit, [widget, &edit] {
        // Setting the same text would move the cursor to the end while the user types, so only a
        // different text is written.
        if (widget->text() != qs(edit.Text())) widget->setText(qs(edit.Text()));
    });
    // textEdited fires for user typing only, not for setText.
    QObject::connect(widget, &QLineEdit::textEdited, widget, [widget, &edit](const QString& t) {
        guardedCall(widget, [&] { edit.setText(utf8(t)); });
    });
}

void bind(QComboBox* widget, ComboBox& comboBox) {
    bindCommon(widget, comboBox);
    // Only the DropDown style accepts typed text.
    widget->setEditable(comboBox.style() == ComboBox::Style::DropDown);
    // Enter keeps a typed text as it is; an item added by the widget is unknown to the model.
    widget->setInsertPolicy(QComboBox::NoInsert);
    follow(widget, comboBox, [widget, &comboBox] {
        const QStringList items = qsList(comboBox.Items());
        QStringList shown;
        for (int i = 0; i < widget->count(); ++i) shown << widget->itemText(i);
        // The items are rebuilt only when they differ, so a refresh does not clear the list and
        // the typed text each time.
        if (shown != items) {
            widget->clear();
            widget->addItems(items);
        }
        // An ItemIndex of -1 clears the selection.
        widget->setCurrentIndex(comboBox.ItemIndex());
        // In an editable box the model's Text wins over the selected item's text.
        if (widget->isEditable() && widget->currentText() != qs(comboBox.Text()))
            widget->setEditText(qs(comboBox.Text()));
    });
    // activated comes from the user's choice only, not from setCurrentIndex.
    QObject::connect(widget, &QComboBox::activated, widget, [widget, &comboBox](int index) {
        guardedCall(widget, [&] { comboBox.setItemIndex(index); });
    });
    // editTextChanged also fires on setEditText, but follow blocks it during a refresh.
    QObject::connect(widget, &QComboBox::editTextChanged, widget,
                     [widget, &comboBox](const QString& t) {
                         guardedCall(widget, [&] { comboBox.setText(utf8(t)); });
                     });
}

void bind(SpinBox* widget, SpinEdit& spinEdit) {
    bindCommon(widget, spinEdit);
    // The value counts once typing is done (Enter or leaving the field), not per keystroke.
    widget->setKeyboardTracking(false);
    follow(widget, spinEdit, [widget, &spinEdit] {
        // Decimals and range are set before the value, because QDoubleSpinBox rounds and clamps
        // the value to them.
        widget->setDecimals(spinEdit.Decimals());
        widget->setRange(spinEdit.MinValue(), spinEdit.MaxValue());
        widget->setSingleStep(spinEdit.Increment());
        widget->setPageStep(spinEdit.PageIncrement());
        widget->setValue(spinEdit.Value());
    });
    // With keyboard tracking off, a typed value arrives here once, and each arrow step arrives on
    // its own.
    QObject::connect(widget, &QDoubleSpinBox::valueChanged, widget, [widget, &spinEdit](double v) {
        guardedCall(widget, [&] { spinEdit.setValue(v); });
    });
}

void bind(QGroupBox* widget, RadioGroup& radioGroup) {
    bindCommon(widget, radioGroup);
    // The button group is a child of the box and is destroyed with it.
    auto* buttons = new QButtonGroup(widget);
    // The radio buttons need a layout to be stacked in; an existing layout is kept.
    if (!widget->layout()) new QVBoxLayout(widget);
    follow(widget, radioGroup, [widget, buttons, &radioGroup] {
        widget->setTitle(qs(radioGroup.Caption()));
        const QStringList items = qsList(radioGroup.Items());
        QStringList shown;
        for (auto* b : buttons->buttons()) shown << b->text();
        if (shown != items) {
            // Deleting a button also takes it out of the group. New buttons get ids equal to their
            // item index, which ItemIndex is compared with below.
            for (auto* b : buttons->buttons()) delete b;
            for (int i = 0; i < items.size(); ++i) {
                auto* b = new QRadioButton(items[i], widget);
                // Each button is named after the box with its index appended, e.g. "modes" gives
                // "modes_0".
                b->setObjectName(widget->objectName() + "_" + QString::number(i));
                buttons->addButton(b, i);
                widget->layout()->addWidget(b);
            }
        }
        // No selection needs a group that lets every button be clear for a moment.
        buttons->setExclusive(false);
        // An ItemIndex of -1, or one beyond the buttons, leaves every button unchecked.
        for (auto* b : buttons->buttons()) b->setChecked(buttons->id(b) == radioGroup.ItemIndex());
        buttons->setExclusive(true);
    });
    // idClicked passes the clicked button's id, which is its item index.
    QObject::connect(buttons, &QButtonGroup::idClicked, widget, [widget, &radioGroup](int id) {
        guardedCall(widget, [&] { radioGroup.setItemIndex(id); });
    });
}

void bind(QCheckBox* widget, CheckBox& checkBox) {
    bindCommon(widget, checkBox);
    follow(widget, checkBox, [widget, &checkBox] {
        widget->setText(qs(checkBox.Caption()));
        widget->setChecked(checkBox.Checked());
    });
    // clicked comes only from the user, not from setChecked.
    QObject::connect(widget, &QCheckBox::clicked, widget, [widget, &checkBox](bool on) {
        guardedCall(widget, [&] { checkBox.setChecked(on); });
    });
}

void bind(QLabel* widget, Label& label) {
    bindCommon(widget, label);
    follow(widget, label, [widget, &label] { widget->setText(qs(label.Caption())); });
}

void bind(QAbstractButton* widget, Button& button) {
    bindCommon(widget, button);
    follow(widget, button, [widget, &button] { widget->setText(qs(button.Caption())); });
    // A click runs the model's click through guardedCall.
    QObject::connect(widget, &QAbstractButton::clicked, widget,
                     [widget, &button] { guardedCall(widget, [&] { button.click(); }); });
}

void bind(QStatusBar* widget, StatusBar& statusBar) {
    bindCommon(widget, statusBar);
    // Only the simple text is shown, as a message with no time-out.
    follow(widget, statusBar,
           [widget, &statusBar] { widget->showMessage(qs(statusBar.SimpleText())); });
}

void bind(QProgressBar* widget, ProgressBar& progressBar) {
    bindCommon(widget, progressBar);
    // Position is shown on a fixed scale of 0 to 100.
    widget->setRange(0, 100);
    follow(widget, progressBar,
           [widget, &progressBar] { widget->setValue(progressBar.Position()); });
}

void bind(QTabWidget* widget, PageControl& pageControl) {
    bindCommon(widget, pageControl);
    follow(widget, pageControl, [widget, &pageControl] {
        const auto& pages = pageControl.Pages();
        // Only tabs present in both the widget and Pages are updated; tabs are never added or
        // removed here.
        for (int i = 0; i < widget->count() && i < static_cast<int>(pages.size()); ++i) {
            widget->setTabText(i, qs(pages[i]));
            widget->setTabVisible(i, pageControl.PageVisible(i));
        }
        widget->setCurrentIndex(pageControl.ActivePageIndex());
    });
    // User tab changes go back to the model; the change made by setCurrentIndex during a refresh
    // is blocked.
    QObject::connect(widget, &QTabWidget::currentChanged, widget, [widget, &pageControl](int i) {
        guardedCall(widget, [&] { pageControl.setActivePageIndex(i); });
    });
}

void bind(QTableWidget* widget, StringGrid& grid) {
    bindCommon(widget, grid);
    // The grid's own fixed cells are its headers.
    widget->horizontalHeader()->hide();
    widget->verticalHeader()->hide();
    follow(widget, grid, [widget, &grid] {
        // Sizes are set first, so item(row, col) below addresses a valid cell.
        widget->setColumnCount(grid.ColCount());
        widget->setRowCount(grid.RowCount());
        for (int col = 0; col < grid.ColCount(); ++col) {
            widget->setColumnWidth(col, grid.ColWidth(col));
            for (int row = 0; row < grid.RowCount(); ++row) {
                auto* item = widget->item(row, col);
                // A missing cell gets an item once, and later refreshes reuse it.
                if (!item) {
                    item = new QTableWidgetItem;
                    widget->setItem(row, col, item);
                }
                // A cell is fixed when it lies in the first FixedCols columns or FixedRows rows;
                // fixed cells are never editable and take the button colour.
                const bool fixed = col < grid.FixedCols() || row < grid.FixedRows();
                Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                if (!fixed && grid.Editable()) flags |= Qt::ItemIsEditable;
                item->setFlags(flags);
                if (fixed) item->setBackground(widget->palette().button());
                // Cells is addressed column first, while the table is addressed row first.
                if (item->text() != qs(grid.Cells(col, row)))
                    item->setText(qs(grid.Cells(col, row)));
            }
        }
        // Only the row is synced: the current column is kept, or 0 when there is none.
        if (grid.Row() != widget->currentRow())
            widget->setCurrentCell(grid.Row(), std::max(widget->currentColumn(), 0));
    });
    QObject::connect(widget, &QTableWidget::currentCellChanged, widget,
                     [widget, &grid](int row, int, int previousRow, int) {
                         // Moves within the same row are not sent, because the grid tracks rows
                         // only.
                         if (row != previousRow) guardedCall(widget, [&] { grid.setRow(row); });
                     });
    // itemChanged is blocked during a refresh, so only the user's edits reach userEdit.
    QObject::connect(
        widget, &QTableWidget::itemChanged, widget, [widget, &grid](QTableWidgetItem* item) {
            guardedCall(widget,
                        [&] { grid.userEdit(item->column(), item->row(), utf8(item->text())); });
        });
}

void bind(QListWidget* widget, CheckListBox& list) {
    bindCommon(widget, list);
    follow(widget, list, [widget, &list] {
        const auto& items = list.Items();
        while (widget->count() > static_cast<int>(items.size())) delete widget->takeItem(0);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            auto* item = widget->item(i);
            if (!item) {
                // New items are appended at the end and can be checked by the user.
                item = new QListWidgetItem(widget);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            }
            if (item->text() != qs(items[static_cast<std::size_t>(i)]))
                item->setText(qs(items[static_cast<std::size_t>(i)]));
            item->setCheckState(list.Checked(i) ? Qt::Checked : Qt::Unchecked);
        }
    });
    // widget->row(item) gives the item's index; check states set by a refresh are blocked and not
    // echoed back.
    QObject::connect(widget, &QListWidget::itemChanged, widget,
                     [widget, &list](QListWidgetItem* item) {
                         guardedCall(widget, [&] {
                             list.userCheck(widget->row(item), item->checkState() == Qt::Checked);
                         });
                     });
}

void bind(QTreeWidget* widget, ListView& listView) {
    bindCommon(widget, listView);
    // Items are flat rows, so no expand indicators are drawn.
    widget->setRootIsDecorated(false);
    // Headers and widths are set once at bind time from Columns; later column changes are not
    // followed.
    QStringList headers;
    for (const auto& column : listView.Columns()) headers << qs(column.caption);
    widget->setHeaderLabels(headers);
    for (int i = 0; i < static_cast<int>(listView.Columns().size()); ++i)
        widget->setColumnWidth(i, listView.Columns()[i].width);
    follow(widget, listView, [widget, &listView] {
        widget->setSelectionBehavior(listView.RowSelect() ? QAbstractItemView::SelectRows
                                                          : QAbstractItemView::SelectItems);
        const auto& items = listView.Items();
        // Surplus rows are removed from the bottom.
        while (widget->topLevelItemCount() > static_cast<int>(items.size()))
            delete widget->takeTopLevelItem(widget->topLevelItemCount() - 1);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            // The Caption fills column 0 and the SubItems fill the columns after it; columns
            // without text are blanked.
            QStringList texts{qs(items[i].Caption)};
            texts << qsList(items[i].SubItems);
            auto* row = widget->topLevelItem(i);
            if (!row) row = new QTreeWidgetItem(widget);
            for (int col = 0; col < widget->columnCount(); ++col) {
                const QString text = col < texts.size() ? texts[col] : QString();
                if (row->text(col) != text) row->setText(col, text);
            }
        }
        // An ItemIndex out of range gives a null item, which clears the current row.
        widget->setCurrentItem(widget->topLevelItem(listView.ItemIndex()));
    });
    QObject::connect(widget, &QTreeWidget::currentItemChanged, widget,
                     [widget, &listView](QTreeWidgetItem* current) {
                         guardedCall(widget, [&] {
                             // indexOfTopLevelItem gives -1 for a null current item, so the model
                             // receives -1 when the current row is cleared.
                             listView.setItemIndex(widget->indexOfTopLevelItem(current));
                         });
                     });
}

}  // namespace voz::gui
