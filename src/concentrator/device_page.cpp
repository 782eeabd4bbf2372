/*
 * Each button of the device page runs one request through the bar's Run. The lambda it passes
 * fills the page's labels, list or grid from the device and returns either the device's failure
 * or, through ResultOr, a text for the status line. The constructor subscribes to the bar's
 * OnActionsChange, so openActions enables or disables all the request buttons together whenever
 * ActionsOpen may have changed. Self-test flag names come from the CheckSources table by model and
 * flag index. readBases walks every base in use, making each one current in turn.
 */
#include "concentrator/device_page.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace voz {

namespace {

using zereda::Model;

// Where each flag comes from in the answer; the device manual names the checks by their bits.
struct CheckSource {
    Model model;
    // Index into the TSelfTestFlags the device fills; for the 4410.2RC it is not the bit position,
    // e.g. flag 9 is byte 1, bit 2.
    std::size_t flag;
    std::string_view name;
};

// CheckName takes the first match, so each (model, flag) pair is listed once. Flags not listed
// here get no row in the self-test list: 5 and up for the 4410.2, and 2 and 4 to 8 for the
// 4410.2RC.
constexpr std::array CheckSources{
    CheckSource{Model::Zereda44102, 0, "Байт 1, бит 0"},
    CheckSource{Model::Zereda44102, 1, "Байт 1, бит 1"},
    CheckSource{Model::Zereda44102, 2, "Байт 1, бит 2"},
    CheckSource{Model::Zereda44102, 3, "Байт 1, бит 3"},
    CheckSource{Model::Zereda44102, 4, "Байт 1, бит 7"},
    CheckSource{Model::Zereda44102RC, 0, "Байт 1, бит 0"},
    CheckSource{Model::Zereda44102RC, 1, "Байт 1, бит 1"},
    CheckSource{Model::Zereda44102RC, 9, "Байт 1, бит 2"},
    CheckSource{Model::Zereda44102RC, 3, "Байт 1, бит 3"},
    CheckSource{Model::Zereda44102RC, 10, "Байт 1, бит 4"},
    CheckSource{Model::Zereda44102RC, 11, "Байт 1, бит 5"},
    CheckSource{Model::Zereda44102RC, 12, "Байт 1, бит 6"},
    CheckSource{Model::Zereda44102RC, 13, "Байт 1, бит 7"},
    CheckSource{Model::Zereda44102RC, 14, "Байт 2, бит 0"},
    CheckSource{Model::Zereda44102RC, 15, "Байт 2, бит 1"},
    CheckSource{Model::Zereda44102RC, 16, "Байт 2, бит 2"},
    CheckSource{Model::Zereda44102RC, 17, "Байт 2, бит 3"},
    CheckSource{Model::Zereda44102RC, 18, "Байт 2, бит 4"},
    CheckSource{Model::Zereda44102RC, 19, "Байт 2, бит 5"},
    CheckSource{Model::Zereda44102RC, 20, "Байт 2, бит 6"},
    CheckSource{Model::Zereda44102RC, 21, "Байт 2, бит 7"},
};

// The first column is the base number; the other six must stay in the order of the cells array in
// readBases.
constexpr std::array<std::string_view, 7> BaseInfoColumns{
    "База", "Длина записи", "Память", "Начало", "Записей", "Текущая", "Байт"};

// The difference as the engineer reads it: the sign says which clock is ahead.
std::string secondsText(double seconds) {
    // %+ always prints the sign, so a concentrator ahead shows "+5" and one behind shows "-5"; the
    // value arrives already rounded, so %.0f prints no fraction.
    char text[48];
    std::snprintf(text, sizeof text, "Разница: %+.0f с", seconds);
    return text;
}

}  // namespace

TDevicePage::TDevicePage(TConnectionBar& bar, NowFunction now)
    : VersionButton("VersionButton", "Версия"),
      L_Version("L_Version", ""),
      ReadClockButton("ReadClockButton", "Читать часы"),
      SetClockButton("SetClockButton", "Установить время компьютера"),
      L_Clock("L_Clock", ""),
      L_ClockDifference("L_ClockDifference", ""),
      StartSelfTestButton("StartSelfTestButton", "Запустить тест"),
      ReadSelfTestButton("ReadSelfTestButton", "Результаты теста"),
      LV_SelfTest("LV_SelfTest", {{"Проверка", 160}, {"Флаг", 60}}),
      ArchiveStateButton("ArchiveStateButton", "Записи"),
      L_RecordNumber("L_RecordNumber", ""),
      L_RecordCapacity("L_RecordCapacity", ""),
      BasesButton("BasesButton", "Базы"),
      SG_BaseInfo("SG_BaseInfo", static_cast<int>(BaseInfoColumns.size()), 1, 0, 1),
      bar_(bar),
      now_(std::move(now)),
      actionsChange_(bar.OnActionsChange, [this] { openActions(); }) {
    // Row 0 of the grid holds the column titles; readBases keeps it and adds base rows below it.
    for (std::size_t c = 0; c < BaseInfoColumns.size(); ++c)
        SG_BaseInfo.setCell(static_cast<int>(c), 0, std::string(BaseInfoColumns[c]));
    LV_SelfTest.setRowSelect(true);
    VersionButton.OnClick.subscribe([this] { readVersion(); });
    ReadClockButton.OnClick.subscribe([this] { readClock(); });
    SetClockButton.OnClick.subscribe([this] { setClock(); });
    StartSelfTestButton.OnClick.subscribe([this] { startSelfTest(); });
    ReadSelfTestButton.OnClick.subscribe([this] { readSelfTest(); });
    ArchiveStateButton.OnClick.subscribe([this] { readArchiveState(); });
    BasesButton.OnClick.subscribe([this] { readBases(); });
    // Sets the buttons' initial state, since no OnActionsChange has fired yet.
    openActions();
}

// Linear search; the empty view it returns for an unknown pair is what readSelfTest uses to skip a
// flag.
std::string_view TDevicePage::CheckName(Model model, std::size_t flag) {
    for (const CheckSource& s : CheckSources)
        if (s.model == model && s.flag == flag) return s.name;
    return {};
}

void TDevicePage::openActions() {
    const bool open = bar_.ActionsOpen();
    // All the buttons share one state, so no request starts while the bar runs an operation or
    // another party holds the line.
    for (Button* b : {&VersionButton, &ReadClockButton, &SetClockButton, &StartSelfTestButton,
                      &ReadSelfTestButton, &ArchiveStateButton, &BasesButton})
        b->setEnabled(open);
}

void TDevicePage::readVersion() {
    bar_.Run([this](TZereda& device) {
        TVersion version;
        // On failure the device's own result is returned, so the status line shows its code; the
        // label keeps its previous text.
        if (!device.ReadVersion(version)) return device.Result();
        L_Version.setCaption(version.Text);
        return ResultOr(device, "Версия: " + version.Text);
    });
}

void TDevicePage::readClock() {
    bar_.Run([this](TZereda& device) {
        // ReadClock returns a value either way; only Result() tells whether it is real, so it is
        // checked before the value is used.
        const TDateTime clock = device.ReadClock();
        if (!device.Result().ok()) return device.Result();
        // Concentrator time minus computer time, scaled by MsPerDay and divided by 1000, then
        // rounded: positive when the concentrator is ahead.
        const double lead = std::round((clock - now_()) * MsPerDay / 1000.0);
        L_Clock.setCaption(FormatDateTime(clock));
        L_ClockDifference.setCaption(secondsText(lead));
        return ResultOr(device, "Часы: " + FormatDateTime(clock));
    });
}

void TDevicePage::setClock() {
    bar_.Run([this](TZereda& device) {
        // The time is taken once, so the time sent and the time reported in the status line are
        // the same.
        const TDateTime time = now_();
        if (!device.SetClock(time)) return device.Result();
        return ResultOr(device, "Часы установлены: " + FormatDateTime(time));
    });
}

void TDevicePage::startSelfTest() {
    bar_.Run([](TZereda& device) {
        // The start's outcome is not checked here; ResultOr passes on the device's failure if it
        // set one.
        device.StartSelfTest();
        return ResultOr(device, "Тест запущен");
    });
}

void TDevicePage::readSelfTest() {
    bar_.Run([this](TZereda& device) {
        TSelfTestFlags flags{};
        if (!device.ReadSelfTest(flags)) return device.Result();
        // Cleared only after a successful read, so a failed read leaves the previous rows in
        // place.
        LV_SelfTest.clear();
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const std::string_view name = CheckName(device.model(), i);
            if (name.empty()) continue;
            LV_SelfTest.addItem({std::string(name), {flags[i] ? "да" : "нет"}});
        }
        return ResultOr(device, "Результаты теста прочитаны");
    });
}

void TDevicePage::readArchiveState() {
    bar_.Run([this](TZereda& device) {
        // Each read is checked before the next request is sent, and the labels change only after
        // both succeed.
        const std::int32_t number = device.CurrentRecordNumber();
        if (!device.Result().ok()) return device.Result();
        const std::int32_t capacity = device.RecordCapacity();
        if (!device.Result().ok()) return device.Result();
        L_RecordNumber.setCaption(std::to_string(number));
        L_RecordCapacity.setCaption(std::to_string(capacity));
        return ResultOr(device,
                        "Запись " + std::to_string(number) + " из " + std::to_string(capacity));
    });
}

void TDevicePage::readBases() {
    bar_.Run([this](TZereda& device) {
        // Drops the previous base rows and keeps the header row.
        SG_BaseInfo.setRowCount(1);
        // The 4410.2 keeps one archive; the 4410.2RC the bases its configuration uses, whose
        // places and sizes only the configuration tells.
        std::vector<int> bases{0};
        // The 4410.2RC is told apart by the device's dynamic type; for any other device rc stays
        // null and only base 0 is asked.
        auto* rc = dynamic_cast<TZereda44102RC*>(&device);
        if (rc != nullptr) {
            // May read the configuration inside this same operation; when it fails, the reason is
            // already in the device's result.
            if (!bar_.EnsureConfiguration(device)) return device.Result();
            bases.clear();
            for (int i = 0; i < TZeredaBase::Count; ++i)
                if (rc->Eprom().Bases[static_cast<std::size_t>(i)].InUse()) bases.push_back(i);
            // A nonzero code marks this as a failure with the page's own text; there is no base to
            // ask.
            if (bases.empty()) return TResultCode{1, "В конфигурации нет используемых баз"};
        }
        // The device answers for the configuration's current base; each base is made current
        // while it is asked, and the user's choice comes back afterwards.
        struct CurrentBaseKept {
            TZereda44102RC* rc;
            // Captured when kept is built, before the loop changes CurrentBase. The destructor
            // restores it on every way out of the lambda: the early failure returns, an exception,
            // or the normal end.
            int base = rc != nullptr ? rc->Eprom().CurrentBase : 0;
            ~CurrentBaseKept() {
                if (rc != nullptr) rc->Eprom().CurrentBase = base;
            }
        } kept{rc};
        for (std::size_t n = 0; n < bases.size(); ++n) {
            const int base = bases[n];
            // The device answers for the configuration's current base, so the base is made current
            // before its info is requested.
            if (rc != nullptr) rc->Eprom().CurrentBase = base;
            TArchiveInfo info;
            // On failure, the rows already added stay in the grid, and kept still restores the
            // user's base.
            if (!device.ArchiveInfo(base, info)) return device.Result();
            const int row = SG_BaseInfo.RowCount();
            SG_BaseInfo.setRowCount(row + 1);
            // The order must match columns 1 to 6 of BaseInfoColumns.
            const std::array<std::uint32_t, 6> cells{info.RecordLength,  info.Memory,
                                                     info.StartAddress,  info.MaxRecords,
                                                     info.CurrentRecord, info.ArchiveBytes};
            SG_BaseInfo.setCell(0, row, std::to_string(base));
            for (std::size_t c = 0; c < cells.size(); ++c)
                SG_BaseInfo.setCell(static_cast<int>(c) + 1, row, std::to_string(cells[c]));
            // Reports the bases done so far, e.g. three bases give 1/3, 2/3, 3/3.
            bar_.ShowProgress(n + 1, bases.size());
        }
        return ResultOr(device, "Прочитано баз: " + std::to_string(bases.size()));
    });
}

}  // namespace voz
