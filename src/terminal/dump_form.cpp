#include "terminal/dump_form.h"

#include <filesystem>
#include <system_error>

#include "config/fe_stream.h"
#include "terminal/form_values.h"

namespace voz {

namespace {
constexpr int UsedConfiguration = 0;
const std::string section(TDumpForm::Section);
const std::string InitialDirKey = "SaveDialog_InitialDir";
}  // namespace

TDumpForm::TDumpForm(UiServices& ui)
    : DumpView("DumpView"),
      CB_MemType(
          "CB_MemType", ComboBox::Style::DropDownList,
          {"Configuration (used part)", "Configuration (full dump)", "Node Table", "WorkParams",
           "Production Info", "Pure EEPROM", "Pure Memory", "Pure FRAM", "Pure DataFlash"}),
      AddrRxSpinEdit("AddrRxSpinEdit", {0, 0x7FFFFFFF, 0x10, 0x100, 0}, 0),
      SizeRxSpinEdit("SizeRxSpinEdit", {0, 0x7FFFFFFF, 0x10, 0x100, 0}, 0x80),
      AllCheckBox("AllCheckBox", "полностью"),
      ReadButton("ReadButton", "Read"),
      SaveButton("SaveButton", "Save to file"),
      EraseButton("EraseButton", "Erase"),
      StatusLine("StatusLine"),
      ui_(ui) {
    CB_MemType.setItemIndex(UsedConfiguration);
    CB_MemType.OnChange = [this] { UpdateControls(); };
    AllCheckBox.OnClick = [this] { enableAddressAndSize(); };
    ReadButton.OnClick = [this] { readClick(); };
    EraseButton.OnClick = [this] { DumpView.Clear(); };
    SaveButton.OnClick = [this] { saveClick(); };
    UpdateControls();
}

void TDumpForm::UpdateControls() {
    if (CB_MemType.ItemIndex() == UsedConfiguration) AllCheckBox.setChecked(true);
    enableAddressAndSize();
}

void TDumpForm::enableAddressAndSize() {
    const bool open = !AllCheckBox.Checked();
    AddrRxSpinEdit.setEnabled(open);
    SizeRxSpinEdit.setEnabled(open);
}

void TDumpForm::readClick() {
    DumpView.Clear();
}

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
