#pragma once

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/scripted_ui_services.h"
#include "base/virtual_event_loop.h"
#include "modem/main_form.h"

namespace voz {

// A main form on virtual time whose dialogs answer from a script.
struct FormTest : ::testing::Test {
    VirtualEventLoop loop;
    ScriptedUiServices ui;
    TForm1 form{loop, ui};

    static Bytes hex(std::string_view text) { return fromHex(text).value(); }
};

}  // namespace voz
