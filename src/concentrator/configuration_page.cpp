/*
 * Drives the configuration page. Its buttons run read, write, load and save against the device
 * that the connection bar owns, and the editors show and change sections of that device's
 * configuration. The bar's OnConfigurationChange redraws every section, and OnActionsChange
 * enables or disables the controls. OnDetail moves the progress bar only while a transfer has set
 * a block count through countBlocks. A transfer resets that count to zero afterwards, so later
 * commands' events leave the progress bar alone.
 */
#include "concentrator/configuration_page.h"

namespace voz {

namespace {

std::uint64_t blocksOf(std::size_t bytes, std::uint16_t blockSize) {
    // The result rounds up: 130 bytes in 64-byte blocks gives 3. A zero block size gives 0, which
    // turns progress counting off.
    return blockSize == 0 ? 0 : (bytes + blockSize - 1) / blockSize;
}

}  // namespace

TConfigurationPage::TConfigurationPage(TConnectionBar& bar, UiServices& ui)
    : ReadButton("ReadConfigurationButton", "Читать"),
      WriteButton("WriteConfigurationButton", "Записать"),
      LoadButton("LoadConfigurationButton", "Загрузить…"),
      SaveButton("SaveConfigurationButton", "Сохранить…"),
      L_OutOfRange("L_OutOfRange", ""),
      Sections("Sections", {"Общие", "Адаптеры", "Расписание", "Перевод часов", "Текст", "Базы",
                            "Программа", "Рассылка"}),
      General("SG_General", TFieldGroup::General, bar),
      Password(bar),
      Adapters(bar),
      Schedule(bar),
      Text(bar),
      Bases(bar),
      Programm("SG_Programm", TFieldGroup::Programm, bar),
      L_ProgrammCode("L_ProgrammCode", ""),
      Sender(bar),
      bar_(bar),
      ui_(ui),
      configurationChange_(bar.OnConfigurationChange, [this] { Show(); }),
      actionsChange_(bar.OnActionsChange, [this] { openActions(); }),
      detail_(bar.OnDetail, [this](TDeviceDetailMode mode, const std::string&, int) {
          // Only successful steps count. Outside a read or write, blocksExpected_ is zero and
          // events are ignored. ShowProgress clamps the done count at the total.
          if (mode != TDeviceDetailMode::dmDoneOK || blocksExpected_ == 0) return;
          bar_.ShowProgress(++blocksDone_, blocksExpected_);
      }) {
    ReadButton.setHint("Прочитать конфигурацию из концентратора");
    WriteButton.setHint("Записать конфигурацию в концентратор и прочитать обратно для проверки");
    LoadButton.setHint("Загрузить конфигурацию из файла");
    SaveButton.setHint("Сохранить конфигурацию в файл");
    ReadButton.OnClick.subscribe([this] { read(); });
    WriteButton.OnClick.subscribe([this] { write(); });
    LoadButton.OnClick.subscribe([this] { load(); });
    SaveButton.OnClick.subscribe([this] { save(); });
    // An edit in any section re-checks the ranges of every section, because one label lists them
    // all.
    for (auto* edited : {&General.OnEdit, &Password.OnEdit, &Adapters.OnEdit, &Schedule.OnEdit,
                         &Text.OnEdit, &Bases.OnEdit, &Programm.OnEdit, &Sender.OnEdit})
        *edited = [this] { showOutOfRange(); };
    // The page is drawn and its controls enabled to match the bar before any event arrives.
    Show();
    openActions();
}

void TConfigurationPage::Show() {
    // Bases, program and sender belong to the radio-channel model's configuration only.
    const bool rc = bar_.Model() == zereda::Model::Zereda44102RC;
    // This only hides the tabs. Every editor is still asked to Show below.
    for (int section : {BasesSection, ProgrammSection, SenderSection})
        Sections.setPageVisible(section, rc);
    General.Show();
    Password.Show();
    Adapters.Show();
    Schedule.Show();
    Text.Show();
    Bases.Show();
    Programm.Show();
    Sender.Show();
    showProgrammCode();
    showOutOfRange();
}

void TConfigurationPage::showProgrammCode() {
    // A pointer dynamic_cast gives null for the 4410.2 configuration, which has no program, and
    // the label is then cleared.
    const auto* rc = dynamic_cast<const TZereda44102RCEprom*>(&bar_.Configuration());
    L_ProgrammCode.setCaption(rc == nullptr || rc->Programm.Code.empty()
                                  ? std::string()
                                  : "Код программы: " + rc->Programm.Code);
}

void TConfigurationPage::showOutOfRange() {
    std::vector<std::string> texts;
    General.AddOutOfRange(texts);
    Adapters.AddOutOfRange(texts);
    Text.Fields.AddOutOfRange(texts);
    Bases.AddOutOfRange(texts);
    Programm.AddOutOfRange(texts);
    Sender.AddOutOfRange(texts);
    std::string caption;
    std::string hint;
    // For example, texts A and B give the caption "Вне диапазона: A; B" and the hint "A\r\nB".
    // With no texts, both are set empty.
    for (const std::string& t : texts) {
        caption += (caption.empty() ? "Вне диапазона: " : "; ") + t;
        hint += (hint.empty() ? "" : "\r\n") + t;
    }
    L_OutOfRange.setCaption(caption);
    L_OutOfRange.setHint(hint);
}

void TConfigurationPage::openActions() {
    const bool open = bar_.ActionsOpen();
    for (Button* b : {&ReadButton, &WriteButton, &LoadButton, &SaveButton}) b->setEnabled(open);
    for (StringGrid* g : {&General.Grid, &Adapters.SG_Adapters, &Schedule.SG_Schedule,
                          &Schedule.SG_Switch, &Text.Fields.Grid, &Bases.SG_Bases, &Programm.Grid,
                          &Sender.Fields.Grid, &Sender.SG_Windows, &Sender.SG_Slots})
        g->setEnabled(open);
    // The list type is spelled out because these pointers have different types, and a braced list
    // of mixed types cannot be deduced.
    for (Control* c : std::initializer_list<Control*>{
             &Adapters.AddAdapterButton, &Adapters.CB_AdapterClass, &Adapters.CL_InBase,
             &Text.E_Text, &Password.E_ConfigPassword})
        c->setEnabled(open);
    // Removal is enabled only when the adapters grid's current row is above 0.
    Adapters.RemoveAdapterButton.setEnabled(open && Adapters.SG_Adapters.Row() > 0);
}

void TConfigurationPage::countBlocks(std::uint64_t blocks) {
    blocksDone_ = 0;
    blocksExpected_ = blocks;
}

void TConfigurationPage::read() {
    // For the RC, the byte count is the offset of the second checksum for the current number of
    // adapters, plus one. For the 4410.2 it is the whole image size.
    const bool ran = bar_.Run([this](TZereda& device) {
        // The radio-channel model reads the used part only: the header and the descriptors
        // the configuration has now are the best guess of it.
        const std::size_t bytes = device.model() == zereda::Model::Zereda44102RC
                                      ? TZereda44102RCEprom::Checksum2At(static_cast<int>(
                                            bar_.Configuration().Adapters.size())) +
                                            1
                                      : static_cast<std::size_t>(device.Eprom().GetImageSize());
        // The count is set before ReadConfiguration so that each dmDoneOK advances the progress
        // bar. It is reset right after, whether the read succeeded or failed.
        countBlocks(blocksOf(bytes, device.BlockSize));
        const bool ok = device.ReadConfiguration();
        countBlocks(0);
        if (!ok) return device.Result();
        return ResultOr(device, "Конфигурация прочитана, адаптеров: " +
                                    std::to_string(bar_.Configuration().Adapters.size()));
    });
    // A configuration whose second checksum is wrong is read all the same.
    if (ran) bar_.OnConfigurationChange();
}

void TConfigurationPage::write() {
    bar_.Run([this](TZereda& device) -> TResultCode {
        std::string image;
        if (!device.BuildConfiguration(image)) return device.Result();
        // Written, then read back as long.
        countBlocks(2 * blocksOf(image.size() / 2, device.BlockSize));
        // The expected count is twice the blocks in half the image length. For example, a
        // 2048-character image with a block size of 64 gives 2 × 16 = 32 steps.
        if (!device.WriteConfiguration()) {
            countBlocks(0);
            return device.Result();
        }
        // A failed read-back reports the device's code with a prefix, and this takes precedence
        // over a difference. Code 1 marks a read-back that differs from what was written.
        const auto difference = device.ConfigurationReadBackDifference();
        countBlocks(0);
        if (!device.Result().ok())
            return {device.Result().Code,
                    "Конфигурация записана, проверка не прочитала её: " + device.Result().Text};
        if (difference) return {1, std::string(VerifyFailedText)};
        return {0, std::string(VerifiedText)};
    });
}

void TConfigurationPage::load() {
    const auto name = ui_.openFileDialog({std::string(FileFilter), std::string(FileExtension), {}});
    // A cancelled dialog leaves everything unchanged.
    if (!name) return;
    TZereda& device = bar_.Device();
    // Loading does not go through Run, so it needs neither the port nor the line. The
    // configuration is redrawn even when loading fails, and ResultOr then shows the device's
    // error.
    device.LoadConfigurationFile(*name);
    bar_.ShowResult(ResultOr(device, "Конфигурация загружена из " + *name));
    bar_.OnConfigurationChange();
}

void TConfigurationPage::save() {
    const auto name = ui_.saveFileDialog({std::string(FileFilter), std::string(FileExtension), {}});
    if (!name) return;
    TZereda& device = bar_.Device();
    // Saving does not change the configuration, so nothing is redrawn.
    device.SaveConfigurationFile(*name);
    bar_.ShowResult(ResultOr(device, "Конфигурация сохранена в " + *name));
}

}  // namespace voz
