/*
 * Drives the memory window: it builds the controls, keeps address and size editable only while
 * "полностью" is unticked, and reads from the port when asked. readClick turns the controls into a
 * plan through PlanDump, opens the port if needed and calls read. read attaches the port to the
 * concentrator for one read, moves the progress bar from the device's per-block reports and shows
 * the bytes. Saving writes the shown dump to a file and remembers its folder; LoadSettings and
 * SaveSettings keep the control values and that folder in one settings section.
 */
#include "terminal/dump_form.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "config/fe_stream.h"
#include "terminal/form_values.h"

namespace voz {

namespace {
// Index of the used-configuration entry in DumpAreas.
constexpr int UsedConfiguration = 0;
const std::string section(TDumpForm::Section);
const std::string InitialDirKey = "SaveDialog_InitialDir";
}  // namespace

namespace {
std::vector<std::string> areaCaptions() {
    std::vector<std::string> captions;
    for (const DumpArea& area : DumpAreas()) captions.emplace_back(area.Caption);
    return captions;
}

std::string hexNumber(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}
}  // namespace

// The combo box starts on the used configuration, so UpdateControls at the end ticks "полностью"
// and disables address and size. showReading(false) leaves Read enabled and Stop disabled.
TDumpForm::TDumpForm(EventLoop& loop, UiServices& ui)
    : DumpView("DumpView"),
      CB_MemType("CB_MemType", ComboBox::Style::DropDownList, areaCaptions()),
      AddrRxSpinEdit("AddrRxSpinEdit", {0, 0x7FFFFFFF, 0x10, 0x100, 0}, 0),
      SizeRxSpinEdit("SizeRxSpinEdit", {0, 0x7FFFFFFF, 0x10, 0x100, 0}, 0x80),
      AllCheckBox("AllCheckBox", "полностью"),
      ReadButton("ReadButton", "Read"),
      SaveButton("SaveButton", "Save to file"),
      EraseButton("EraseButton", "Erase"),
      StopButton("StopButton", "Стоп"),
      ReadProgress("ReadProgress"),
      StatusLine("StatusLine"),
      ui_(ui),
      device_(loop) {
    device_.DeviceId = 255;
    CB_MemType.setItemIndex(UsedConfiguration);
    CB_MemType.OnChange = [this] { UpdateControls(); };
    AllCheckBox.OnClick = [this] { enableAddressAndSize(); };
    ReadButton.OnClick.subscribe([this] { readClick(); });
    EraseButton.OnClick.subscribe([this] { DumpView.Clear(); });
    SaveButton.OnClick.subscribe([this] { saveClick(); });
    StopButton.OnClick.subscribe([this] { device_.Cancel(); });
    showReading(false);
    UpdateControls();
}

// Choosing the used configuration forces the tick; choosing another item leaves the box as it was.
void TDumpForm::UpdateControls() {
    if (CB_MemType.ItemIndex() == UsedConfiguration) AllCheckBox.setChecked(true);
    enableAddressAndSize();
}

void TDumpForm::enableAddressAndSize() {
    const bool open = !AllCheckBox.Checked();
    AddrRxSpinEdit.setEnabled(open);
    SizeRxSpinEdit.setEnabled(open);
}

// The dump is cleared before any check, so the view empties even without a port or while a read is
// running. A refusal goes to the status line. A closed port is opened here, and if that fails its
// failure text is shown instead of reading.
void TDumpForm::readClick() {
    DumpView.Clear();
    if (port_ == nullptr || device_.Busy()) return;
    const DumpPlan plan = PlanDump(CB_MemType.ItemIndex(), AllCheckBox.Checked(),
                                   static_cast<std::uint32_t>(AddrRxSpinEdit.Value()),
                                   static_cast<std::uint32_t>(SizeRxSpinEdit.Value()));
    if (!plan.Request) {
        StatusLine.setSimpleText(plan.Refusal);
        return;
    }
    // A closed port would only let every block time out.
    if (!port_->Active()) port_->setActive(true);
    if (!port_->Active()) {
        StatusLine.setSimpleText(port_->OpenFailureText());
        return;
    }
    read(*plan.Request);
}

void TDumpForm::read(const DumpRequest& request) {
    // Every block ends with one "done" report; the share read follows from their count.
    std::uint32_t blocks = 0;
    // The handler captures blocks and request by reference, so it is cleared below before they go
    // out of scope. Each dmDoneOK report adds one block: with a block size of 0x40 and a count of
    // 0x80 the bar shows 50, then 100. The minimum keeps a short last block from pushing the bar
    // past 100.
    device_.OnDetailedInfo = [&](TCustomDevice&, TDeviceDetailMode mode, const std::string&, int) {
        if (mode != TDeviceDetailMode::dmDoneOK) return;
        const std::uint64_t done = std::uint64_t{++blocks} * device_.BlockSize;
        ReadProgress.setPosition(
            static_cast<int>(std::min<std::uint64_t>(done, request.Count) * 100 / request.Count));
    };
    showReading(true);
    StatusLine.setSimpleText("Чтение " + std::string(zereda::MemoryName(request.Memory)) + " " +
                             hexNumber(request.Address) + ", " + hexNumber(request.Count) +
                             " байт");
    device_.setPort(port_);
    std::string hex;
    if (request.UsedConfiguration) {
        // The device knows how much of its memory the configuration uses; what it read is
        // shown even when it does not parse.
        device_.KeepImageCopy = true;
        device_.ImageCopy.clear();
        device_.ReadConfiguration();
        hex = device_.ImageCopy;
    } else {
        device_.ReadBlocks(request.Address, request.Count, hex,
                           static_cast<std::uint8_t>(request.Memory));
    }
    // The port is detached and the handler removed before the dump is shown, so nothing from this
    // read reaches a later one.
    device_.setPort(nullptr);
    device_.OnDetailedInfo = nullptr;
    showReading(false);

    // Hex that does not decode shows an empty dump. The status line reports the byte count in both
    // cases, with the device's error text first when the result is not ok.
    const Bytes data = fromHex(hex).value_or(Bytes{});
    DumpView.Assign(data);
    const TResultCode result = device_.Result();
    StatusLine.setSimpleText(
        result.ok() ? "Прочитано " + hexNumber(static_cast<std::uint32_t>(data.size())) + " байт"
                    : result.Text + "; прочитано " +
                          hexNumber(static_cast<std::uint32_t>(data.size())) + " байт");
}

// The position is reset both when a read starts and when it ends, so the bar never shows an
// earlier read's value.
void TDumpForm::showReading(bool reading) {
    ReadButton.setEnabled(!reading);
    StopButton.setEnabled(reading);
    ReadProgress.setVisible(reading);
    ReadProgress.setPosition(0);
}

// A remembered folder that no longer exists is forgotten. Joining an empty name adds a trailing
// separator, so the dialog is given the folder itself, for example "/data/maps/". The folder is
// remembered only after the file is written; a write error stays in the status line.
void TDumpForm::saveClick() {
    std::error_code ec;
    if (!initialDir_.empty() && !std::filesystem::is_directory(initialDir_, ec))
        initialDir_.clear();
    const std::string proposed =
        initialDir_.empty() ? std::string() : (std::filesystem::path(initialDir_) / "").string();
    const auto path =
        ui_.saveFileDialog({std::string(SaveFilter), std::string(SaveExtension), proposed});
    if (!path) return;
    std::string error;
    if (!WriteFileAtomically(*path, DumpView.Data(), error)) {
        StatusLine.setSimpleText(error);
        return;
    }
    initialDir_ = std::filesystem::path(*path).parent_path().string();
    StatusLine.setSimpleText({});
}

// Values are loaded before UpdateControls runs, so a stored unticked box with the used
// configuration chosen ends up ticked again. If the folder key is absent, the current folder is
// kept.
std::optional<FormPlacement> TDumpForm::LoadSettings(SettingsStore& store) {
    FormValues values(store, section);
    values.Load(AddrRxSpinEdit);
    values.Load(SizeRxSpinEdit);
    values.Load(AllCheckBox);
    values.Load(CB_MemType);
    initialDir_ = store.readString(section, InitialDirKey, initialDir_);
    UpdateControls();
    return FormPlacement::Load(store, section);
}

// Writes the placement, then the same four controls and the folder that LoadSettings reads back.
void TDumpForm::SaveSettings(SettingsStore& store, const FormPlacement& placement) const {
    placement.Save(store, section);
    FormValues values(store, section);
    values.Save(AddrRxSpinEdit);
    values.Save(SizeRxSpinEdit);
    values.Save(AllCheckBox);
    values.Save(CB_MemType);
    store.writeString(section, InitialDirKey, initialDir_);
}

}  // namespace voz
