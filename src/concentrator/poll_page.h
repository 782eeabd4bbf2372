#pragma once

#include "base/button.h"
#include "base/check_box.h"
#include "base/combo_box.h"
#include "base/label.h"
#include "base/list_view.h"
#include "base/spin_edit.h"
#include "base/timer.h"
#include "concentrator/connection_bar.h"

namespace voz {

// The concentrator window's poll page: the current values of one adapter of the
// configuration, decoded, with names and units, read on demand or every N seconds.
class TPollPage {
  public:
    TPollPage(TConnectionBar& bar, EventLoop& loop);

    ComboBox CB_Adapter;     // the configuration's adapters: "index: caption"
    Button PollButton;       // "Опросить"
    CheckBox CB_AutoPoll;    // "каждые"
    SpinEdit SE_PollPeriod;  // seconds
    Label L_PollTime;        // when the values shown were read
    ListView LV_Values;      // name, value, unit

  private:
    void listAdapters();
    void openActions();
    void poll();
    void autoPollClick();

    TConnectionBar& bar_;
    Timer pollTimer_;
    Subscription<> configurationChange_;
    Subscription<> actionsChange_;
};

}  // namespace voz
