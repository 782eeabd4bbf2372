/*
 * Keeps the edit box and the configuration's PasswordHex in step: Show decodes the hex into code
 * page 1251 text, and edit encodes an accepted text back into hex.
 */
#include "concentrator/password_editor.h"

#include "base/bytes.h"
#include "base/code_page_1251.h"

namespace voz {

TPasswordEditor::TPasswordEditor(TConnectionBar& bar)
    : E_ConfigPassword("E_ConfigPassword"), bar_(bar) {
    E_ConfigPassword.setHint("Пароль, который концентратор примет после записи конфигурации");
    E_ConfigPassword.OnChange = [this] { edit(); };
    Show();
}

void TPasswordEditor::Show() {
    const auto bytes = fromHex(bar_.Configuration().PasswordHex);
    // While showing_ is set, edit returns at once, so setting the text neither writes it back nor
    // complains about its length.
    showing_ = true;
    // Hex that does not decode is shown as an empty box.
    E_ConfigPassword.setText(bytes ? Cp1251ToUtf8(*bytes) : std::string());
    showing_ = false;
}

void TPasswordEditor::edit() {
    if (showing_) return;
    const auto bytes = Utf8ToCp1251Exact(E_ConfigPassword.Text());
    // The length is counted in code page 1251 bytes. Text that cannot be encoded exactly, or does
    // not give exactly Length bytes, leaves the old password in place.
    if (!bytes || bytes->size() != Length) {
        bar_.StatusLine.setSimpleText(
            "Пароль в конфигурации: нужно 7 символов кодовой страницы "
            "1251; остаётся прежний");
        return;
    }
    bar_.Configuration().PasswordHex = toHex(*bytes);
    bar_.StatusLine.setSimpleText({});
    if (OnEdit) OnEdit();
}

}  // namespace voz
