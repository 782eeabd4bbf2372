#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/button.h"
#include "base/label.h"
#include "base/page_control.h"
#include "base/ui_services.h"
#include "concentrator/adapters_editor.h"
#include "concentrator/bases_editor.h"
#include "concentrator/connection_bar.h"
#include "concentrator/field_grid.h"
#include "concentrator/password_editor.h"
#include "concentrator/schedule_editor.h"
#include "concentrator/sender_editor.h"
#include "concentrator/text_editor.h"

namespace voz {

// The concentrator window's configuration page: the configuration read from the concentrator,
// written to it with a read-back check, loaded from and saved to a file, and edited in
// sections. Values outside their documented ranges are kept as typed and named in
// L_OutOfRange; the image build decides what it refuses.
class TConfigurationPage {
  public:
    static constexpr std::string_view FileFilter = "Конфигурация концентратора|*.cfg|Все файлы|*.*";
    static constexpr std::string_view FileExtension = "cfg";
    static constexpr std::string_view VerifiedText = "Конфигурация записана и проверена";
    static constexpr std::string_view VerifyFailedText =
        "Конфигурация записана, но прочитанная обратно отличается от записанной";

    TConfigurationPage(TConnectionBar& bar, UiServices& ui);

    Button ReadButton;   // "Читать"
    Button WriteButton;  // "Записать"
    Button LoadButton;   // "Загрузить…"
    Button SaveButton;   // "Сохранить…"
    Label L_OutOfRange;  // values outside their documented ranges
    // "Общие", "Адаптеры", "Расписание", "Перевод часов", "Текст", "Базы", "Программа",
    // "Рассылка"; the last three for the 4410.2RC only (left out of the tabs otherwise).
    PageControl Sections;
    TFieldGrid General;
    TPasswordEditor Password;
    TAdaptersEditor Adapters;
    TScheduleEditor Schedule;
    TTextEditor Text;
    TBasesEditor Bases;
    TFieldGrid Programm;
    Label L_ProgrammCode;  // the program's code, hex
    TSenderEditor Sender;

    // Sections that only the 4410.2RC's configuration has.
    static constexpr int BasesSection = 5;
    static constexpr int ProgrammSection = 6;
    static constexpr int SenderSection = 7;

    // Shows the configuration in every section that the model's configuration has.
    void Show();

  private:
    void openActions();
    void showOutOfRange();
    void showProgrammCode();
    void read();
    void write();
    void load();
    void save();
    void countBlocks(std::uint64_t blocks);

    TConnectionBar& bar_;
    UiServices& ui_;
    std::uint64_t blocksDone_ = 0;
    std::uint64_t blocksExpected_ = 0;
    Subscription<> configurationChange_;
    Subscription<> actionsChange_;
    Subscription<TDeviceDetailMode, const std::string&, int> detail_;
};

}  // namespace voz
