/*
 * Builds the concentrator window's model, in which one connection bar is shared by the four pages,
 * and stores that window's state. LoadSettings and SaveSettings use the same keys under one
 * section of the settings store, so a key added to one of them has to be added to the other.
 */
#include "concentrator/concentrator_form.h"

#include "terminal/form_values.h"

namespace voz {

namespace {
const std::string section(TConcentratorForm::Section);
const std::string PageKey = "Pages_ActivePageIndex";
const std::string SectionKey = "Sections_ActivePageIndex";
}  // namespace

// Every page takes Bar by reference, so Bar must come before the pages in the class. Members are
// built in the order the class declares them, not in the order of this list.
TConcentratorForm::TConcentratorForm(EventLoop& loop, UiServices& ui, TCustomPort* port,
                                     LineUse& line, TDevicePage::NowFunction now)
    : Bar(loop, port, line),
      Pages("Pages", {"Устройство", "Конфигурация", "Архив", "Опрос"}),
      DevicePage(Bar, std::move(now)),
      ConfigurationPage(Bar, ui),
      ArchivePage(Bar, ui),
      PollPage(Bar, loop),
      ui_(ui) {}

std::optional<FormPlacement> TConcentratorForm::LoadSettings(SettingsStore& store) {
    Bar.LoadSettings(store, section);
    // The current index is the default, so a missing key leaves the page as it is.
    Pages.setActivePageIndex(store.readInteger(section, PageKey, Pages.ActivePageIndex()));
    PageControl& sections = ConfigurationPage.Sections;
    sections.setActivePageIndex(store.readInteger(section, SectionKey, sections.ActivePageIndex()));
    FormValues values(store, section);
    values.Load(PollPage.SE_PollPeriod);
    values.Load(ArchivePage.SE_From);
    values.Load(ArchivePage.SE_To);
    // The placement is read last and handed back to the caller to apply. The form does not keep
    // it.
    return FormPlacement::Load(store, section);
}

void TConcentratorForm::SaveSettings(SettingsStore& store, const FormPlacement& placement) const {
    placement.Save(store, section);
    Bar.SaveSettings(store, section);
    store.writeInteger(section, PageKey, Pages.ActivePageIndex());
    store.writeInteger(section, SectionKey, ConfigurationPage.Sections.ActivePageIndex());
    FormValues values(store, section);
    values.Save(PollPage.SE_PollPeriod);
    values.Save(ArchivePage.SE_From);
    values.Save(ArchivePage.SE_To);
}

}  // namespace voz
