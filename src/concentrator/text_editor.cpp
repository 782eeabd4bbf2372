/*
 * Edits the configuration's text in a text box, plus its fields through a TFieldGrid. Show fills
 * the box from the stored code page 1251 bytes and sets showing_ while it does so, so edit ignores
 * the change event that loading raises. edit stores only an exact conversion, and the length label
 * counts the stored bytes.
 */
#include "concentrator/text_editor.h"

#include "base/code_page_1251.h"

namespace voz {

TTextEditor::TTextEditor(TConnectionBar& bar)
    : Fields("SG_TextFields", TFieldGroup::Text, bar),
      E_Text("E_Text"),
      L_TextLength("L_TextLength", ""),
      bar_(bar) {
    Fields.OnEdit = [this] {
        if (OnEdit) OnEdit();
    };
    E_Text.OnChange = [this] { edit(); };
    Show();
}

void TTextEditor::Show() {
    showing_ = true;
    Fields.Show();
    E_Text.setText(Cp1251ToUtf8(bar_.Configuration().Text));
    showing_ = false;
    showLength();
}

void TTextEditor::showLength() {
    L_TextLength.setCaption("Символов: " + std::to_string(bar_.Configuration().Text.size()));
}

void TTextEditor::edit() {
    if (showing_) return;
    auto bytes = Utf8ToCp1251Exact(E_Text.Text());
    if (!bytes) {
        bar_.StatusLine.setSimpleText("Текст: символа нет в кодовой странице 1251");
        return;
    }
    bar_.Configuration().Text = std::move(*bytes);
    bar_.StatusLine.setSimpleText({});
    showLength();
    if (OnEdit) OnEdit();
}

}  // namespace voz
