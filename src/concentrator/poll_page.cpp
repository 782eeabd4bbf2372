/*
 * The poll page reads one adapter's current values through the bar's Run, either when the button
 * is pressed or on the timer. The adapter list is rebuilt whenever the bar reports a configuration
 * change, and PollButton follows ActionsOpen. Each value's unit is looked up by name in the
 * configuration's adapter at the polled index.
 */
#include "concentrator/poll_page.h"

#include "concentrator/parameter_unit.h"

namespace voz {

TPollPage::TPollPage(TConnectionBar& bar, EventLoop& loop)
    : CB_Adapter("CB_Adapter", ComboBox::Style::DropDownList, {}),
      PollButton("PollButton", "Опросить"),
      CB_AutoPoll("CB_AutoPoll", "каждые"),
      SE_PollPeriod("SE_PollPeriod", {1, 3600, 1, 10, 0}, 10),
      L_PollTime("L_PollTime", ""),
      LV_Values("LV_Values", {{"Параметр", 220}, {"Значение", 120}, {"Ед.", 60}}),
      bar_(bar),
      pollTimer_(loop, 10000, false),
      configurationChange_(bar.OnConfigurationChange, [this] { listAdapters(); }),
      actionsChange_(bar.OnActionsChange, [this] { openActions(); }) {
    LV_Values.setRowSelect(true);
    PollButton.OnClick.subscribe([this] { poll(); });
    CB_AutoPoll.OnClick = [this] { autoPollClick(); };
    SE_PollPeriod.OnChange = [this] { autoPollClick(); };
    // A tick while something else talks waits for the next one.
    pollTimer_.OnTimer.subscribe([this] {
        // When another operation holds the bar or the line, this tick is skipped rather than
        // queued.
        if (bar_.ActionsOpen()) poll();
    });
    listAdapters();
    openActions();
}

void TPollPage::listAdapters() {
    // The previous choice is kept when the rebuilt list still has that index; otherwise the first
    // adapter is chosen.
    const int chosen = CB_Adapter.ItemIndex();
    std::vector<std::string> items;
    const auto& adapters = bar_.Configuration().Adapters;
    for (std::size_t i = 0; i < adapters.size(); ++i)
        items.push_back(std::to_string(i) + ": " + adapters[i]->Attributes.Caption);
    CB_Adapter.setItems(std::move(items));
    CB_Adapter.setItemIndex(
        chosen >= 0 && chosen < static_cast<int>(CB_Adapter.Items().size()) ? chosen : 0);
}

void TPollPage::openActions() {
    PollButton.setEnabled(bar_.ActionsOpen());
}

void TPollPage::autoPollClick() {
    // The spin edit gives seconds and the timer takes milliseconds, e.g. 10 becomes 10000.
    pollTimer_.setInterval(static_cast<std::uint32_t>(SE_PollPeriod.IntValue()) * 1000u);
    pollTimer_.setEnabled(CB_AutoPoll.Checked());
}

void TPollPage::poll() {
    const int index = CB_Adapter.ItemIndex();
    // With no adapter chosen, nothing is sent and the status line asks for the configuration.
    if (index < 0) {
        bar_.StatusLine.setSimpleText("Нет адаптеров: прочитайте конфигурацию");
        return;
    }
    bar_.Run([this, index](TZereda& device) {
        const auto block = device.ReadAdapter(index);
        if (!device.Result().ok() || !block) return device.Result();
        // May be null; the values are then listed without units.
        const auto* adapter = bar_.Configuration().GetAdapter(static_cast<std::size_t>(index));
        LV_Values.clear();
        for (const TDataValue& v : block->Values) {
            const std::string unit = adapter != nullptr ? ValueUnit(*adapter, v.Text) : "";
            // A blank value shows an empty cell rather than its text form.
            LV_Values.addItem({v.Text, {v.Value.isBlank() ? "" : v.Value.toString(), unit}});
        }
        // The computer's time when the values arrived, not the concentrator's.
        L_PollTime.setCaption(FormatDateTime(NowDateTime()));
        // Code 0 marks success; the status line names the index and the block's name.
        return TResultCode{0, "Опрошен адаптер " + std::to_string(index) + ": " + block->Name};
    });
}

}  // namespace voz
