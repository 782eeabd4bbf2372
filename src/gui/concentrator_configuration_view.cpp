/*
 * Builds the configuration page's view. At the top is a row of read, write, load and save buttons,
 * then a tab widget with one tab per configuration section, and at the bottom a word-wrapped
 * out-of-range note. Each section is put together by a helper in the anonymous namespace from
 * grids, combo boxes, edits and labels bound to the matching editor of TConfigurationPage. The
 * grid helper gives every grid the same header and selection setup. Tabs are added with empty
 * titles, and the tab widget is bound to page.Sections only after all eight exist.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "concentrator/configuration_page.h"
#include "gui/binders.h"
#include "gui/concentrator_page_views.h"
#include "gui/labels.h"

namespace voz::gui {

namespace {

// Every configuration grid stretches its last column to the widget's width. It selects single
// cells, one at a time, rather than whole rows.
QTableWidget* grid(StringGrid& model, QWidget* parent) {
    auto* widget = boundWidget<QTableWidget>(model, parent);
    widget->horizontalHeader()->setStretchLastSection(true);
    widget->setSelectionBehavior(QAbstractItemView::SelectItems);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    return widget;
}

// A section of one grid and, below it, a note.
QWidget* gridWithNote(StringGrid& model, Label* note, QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* layout = new QVBoxLayout(section);
    layout->addWidget(grid(model, section), 1);
    // The note is optional. With nullptr the section holds only the grid, which takes all the
    // height through its stretch of 1.
    if (note != nullptr) {
        auto* label = boundWidget<QLabel>(*note, section);
        label->setWordWrap(true);
        // Mouse selection lets the user copy the note's text, and word wrap lets a long note grow
        // downwards instead of widening the section.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    return section;
}

QWidget* generalSection(TConfigurationPage& page, QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* password = new QHBoxLayout;
    auto* edit = boundWidget<QLineEdit>(page.Password.E_ConfigPassword, section);
    // Input is capped at TPasswordEditor::Length characters, so the edit cannot hold more than
    // that constant allows.
    edit->setMaxLength(static_cast<int>(TPasswordEditor::Length));
    edit->setMaximumWidth(120);
    addLabelled(password, "П&ароль в конфигурации", edit);
    password->addStretch();
    auto* layout = new QVBoxLayout(section);
    layout->addWidget(grid(page.General.Grid, section), 1);
    layout->addLayout(password);
    return section;
}

// A tool row (class combo box, add and remove buttons) sits above a horizontal splitter. The
// splitter gives the adapters grid three parts of extra width and the grouped checkable list one
// part.
QWidget* adaptersSection(TAdaptersEditor& editor, QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* tools = new QHBoxLayout;
    auto* classes = boundWidget<QComboBox>(editor.CB_AdapterClass, section);
    classes->setMinimumContentsLength(30);
    addLabelled(tools, "&Класс", classes);
    tools->addWidget(boundWidget<QPushButton>(editor.AddAdapterButton, section));
    tools->addWidget(boundWidget<QPushButton>(editor.RemoveAdapterButton, section));
    tools->addStretch();

    auto* splitter = new QSplitter(section);
    splitter->addWidget(grid(editor.SG_Adapters, splitter));
    auto* parameters = new QGroupBox("Параметры в базе", splitter);
    auto* parametersLayout = new QVBoxLayout(parameters);
    parametersLayout->addWidget(boundWidget<QListWidget>(editor.CL_InBase, parameters));
    splitter->addWidget(parameters);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(section);
    layout->addLayout(tools);
    layout->addWidget(splitter, 1);
    return section;
}

QWidget* textSection(TTextEditor& editor, QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* text = new QHBoxLayout;
    auto* edit = boundWidget<QLineEdit>(editor.E_Text, section);
    addLabelled(text, "&Текст", edit, 1);
    // The length label sits right after the text edit on the same row.
    text->addWidget(boundWidget<QLabel>(editor.L_TextLength, section));
    auto* layout = new QVBoxLayout(section);
    layout->addLayout(text);
    layout->addWidget(grid(editor.Fields.Grid, section), 1);
    return section;
}

// Content made under another parent is moved into the box, so the box owns it and deleting the box
// deletes it.
QWidget* titled(const char* title, QWidget* content, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    content->setParent(box);
    layout->addWidget(content);
    return box;
}

// The top half is a horizontal splitter of three titled grids sharing width 2:2:1. The bottom half
// is the frames grid across the full width.
QWidget* senderSection(TSenderEditor& editor, QWidget* parent) {
    auto* section = new QSplitter(Qt::Vertical, parent);
    auto* upper = new QSplitter(section);
    upper->addWidget(titled("Заголовок", grid(editor.Fields.Grid, upper), upper));
    upper->addWidget(titled("Окна", grid(editor.SG_Windows, upper), upper));
    upper->addWidget(titled("Слоты", grid(editor.SG_Slots, upper), upper));
    upper->setStretchFactor(0, 2);
    upper->setStretchFactor(1, 2);
    upper->setStretchFactor(2, 1);
    section->addWidget(upper);
    section->addWidget(titled("Кадры списков", grid(editor.SG_Frames, section), section));
    return section;
}

}  // namespace

QWidget* configurationView(TConfigurationPage& page, QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName("ConfigurationPage");

    auto* buttons = new QHBoxLayout;
    // The four buttons are added left to right in this order, then a stretch pushes them to the
    // left.
    for (Button* b : {&page.ReadButton, &page.WriteButton, &page.LoadButton, &page.SaveButton})
        buttons->addWidget(boundWidget<QPushButton>(*b, view));
    buttons->addStretch();

    auto* sections = new QTabWidget(view);
    sections->setObjectName("Sections");
    sections->addTab(generalSection(page, sections), {});
    sections->addTab(adaptersSection(page.Adapters, sections), {});
    // The schedule, switch and bases sections are grids without a note; only the program section
    // passes a label.
    sections->addTab(gridWithNote(page.Schedule.SG_Schedule, nullptr, sections), {});
    sections->addTab(gridWithNote(page.Schedule.SG_Switch, nullptr, sections), {});
    sections->addTab(textSection(page.Text, sections), {});
    sections->addTab(gridWithNote(page.Bases.SG_Bases, nullptr, sections), {});
    sections->addTab(gridWithNote(page.Programm.Grid, &page.L_ProgrammCode, sections), {});
    sections->addTab(senderSection(page.Sender, sections), {});
    // Bound only after all eight tabs are added, in the order shown.
    bind(sections, page.Sections);

    auto* outOfRange = boundWidget<QLabel>(page.L_OutOfRange, view);
    outOfRange->setWordWrap(true);
    // The style sheet fixes the note's text colour regardless of the palette.
    outOfRange->setStyleSheet("color: #a04000");

    auto* layout = new QVBoxLayout(view);
    layout->addLayout(buttons);
    layout->addWidget(sections, 1);
    layout->addWidget(outOfRange);
    return view;
}

}  // namespace voz::gui
