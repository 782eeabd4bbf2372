#pragma once

// Glue that keeps a Qt widget and the control model it shows in step, both ways: the model's
// changes are shown at once, the user's input goes into the model (and so to the form's
// handlers, through guardedCall). The model must outlive the widget.

#include <QString>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace voz {
class Button;
class CheckBox;
class CheckListBox;
class ComboBox;
class Control;
class Edit;
class Label;
class ListView;
class PageControl;
class ProgressBar;
class RadioGroup;
class SpinEdit;
class StatusBar;
class StringGrid;
}  // namespace voz

namespace voz::gui {

class SpinBox;

// Hint, Enabled and Visible only (the other binders include it).
void bindCommon(QWidget* widget, Control& control);

void bind(QLineEdit* widget, Edit& edit);
void bind(QComboBox* widget, ComboBox& comboBox);
// Integer and decimal fields alike; PageUp/PageDown step by the model's page increment.
void bind(SpinBox* widget, SpinEdit& spinEdit);
// The group box holds one radio button per item, rebuilt when the items change.
void bind(QGroupBox* widget, RadioGroup& radioGroup);
void bind(QCheckBox* widget, CheckBox& checkBox);
void bind(QLabel* widget, Label& label);
// Push and tool buttons: the caption is the button's text, the hint its tool tip.
void bind(QAbstractButton* widget, Button& button);
void bind(QStatusBar* widget, StatusBar& statusBar);
void bind(QProgressBar* widget, ProgressBar& progressBar);
void bind(QTabWidget* widget, PageControl& pageControl);
// Fixed rows and columns are shown as header cells that the user cannot edit.
void bind(QTableWidget* widget, StringGrid& grid);
// One checkable item per item of the list.
void bind(QListWidget* widget, CheckListBox& list);
void bind(QTreeWidget* widget, ListView& listView);

// A new widget named after the control and bound to it.
template <typename W, typename M>
W* boundWidget(M& model, QWidget* parent) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromStdString(model.Name()));
    bind(widget, model);
    return widget;
}

}  // namespace voz::gui
