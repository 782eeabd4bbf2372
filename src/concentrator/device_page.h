#pragma once

#include <functional>
#include <string>

#include "base/button.h"
#include "base/label.h"
#include "base/list_view.h"
#include "base/string_grid.h"
#include "concentrator/connection_bar.h"

namespace voz {

// The concentrator window's device page: version, clock (read, set to this computer's time,
// the difference), the self-test's checks, the archive's record number and capacity, and what
// each base of the archive reports.
class TDevicePage {
  public:
    // The computer's time; tests give a fixed one.
    using NowFunction = std::function<TDateTime()>;

    TDevicePage(TConnectionBar& bar, NowFunction now);

    Button VersionButton;  // "Версия"
    Label L_Version;
    Button ReadClockButton;      // "Читать часы"
    Button SetClockButton;       // "Установить время компьютера"
    Label L_Clock;               // the concentrator's time when read
    Label L_ClockDifference;     // its lead over the computer's clock, in seconds
    Button StartSelfTestButton;  // "Запустить тест"
    Button ReadSelfTestButton;   // "Результаты теста"
    ListView LV_SelfTest;        // one row per check: name, result
    Button ArchiveStateButton;   // "Записи"
    Label L_RecordNumber;
    Label L_RecordCapacity;  // the largest record number the archive holds
    Button BasesButton;      // "Базы"
    StringGrid SG_BaseInfo;  // one row per base

    // The checks of a model's self-test flags by flag index; flags the model does not fill
    // have no name.
    static std::string_view CheckName(zereda::Model model, std::size_t flag);

  private:
    void openActions();
    void readVersion();
    void readClock();
    void setClock();
    void startSelfTest();
    void readSelfTest();
    void readArchiveState();
    void readBases();

    TConnectionBar& bar_;
    NowFunction now_;
    Subscription<> actionsChange_;
};

}  // namespace voz
