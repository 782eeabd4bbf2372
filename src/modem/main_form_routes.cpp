/*
 * Adds path setting, channel opening and a neighbour search to the Timer1 engine. Starters set
 * OpCode and RetriesLeft and call startOperation; routeStep sends the request for the current
 * OpCode, and routeAnswer handles its OK. A search first switches the modem to search mode.
 * probeStep then tries each address from SE_SearchFrom to SE_SearchTO directly, and after that
 * behind each path already in LV_Neighbours, with SearchLevel choosing the base path. Answered
 * probes join the list and are probed behind in turn, and the search ends once SearchLevel passes
 * the end of the list.
 */
#include <cmath>
#include <random>
#include <string>

#include "base/number_text.h"
#include "base/trim.h"
#include "modem/address_list.h"
#include "modem/main_form.h"

namespace voz {
namespace {

constexpr std::uint32_t NextStepMs = 100;
constexpr std::uint32_t ChannelOpenedMs = 500;
// The wait for a path answer: a base plus the time each address adds on the air.
constexpr std::uint32_t PathWaitMs = 3000;
// Example: a path of 3 addresses waits 3 * 700 + 3000 = 5100 ms.
constexpr std::uint32_t PathWaitPerAddressMs = 700;

constexpr std::string_view SearchEndText = "поиск окончен";
constexpr std::string_view PathSetText = "Установка пути выполнена";

}  // namespace

// ---- Starters

void TForm1::Button2Click() {
    // A path that cannot be read fails here, before anything is sent.
    ParseAddressList(E_RadioNetID.Text() + " " + trimBlanks(E_CustomPath.Text()) + " ");
    // Only the typed text is kept; routeStep puts the own address in front of it again when
    // sending.
    PathText = E_CustomPath.Text();
    OpCode = OpSetPath;
    // One resend of an unanswered path request.
    RetriesLeft = 1;
    startOperation();
}

void TForm1::Button7Click() {
    ParseAddressList(E_RadioNetID.Text() + " " + trimBlanks(E_customPath1.Text()) + " ");
    CheckBox1.setChecked(false);
    PathText = E_customPath1.Text();
    OpCode = OpSetPath;
    RetriesLeft = 1;
    startOperation();
}

void TForm1::OpenChannal1Click() {
    // Cleared so that handleOk takes the first OK as the answer, not as a relay acknowledgement.
    RemoteMode = 0;
    OpCode = OpOpenChannel;
    CheckBox1.setChecked(false);
    RetriesLeft = 1;
    startOperation();
}

void TForm1::Button3Click() {
    StrToInt(E_RadioNetID.Text());  // the probes need the own address
    OpCode = OpSearchMode;
    SearchLevel = 0;
    // Two resends for the search-mode request; probes add their own through addRetry.
    RetriesLeft = 2;
    SearchAddr = static_cast<std::uint8_t>(SE_SearchFrom.IntValue());
    startOperation();
}

void TForm1::addRetry() {
    // Saturates: a long search must not wrap its budget to nothing.
    if (RetriesLeft < UINT8_MAX) ++RetriesLeft;
}

void TForm1::Button5Click() {
    OpCode = OpSearchMode;
    // StepPending is not set, so the next tick resends LastFrame using the retry added here. An OK
    // for it goes to routeAnswer's search-mode case, which restarts probing from SE_SearchFrom at
    // level 0.
    restartTimer1(NextStepMs);
    addRetry();
}

void TForm1::Button6Click() {
    OpCode = OpIdle;
    restartTimer1(NextStepMs);
    setStatus("Поиск прерван. Для штатной работы необходимо пересбросить модем.");
}

// ---- Engine steps and answers

void TForm1::routeStep() {
    switch (OpCode) {
        case OpSearchMode:
            // Sent through Encode alone, without the relay prefix that BuildModemFrame adds.
            send(Protocol_Ascii1.Encode(Bytes("\xFF\x00\x86", 3)));
            setStatus("Переход в режим поиска");
            break;
        case OpSetPath:
            sendPathRequest(E_RadioNetID.Text() + " " + trimBlanks(PathText) + " ");
            break;
        case OpOpenChannel:
            send(Protocol_Ascii1.Encode(
                Bytes{static_cast<char>(PopupRow & 0xFF), '\x00', '\xBE', '\x01'}));
            break;
        case OpProbe:
            probeStep();
            break;
        default:
            break;
    }
}

void TForm1::routeAnswer() {
    switch (OpCode) {
        case OpSearchMode:
            // Probing starts from SE_SearchFrom at level 0 with no retries; each probe adds one
            // through addRetry.
            OpCode = OpProbe;
            StepPending = true;
            SearchLevel = 0;
            RetriesLeft = 0;
            SearchAddr = static_cast<std::uint8_t>(SE_SearchFrom.IntValue());
            restartTimer1(NextStepMs);
            break;
        case OpSetPath:
            // handleOk has set StepPending, so with OpIdle the tick after NextStepMs closes the
            // port.
            Timer1.setEnabled(false);
            Protocol_Ascii1.TakeAnswer();
            setStatus(std::string(PathSetText));
            OpCode = OpIdle;
            restartTimer1(NextStepMs);
            break;
        case OpOpenChannel:
            setStatus("OK");
            CheckBox1.setChecked(true);
            OpCode = OpIdle;
            // Here the closing tick comes after ChannelOpenedMs instead.
            restartTimer1(ChannelOpenedMs);
            break;
        case OpProbe: {
            // A neighbour answered: list the path with its answer time; the next tick probes on.
            Timer1.setEnabled(false);
            Protocol_Ascii1.TakeAnswer();
            Protocol_Ascii1.Reset();
            setStatus(std::string(PathSetText));
            // Each probe sets OpStart, so this is this probe's answer time in milliseconds.
            // PathText still holds the probed path, because nextAddress changes only SearchAddr.
            const auto elapsed = static_cast<double>(loop_.clock().nowMs() - OpStart);
            LV_Neighbours.addItem({PathText, {std::to_string(std::llround(elapsed)), "?"}});
            restartTimer1(NextStepMs);
            break;
        }
        default:
            break;
    }
}

void TForm1::sendPathRequest(const std::string& text) {
    const Bytes addresses = ParseAddressList(text);
    // Overrides the AnswerWaitMs set at the start of the tick.
    Timer1.setInterval(static_cast<std::uint32_t>(addresses.size()) * PathWaitPerAddressMs +
                       PathWaitMs);
    Bytes request("\xFF\x00\x8A\x01\x00\x00", 6);
    // One byte with the address count, then the addresses.
    request += static_cast<char>(addresses.size());
    request += addresses;
    send(Protocol_Ascii1.Encode(request));
}

Bytes TForm1::probeRoute(std::uint8_t own) const {
    // The own address comes first; at levels above 0 it is followed by the path found at list
    // index SearchLevel - 1.
    Bytes route(1, static_cast<char>(own));
    if (SearchLevel > 0)
        route += ParseAddressList(trimBlanks(LV_Neighbours.item(SearchLevel - 1).Caption) + " ");
    return route;
}

void TForm1::endSearch() {
    OpCode = OpIdle;
    setStatus(std::string(SearchEndText));
    // The next tick closes the port; left waiting, it would repeat the last probe.
    StepPending = true;
    Timer1.setInterval(NextStepMs);
}

void TForm1::probeStep() {
    // Level n extends list item n - 1. With 2 found paths, levels 0, 1 and 2 run and level 3 ends
    // the search; paths found meanwhile lengthen the list and deepen the search.
    if (LV_Neighbours.Count() < SearchLevel) {
        endSearch();
        return;
    }
    OpStart = loop_.clock().nowMs();
    const auto own = static_cast<std::uint8_t>(StrToInt(E_RadioNetID.Text()) & 0xFF);
    const auto searchTo = SE_SearchTO.IntValue();
    const auto nextAddress = [&] {
        // Past SE_SearchTO the address wraps to SE_SearchFrom and the next level begins.
        ++SearchAddr;
        if (SearchAddr > searchTo) {
            SearchAddr = static_cast<std::uint8_t>(SE_SearchFrom.IntValue());
            ++SearchLevel;
        }
    };
    // Never probe the own address or one already on the path.
    for (Bytes route = probeRoute(own); route.find(static_cast<char>(SearchAddr)) != Bytes::npos;
         route = probeRoute(own)) {
        nextAddress();
        if (LV_Neighbours.Count() < SearchLevel) {
            endSearch();
            return;
        }
    }
    const std::string address = std::to_string(SearchAddr) + " ";
    PathText = SearchLevel == 0
                   ? address
                   : trimBlanks(LV_Neighbours.item(SearchLevel - 1).Caption) + " " + address;
    const std::string text = E_RadioNetID.Text() + " " + PathText;
    setStatus("Проверяем путь:" + text);
    // Each probe adds one resend to the budget.
    addRetry();
    sendPathRequest(text);
    // Advanced after sending, so the next tick probes the following address whether this one
    // answers or is refused.
    nextAddress();
}

// ---- Lists

void TForm1::SGContextPopup(int row) {
    // Grid row 1 is stored as 0; routeStep sends its low byte for OpOpenChannel.
    PopupRow = row - 1;
}

void TForm1::Button8Click() {
    LV_Neighbours.clear();
    for (int row = 1; row <= SE_PathCount.IntValue(); ++row)
        LV_Neighbours.addItem({SG.Cells(1, row), {"-", "-"}});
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
    LV_Neighbours.clear();
    const int from = SE_SearchFrom.IntValue();
    const int to = SE_SearchTO.IntValue();
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> quality(0, 99);
    for (int a = from; a <= to; ++a) {
        // In whole numbers: a / to * 100 in floating point gives 56 for 57 of 100.
        const int share = a * 100 / to;
        LV_Neighbours.addItem(
            {std::to_string(a), {std::to_string(quality(random)), std::to_string(share) + "%"}});
    }
}

}  // namespace voz
