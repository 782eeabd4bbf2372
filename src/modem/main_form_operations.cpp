/*
 * Connects the form to a ModemEngine that carries out detect, read, write, reset, path and search
 * operations. Button handlers pass field values to Engine methods. The engine reports back through
 * its progress, finished, foundPathsChanged and runningChanged signals, which update the status
 * bar, fields and neighbour list. While it runs, the engine holds the line in Port1Use, and
 * followLineUse disables the line controls whenever another holder has it. Port traffic reaches
 * the form through lamps_ only to flash the UART lamps.
 */
#include <random>
#include <string>

#include "base/number_text.h"
#include "base/trim.h"
#include "modem/address_list.h"
#include "modem/main_form.h"

namespace voz {

TForm1::TForm1(EventLoop& loop, UiServices& ui) : TForm1(loop, ui, makeSystemSerialBackend()) {}

void TForm1::wireEngine() {
    // The lamps see every frame on the port, whoever sends it.
    lamps_.OnReceiveData = [&loop = loop_, alive = std::weak_ptr<TForm1*>(self_)](const Bytes& c) {
        loop.post([alive, c] {
            // A weak reference is kept, so a chunk that arrives after the form is gone is dropped.
            if (const auto form = alive.lock()) (*form)->Port1ReceiveData(c);
        });
    };
    lamps_.OnSendData = [this](const Bytes& chunk) { Port1SendData(chunk); };
    lamps_.setPort(&Port1);
    Timer2.OnTimer.subscribe([this] { UartLeds1.UpdateStatus(Port1.Status(), Port1.Active()); });

    Engine.progress.subscribe(
        [this](const ModemProgress& shown) { StatusBar1.setSimpleText(shown.text); });
    Engine.finished.subscribe([this](const ModemResult& result) { engineFinished(result); });
    Engine.foundPathsChanged.subscribe([this] { showFoundPaths(); });
    // While the engine runs it holds the line in Port1Use; followLineUse, called on each change of
    // Port1Use, disables the line controls for any other holder.
    Engine.runningChanged.subscribe([this] {
        if (Engine.Running())
            Port1Use.Claim(&Engine);
        else
            Port1Use.Release(&Engine);
    });
    Port1Use.OnChange.subscribe([this] { followLineUse(); });

    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); };
    };
    ToolButton1.OnClick.subscribe(guarded(&TForm1::ToolButton1Click));
    ToolButton2.OnClick.subscribe(guarded(&TForm1::ToolButton2Click));
    ToolButton4.OnClick.subscribe(guarded(&TForm1::ToolButton4Click));
    ToolButton5.OnClick.subscribe(guarded(&TForm1::BitBtn1Click));
    CheckBox1.OnClick = [this] { CheckBox1Click(); };
    Button2.OnClick.subscribe(guarded(&TForm1::Button2Click));
    Button7.OnClick.subscribe(guarded(&TForm1::Button7Click));
    Button3.OnClick.subscribe(guarded(&TForm1::Button3Click));
    Button5.OnClick.subscribe(guarded(&TForm1::Button5Click));
    Button6.OnClick.subscribe(guarded(&TForm1::Button6Click));
    Button8.OnClick.subscribe(guarded(&TForm1::Button8Click));
    Button9.OnClick.subscribe(guarded(&TForm1::Button9Click));
    Button4.OnClick.subscribe(guarded(&TForm1::Button4Click));
}

std::vector<Control*> TForm1::lineControls() {
    // Button6, Button8, Button9 and Button4 are not listed, so they stay enabled while another
    // holder has the line.
    return {&ToolButton1, &ToolButton2, &ToolButton3, &ToolButton4, &ToolButton5,
            &CheckBox1,   &Button2,     &Button7,     &Button3,     &Button5};
}

void TForm1::followLineUse() {
    // Enabled when the line is free or held by Engine itself.
    const bool open = !Port1Use.HeldByOther(&Engine);
    for (Control* control : lineControls()) control->setEnabled(open);
}

void TForm1::engineFinished(const ModemResult& result) {
    if (result.ok()) {
        if (!result.image.empty()) ApplyImage(result.image);
        if (!result.version.empty()) ST_Version.setCaption("Версия: " + result.version);
        // A remote result checks CheckBox1; it is never unchecked here.
        if (Engine.remote() && !CheckBox1.Checked()) CheckBox1.setChecked(true);
    }
    // The hidden-routes note goes with an image, so it is added only when the result carried one,
    // as "<text>; <note>".
    const std::string note = result.image.empty() ? std::string() : hiddenRoutesNote();
    StatusBar1.setSimpleText(note.empty() ? result.text : result.text + "; " + note);
}

void TForm1::showFoundPaths() {
    LV_Neighbours.clear();
    // Rebuilt in full on each change of the engine's list.
    for (const FoundPath& found : Engine.foundPaths())
        LV_Neighbours.addItem({found.path, {found.time, found.quality}});
}

// ---- Lamps

void TForm1::Port1ReceiveData(const Bytes&) {
    UartLeds1.FlashRX();
}

void TForm1::Port1SendData(const Bytes&) {
    UartLeds1.FlashTX();
}

// ---- Starters

void TForm1::ToolButton1Click() {
    Engine.write(BuildImage());  // a field that cannot be stored stops the write here
}

void TForm1::ToolButton2Click() {
    // Only the page count is passed; the engine works out the read size from it.
    Engine.read(SE_EEPROM.IntValue());
}

void TForm1::ToolButton4Click() {
    Engine.detect();
}

void TForm1::BitBtn1Click() {
    Engine.reset();
}

void TForm1::CheckBox1Click() {
    Engine.setRemote(CheckBox1.Checked());
}

void TForm1::Button2Click() {
    // A path that cannot be read fails here, before anything is sent.
    Engine.setPath(
        ParseAddressList(E_RadioNetID.Text() + " " + trimBlanks(E_CustomPath.Text()) + " "));
}

void TForm1::Button7Click() {
    // Parsed before the box is unchecked, so a path that cannot be read leaves CheckBox1 as it
    // was.
    const Bytes path =
        ParseAddressList(E_RadioNetID.Text() + " " + trimBlanks(E_customPath1.Text()) + " ");
    CheckBox1.setChecked(false);
    Engine.setPath(path);
}

void TForm1::OpenChannal1Click() {
    // The route menu has no button to close.
    if (Port1Use.HeldByOther(&Engine)) return;
    CheckBox1.setChecked(false);
    // PopupRow is the last popup's grid row minus one, and only its low byte is passed.
    Engine.openChannel(static_cast<std::uint8_t>(PopupRow & 0xFF));
}

void TForm1::Button3Click() {
    // Only the low byte of the own address is used.
    const auto own = static_cast<std::uint8_t>(StrToInt(E_RadioNetID.Text()) & 0xFF);
    Engine.search(static_cast<std::uint8_t>(SE_SearchFrom.IntValue()),
                  static_cast<std::uint8_t>(SE_SearchTO.IntValue()), own);
}

void TForm1::Button5Click() {
    Engine.continueSearch();
}

void TForm1::Button6Click() {
    Engine.stop();
}

// ---- Lists

void TForm1::SGContextPopup(int row) {
    // Grid row 1, the first data row, is stored as 0.
    PopupRow = row - 1;
}

void TForm1::Button8Click() {
    std::vector<FoundPath> paths;
    for (int row = 1; row <= SE_PathCount.IntValue(); ++row)
        paths.push_back({SG.Cells(1, row), "-", "-"});
    Engine.setFoundPaths(std::move(paths));
}

void TForm1::Button9Click() {
    LV_selected.clear();
    const int wanted = SE_selectedNet.IntValue();
    for (const ListView::Item& item : LV_Neighbours.Items()) {
        const Bytes path = ParseAddressList(item.Caption + " ");
        // Example: with SE_selectedNet at 7, a caption "5 12 7" is kept and "5 7 12" is not.
        if (!path.empty() && byteAt(path, path.size() - 1) == wanted) LV_selected.addItem(item);
    }
}

void TForm1::Button4Click() {
    const int from = SE_SearchFrom.IntValue();
    const int to = SE_SearchTO.IntValue();
    std::mt19937 random{std::random_device{}()};
    // Each address gets a random quality from 0 to 99.
    std::uniform_int_distribution<int> quality(0, 99);
    std::vector<FoundPath> paths;
    for (int a = from; a <= to; ++a) {
        // In whole numbers: a / to * 100 in floating point gives 56 for 57 of 100.
        const int share = a * 100 / to;
        paths.push_back(
            {std::to_string(a), std::to_string(quality(random)), std::to_string(share) + "%"});
    }
    Engine.setFoundPaths(std::move(paths));
}

}  // namespace voz
