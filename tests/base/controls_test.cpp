/*
 * Checks the control models behind the forms. Each control tells its subscribed views when a
 * property really changes and calls its handlers only on value changes. Out-of-range selections
 * are cleared or ignored, and what a control stores stays consistent when its items or rows
 * change. ScriptedUiServices answers dialogs from queued answers and records each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/check_box.h"
#include "base/check_list_box.h"
#include "base/combo_box.h"
#include "base/edit.h"
#include "base/list_view.h"
#include "base/number_text.h"
#include "base/page_control.h"
#include "base/radio_group.h"
#include "base/scripted_ui_services.h"
#include "base/spin_edit.h"
#include "base/string_grid.h"

namespace voz {
namespace {

// Counts view notifications and handler calls of one control.
struct Watch {
    int views = 0;
    // Each test's own OnChange or OnClick bumps handler, so views and handler calls can be
    // compared.
    int handler = 0;
    // The listener captures this and is never unsubscribed, so a Watch must outlive every
    // notification of its control.
    explicit Watch(Control& control) {
        control.subscribe([this] { ++views; });
    }
};

TEST(ControlTest, NotifiesViewsOnlyWhenAPropertyChanges) {
    Edit edit("E");
    Watch watch(edit);
    edit.OnChange = [&] { ++watch.handler; };
    edit.setText("a");
    edit.setText("a");
    edit.setHint("h");
    edit.setEnabled(false);
    edit.setVisible(true);
    // Text, hint and enabled changed; the repeated text and the visibility that was already true
    // sent nothing. OnChange fires for the text alone.
    EXPECT_EQ(watch.views, 3);
    EXPECT_EQ(watch.handler, 1);
}

TEST(ControlTest, ListenerMayUnsubscribeItselfWhileNotified) {
    Edit edit("E");
    int calls = 0;
    Control::ListenerId id = 0;
    id = edit.subscribe([&] {
        ++calls;
        // setText runs after subscribe has returned and id holds the right value, so the listener
        // removes itself.
        edit.unsubscribe(id);
    });
    edit.setText("a");
    edit.setText("b");
    EXPECT_EQ(calls, 1);
}

TEST(ComboBoxTest, EditableTakesAnyTextAndSelectsTheMatchingItem) {
    ComboBox box("CB", ComboBox::Style::DropDown, {"40", "55", "80"});
    Watch watch(box);
    box.OnChange = [&] { ++watch.handler; };
    box.setText("55");
    EXPECT_EQ(box.ItemIndex(), 1);
    box.setText("57");
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.Text(), "57");
    box.setItemIndex(2);
    EXPECT_EQ(box.Text(), "80");
    box.setItemIndex(7);
    EXPECT_EQ(box.Text(), "");
    box.setItemIndex(-1);
    // Four changes: 55, 57, 80, and the out-of-range index that empties the text. setItemIndex(-1)
    // then changes nothing.
    EXPECT_EQ(watch.handler, 4);
    EXPECT_EQ(watch.views, 4);
}

TEST(ComboBoxTest, ListOnlyIgnoresTextThatIsNoItem) {
    ComboBox box("CB", ComboBox::Style::DropDownList, {"0", "5", "10", "15"});
    box.setItemIndex(3);
    // In list-only style, text that matches no item is ignored and the selection stays. A new item
    // list drops the selection.
    box.setText("12");
    EXPECT_EQ(box.ItemIndex(), 3);
    EXPECT_EQ(box.Text(), "15");
    box.setText("5");
    EXPECT_EQ(box.ItemIndex(), 1);
    box.setItems({"a"});
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.Text(), "");
}

TEST(SpinEditTest, IntegerFieldRoundsAndKeepsWithinRange) {
    // The first two numbers are the range and the last is the count of decimals, so the start
    // value 300 is clamped to 255.
    SpinEdit spin("SE", {0, 255, 1, 5, 0}, 300);
    EXPECT_EQ(spin.Value(), 255);
    spin.setValue(-4);
    EXPECT_EQ(spin.IntValue(), 0);
    // With no decimals, 7.6 rounds to 8.
    spin.setValue(7.6);
    EXPECT_EQ(spin.Value(), 8);
    EXPECT_EQ(spin.Text(), "8");
    spin.setText(" 12");
    EXPECT_EQ(spin.IntValue(), 12);
    // Text that is no integer throws and leaves the value as it was.
    EXPECT_THROW(spin.setText("12.5"), ConversionError);
    EXPECT_EQ(spin.IntValue(), 12);
}

TEST(SpinEditTest, DecimalFieldKeepsTheExactValueAndShowsItsDecimals) {
    SpinEdit spin("SE_Freq", {902, 928, 0.001, 0.5, 3}, 915);
    int changes = 0;
    spin.OnChange = [&] { ++changes; };
    // The exact value is kept, even with more digits than the three decimals the text shows.
    spin.setValue(915.0005);
    EXPECT_DOUBLE_EQ(spin.Value(), 915.0005);
    // The text parses without throwing, and the value below 902 is clamped up to it.
    spin.setText("868,5");
    EXPECT_DOUBLE_EQ(spin.Value(), 902);
    EXPECT_THROW(spin.setText("abc"), ConversionError);
    spin.setRange(868, 870);
    EXPECT_DOUBLE_EQ(spin.Value(), 870);
    EXPECT_EQ(spin.Text(), "870.000");
    // The changes are 915.0005, 902, and 870 from the narrowed range; the failed text counts as
    // none.
    EXPECT_EQ(changes, 3);
}

TEST(RadioGroupAndCheckBoxTest, ClickHandlersRunOnEveryChangeOnly) {
    RadioGroup group("RG", "Band", {"433 Mhz", "868 Mhz", "915 Mhz"});
    CheckBox box("CB", "Modulation");
    int clicks = 0;
    group.OnClick = [&] { ++clicks; };
    box.OnClick = [&] { ++clicks; };
    group.setItemIndex(2);
    group.setItemIndex(2);
    // An index outside the items clears the selection to -1, which is a change and so a click.
    group.setItemIndex(5);
    EXPECT_EQ(group.ItemIndex(), -1);
    box.setChecked(true);
    box.setChecked(true);
    EXPECT_EQ(clicks, 3);
}

TEST(StringGridTest, ResizingKeepsTheCellsOfRemainingRows) {
    StringGrid grid("SG", 2, 2);
    grid.setCell(1, 1, "3 7");
    // The grid takes columns then rows, and Cells(col, row) takes the column first.
    grid.setRowCount(4);
    grid.setCell(1, 3, "5");
    grid.setRowCount(2);
    // Rows dropped by shrinking come back empty when the grid grows again.
    grid.setRowCount(4);
    EXPECT_EQ(grid.Cells(1, 1), "3 7");
    EXPECT_EQ(grid.Cells(1, 3), "");
    EXPECT_EQ(grid.Cells(5, 9), "");
    // Reading outside the grid gives empty text, but writing there throws.
    EXPECT_THROW(grid.setCell(1, 4, "x"), std::out_of_range);
    grid.setRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1);
}

TEST(StringGridTest, ATableReplacesEveryCellWithOneChange) {
    StringGrid grid("SG", 2, 3, 0, 1);
    grid.setColWidth(1, 90);
    int changes = 0;
    grid.subscribe([&] { ++changes; });
    // Rows may differ in length: the widest row sets the column count and short rows are padded
    // with empty cells. Column 1 keeps its width, and the new column 2 gets the width of column 0.
    grid.setTable({{"a", "b", "c"}, {"1"}});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(2, 0), "c");
    EXPECT_EQ(grid.Cells(0, 1), "1");
    EXPECT_EQ(grid.Cells(2, 1), "");
    EXPECT_EQ(grid.ColWidth(1), 90);
    EXPECT_EQ(grid.ColWidth(2), grid.ColWidth(0));
    // The fixed rows remain, and one column at least.
    grid.setTable({});
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.ColCount(), 1);
}

TEST(StringGridTest, UserEditStoresTheCellThenTellsTheHandler) {
    StringGrid grid("SG", 2, 3);
    std::string seen;
    grid.OnSetEditText = [&](int col, int row) { seen = grid.Cells(col, row); };
    // userEdit stores the text before it calls OnSetEditText, so the handler reads the new value.
    grid.userEdit(1, 2, "12");
    EXPECT_EQ(seen, "12");
}

TEST(StringGridTest, SelectedRowFollowsTheGridAndTellsEachChange) {
    StringGrid grid("SG", 2, 4);
    int changes = 0;
    grid.OnSelectRow = [&] { ++changes; };
    grid.setRow(2);
    grid.setRow(2);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(changes, 1);
    grid.setRow(7);  // outside the grid: none
    EXPECT_EQ(grid.Row(), -1);
    grid.setRow(3);
    grid.setRowCount(3);  // the selected row went away
    EXPECT_EQ(grid.Row(), -1);
    // The changes are row 2, none for the repeat, -1 for row 7, row 3, and -1 when row 3 went
    // away.
    EXPECT_EQ(changes, 4);
}

TEST(CheckListBoxTest, UserChecksAreStoredAndToldProgramChecksOnlyStored) {
    CheckListBox list("CL");
    list.setItems({"a", "b", "c"});
    std::vector<int> told;
    list.OnClickCheck = [&](int index) { told.push_back(index); };
    // Program checks are stored but not reported; only userCheck calls OnClickCheck. Indices
    // outside the items are ignored and read as unchecked.
    list.setChecked(0, true);
    list.userCheck(2, true);
    list.userCheck(5, true);  // no such item
    list.setChecked(-1, true);
    EXPECT_TRUE(list.Checked(0));
    EXPECT_FALSE(list.Checked(1));
    EXPECT_TRUE(list.Checked(2));
    EXPECT_FALSE(list.Checked(5));
    EXPECT_EQ(told, std::vector<int>{2});
    list.setItems({"x"});
    // New items start unchecked.
    EXPECT_FALSE(list.Checked(0));
}

TEST(PageControlTest, APageLeftOutIsNeverTheActiveOne) {
    PageControl pages("Pages", {"a", "b", "c"});
    pages.setActivePageIndex(2);
    pages.setPageVisible(2, false);  // the active one: the first page shown takes over
    EXPECT_FALSE(pages.PageVisible(2));
    EXPECT_EQ(pages.ActivePageIndex(), 0);
    // A hidden page cannot be made active, so the request is ignored.
    pages.setActivePageIndex(2);
    EXPECT_EQ(pages.ActivePageIndex(), 0);
    pages.setPageVisible(0, false);  // not the active one any more: nothing moves
    pages.setActivePageIndex(1);
    pages.setPageVisible(2, true);
    EXPECT_EQ(pages.ActivePageIndex(), 1);
    // An index past the pages reads as not visible.
    EXPECT_FALSE(pages.PageVisible(3));
    pages.setPageVisible(3, true);  // outside the pages: ignored
}

TEST(ListViewTest, ClearingDropsItemsAndSelection) {
    ListView list("LV", {{"Addr", 80}, {"Time", 60}});
    list.addItem({"3 5", {"-", "-"}});
    list.addItem({"5", {"12", "?"}});
    list.setItemIndex(1);
    EXPECT_EQ(list.item(1).SubItems[0], "12");
    // An index past the items selects nothing.
    list.setItemIndex(2);
    EXPECT_EQ(list.ItemIndex(), -1);
    list.setItemIndex(0);
    list.clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(ScriptedUiServicesTest, AnswersFromTheScriptAndCancelsTheRest) {
    ScriptedUiServices ui;
    ui.answerSave("a.voz");
    // Each queued answer serves one dialog; once the queue is empty, file and number dialogs
    // return nullopt.
    EXPECT_EQ(ui.saveFileDialog({"VOZ|*.Voz", "voz", ""}), "a.voz");
    EXPECT_EQ(ui.saveFileDialog({}), std::nullopt);
    EXPECT_EQ(ui.openFileDialog({}), std::nullopt);
    EXPECT_EQ(ui.askNumber("c", "p", 1), std::nullopt);
    ui.answerMessage(UiServices::Result::No);
    EXPECT_EQ(
        ui.messageBox("c", "t", UiServices::MessageKind::Confirmation, UiServices::Buttons::YesNo),
        UiServices::Result::No);
    // With no queued answer, a box with only an Ok button returns Ok.
    EXPECT_EQ(ui.messageBox("c", "u", UiServices::MessageKind::Error, UiServices::Buttons::Ok),
              UiServices::Result::Ok);
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1].text, "u");
    // Both message boxes are recorded, and so are the three file dialogs, but askNumber is not
    // among them.
    EXPECT_EQ(ui.fileDialogs().size(), 3u);
}

}  // namespace
}  // namespace voz
