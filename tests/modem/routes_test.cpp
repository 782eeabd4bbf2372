// Route operations and the neighbour search on virtual time.
#include "engine_fixture.h"

namespace voz {
namespace {

// The search-mode request and the two answers the tests feed back to a path request. The search
// counts PathOk as a reached target and PathRefused as an unreached one.
const char* const SearchMode = "FF0086";
const char* const PathOk = "FF00008A";
const char* const PathRefused = "FF00038A";

// Builds the expected path request: a fixed six-byte head, then one byte giving the number of
// address bytes, then the addresses. For "0103070C" the count byte is 4, so the request ends 04 01
// 03 07 0C.
Bytes pathRequest(std::string_view addressesHex) {
    Bytes request = fromHex("FF008A010000").value();
    const Bytes addresses = fromHex(addressesHex).value();
    request += static_cast<char>(addresses.size());
    return request + addresses;
}

// One row of the parameterised test: the text typed into the path field, the addresses expected on
// the line with own address 01 first, and the expected wait. The waits fit 3000 ms plus 700 ms per
// address byte: two bytes give 4400 and four give 5800.
struct PathCase {
    const char* name;
    const char* path;
    const char* addresses;
    std::uint32_t waitMs;
};

class SetPath : public FormEngineTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(SetPath, SendsOwnAddressRelaysAndTargetAndWaitsLongerForLongerPaths) {
    const PathCase& c = GetParam();
    form.E_CustomPath.setText(c.path);
    form.Button2.click();
    EXPECT_EQ(sent(), std::vector<Bytes>{pathRequest(c.addresses)});
    EXPECT_EQ(engine.Timer1.Interval(), c.waitMs);
}

// Surrounding spaces and any non-digit separator give the same request. The last argument names
// each instance after its case.
INSTANTIATE_TEST_SUITE_P(Routes, SetPath,
                         ::testing::Values(PathCase{"OneHop", "2", "0102", 4400},
                                           PathCase{"TwoRelays", " 3 7 12 ", "0103070C", 5800},
                                           PathCase{"AnySeparator", "3,7;12", "0103070C", 5800}),
                         [](const auto& info) { return std::string(info.param.name); });

// The OK answer shows the success status and reports one ok result. 100 ms later the port is
// closed and the timer stopped.
TEST_F(EngineTest, SetPathAnsweredShowsItAndGoesIdle) {
    engine.setPath(hex("0102"));
    answer(PathOk);
    EXPECT_EQ(status(), "Установка пути выполнена");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok());
    loop.advance(100);
    EXPECT_FALSE(port.Active());
    EXPECT_FALSE(engine.Timer1.Enabled());
}

// A silent path request is sent again after its 4400 ms wait. The repetition gets 3000 ms more
// before the no-answer status, so two requests go out in all.
TEST_F(EngineTest, SetPathIsRepeatedOnceThenGivesUp) {
    engine.setPath(hex("0102"));
    loop.advance(4400);
    EXPECT_EQ(sentCount(), 2u);
    loop.advance(3000);
    EXPECT_EQ(status(), "Нет ответа от устройства");
}

// 99999999999 is larger than any 32-bit integer, so parsing rejects it: one message is shown,
// nothing is sent and the timer never starts.
TEST_F(FormEngineTest, PathTooLongForANumberFailsBeforeAnythingIsSent) {
    form.E_CustomPath.setText("99999999999");
    form.Button2.click();
    EXPECT_EQ(sentCount(), 0u);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_FALSE(engine.Timer1.Enabled());
}

// Button7 sends the path from E_customPath1, so 5 becomes addresses 01 05. It also clears both the
// remote-mode check box and RemoteMode.
TEST_F(FormEngineTest, ConfigurationPageOpenLeavesRemoteMode) {
    form.CheckBox1.setChecked(true);
    form.E_customPath1.setText("5");
    form.Button7.click();
    EXPECT_FALSE(form.CheckBox1.Checked());
    EXPECT_EQ(engine.RemoteMode, 0);
    EXPECT_EQ(lastSent(), pathRequest("0105"));
}

// Row 3 of the route grid is chosen through the context menu, and the expected request carries
// that row's route in its first byte. Once answered, remote mode is on and the timer ticks every
// 500 ms.
TEST_F(FormEngineTest, OpenChannelSendsTheRouteNumberAndSwitchesToRemoteMode) {
    form.SGContextPopup(3);
    form.OpenChannal1Click();
    EXPECT_EQ(lastSent(), hex("0200BE01"));
    answer("020000BE");
    EXPECT_EQ(status(), "OK");
    EXPECT_TRUE(form.CheckBox1.Checked());
    EXPECT_EQ(engine.RemoteMode, 1);
    EXPECT_EQ(engine.Timer1.Interval(), 500u);
}

// Row 0 is the grid header, so FF is sent in place of a route number.
TEST_F(FormEngineTest, OpenChannelOnTheHeaderRowSendsRouteFF) {
    form.SGContextPopup(0);
    form.OpenChannal1Click();
    EXPECT_EQ(lastSent(), hex("FF00BE01"));
}

// ---- Search

struct SearchTest : EngineTest {
    // Enters search mode for addresses 1 to 3 around modem 1; the first probe follows 100 ms
    // later.
    void startSearch() {
        engine.search(1, 3, 1);
        // A fatal assertion in this helper only returns from the helper, so the calling test keeps
        // running, though gtest still records the failure.
        ASSERT_EQ(lastSent(), hex(SearchMode));
        ASSERT_EQ(status(), "Переход в режим поиска");
        answer("FF000086");
        loop.advance(100);
    }
    // Collects only the path strings of the found paths, in the engine's order.
    std::vector<std::string> listed() const {
        std::vector<std::string> paths;
        for (const FoundPath& found : engine.foundPaths()) paths.push_back(found.path);
        return paths;
    }
};

// Own address 1 is never probed, so the first level probes 2 and then 3 directly. Each found
// address then becomes a relay prefix for the addresses not yet on its path. Four requests go out:
// search mode, 2, 3, and 3 2.
TEST_F(SearchTest, ProbesEachAddressThenThroughEachFoundPath) {
    startSearch();
    EXPECT_EQ(lastSent(), pathRequest("0102"));
    EXPECT_EQ(status(), "Проверяем путь:1 2 ");
    answer(PathRefused);  // 2 is out of reach
    EXPECT_EQ(status(), "Команда не может быть выполнена");
    loop.advance(100);
    EXPECT_EQ(lastSent(), pathRequest("0103"));
    loop.advance(250);
    answer(PathOk);  // 3 answers
    EXPECT_EQ(listed(), std::vector<std::string>{"3 "});
    // The second field is the time from probe to answer, here the 250 ms advanced before
    // answering.
    EXPECT_EQ(engine.foundPaths()[0], (FoundPath{"3 ", "250", "?"}));
    loop.advance(100);
    // Through 3 only 2 is left to probe.
    EXPECT_EQ(lastSent(), pathRequest("010302"));
    EXPECT_EQ(status(), "Проверяем путь:1 3 2 ");
    answer(PathRefused);
    loop.advance(100);
    EXPECT_EQ(status(), "поиск окончен");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok());
    EXPECT_EQ(sentCount(), 4u);
    loop.advance(100);
    EXPECT_FALSE(port.Active());
    EXPECT_FALSE(engine.Timer1.Enabled());
    // A long quiet wait shows that nothing more is sent once the search has ended.
    loop.advance(20000);
    EXPECT_EQ(status(), "поиск окончен");
    EXPECT_EQ(sentCount(), 4u);
}

// Each found path becomes a prefix in turn, in the order it was found.
TEST_F(SearchTest, PathsFoundThroughOthersBecomePrefixesInTurn) {
    startSearch();
    answer(PathRefused);  // 2
    loop.advance(100);
    answer(PathOk);  // 3
    loop.advance(100);
    answer(PathOk);  // 3 2
    loop.advance(100);
    // Level 2 would go through "3 2", but every address in range is on that path already.
    EXPECT_EQ(listed(), (std::vector<std::string>{"3 ", "3 2 "}));
    EXPECT_EQ(status(), "поиск окончен");
    EXPECT_EQ(sentCount(), 4u);
}

// The probe of 2 goes out again after 4400 ms of silence, making the third request counting search
// mode. 3000 ms after that the search gives up and closes the port.
TEST_F(SearchTest, SilentProbeIsRepeatedOnceThenTheSearchEnds) {
    startSearch();
    EXPECT_EQ(engine.RetriesLeft, 1);  // each probe adds one repetition
    loop.advance(4400);                // no answer to the probe of 2
    EXPECT_EQ(sentCount(), 3u);
    EXPECT_EQ(lastSent(), pathRequest("0102"));
    loop.advance(3000);
    EXPECT_EQ(status(), "Нет ответа от устройства");
    EXPECT_FALSE(port.Active());
}

// Stopping reports a Stopped result at once, yet the probe in flight is still repeated 100 ms
// later. Its OK answer is then dropped: nothing is listed and no second result appears.
TEST_F(SearchTest, AbortWhileAProbeWaitsRepeatsItOnceAndTheAnswerIsIdle) {
    startSearch();
    engine.stop();
    EXPECT_EQ(status(), "Поиск прерван. Для штатной работы необходимо пересбросить модем.");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].code, ModemResult::Code::Stopped);
    loop.advance(100);
    EXPECT_EQ(sentCount(), 3u);
    EXPECT_EQ(lastSent(), pathRequest("0102"));
    answer(PathOk);
    EXPECT_TRUE(engine.foundPaths().empty());
    loop.advance(100);
    EXPECT_FALSE(port.Active());
    EXPECT_FALSE(engine.Timer1.Enabled());
    EXPECT_EQ(results.size(), 1u);
}

// After stop, the single repetition goes unanswered too, so 3000 ms later the outcome is the
// no-answer status, not an end of search.
TEST_F(SearchTest, AbortWithoutBudgetEndsWithNoAnswer) {
    startSearch();
    engine.stop();
    loop.advance(100);  // the one repetition
    loop.advance(3000);
    EXPECT_EQ(status(), "Нет ответа от устройства");
    EXPECT_FALSE(port.Active());
}

// continueSearch sends search mode again 100 ms later and restarts the probes from address 2. The
// paths already found stay listed.
TEST_F(SearchTest, ContinueEntersSearchModeAgainAndRescansFromTheStart) {
    startSearch();
    answer(PathRefused);
    loop.advance(100);
    answer(PathOk);  // 3
    engine.continueSearch();
    loop.advance(100);
    EXPECT_EQ(lastSent(), hex(SearchMode));
    answer("FF000086");
    loop.advance(100);
    EXPECT_EQ(lastSent(), pathRequest("0102"));
    EXPECT_EQ(listed(), std::vector<std::string>{"3 "});
}

// Button3 reads the own address from E_RadioNetID. Text that is no number shows one message and
// sends nothing.
TEST_F(FormEngineTest, OwnAddressThatIsNoNumberStopsTheSearchBeforeItStarts) {
    form.E_RadioNetID.setText("x");
    form.Button3.click();
    EXPECT_EQ(sentCount(), 0u);
    EXPECT_EQ(ui.messages().size(), 1u);
}

TEST_F(FormEngineTest, FieldsChangedMidSearchDoNotDisturbIt) {
    // The search works with what the fields held when it started: a field spoilt later
    // neither ends it nor piles up messages.
    form.SE_SearchFrom.setValue(1);
    form.SE_SearchTO.setValue(3);
    form.Button3.click();
    answer("FF000086");
    loop.advance(100);
    answer(PathRefused);
    form.E_RadioNetID.setText("x");
    loop.advance(100);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(lastSent(), pathRequest("0103"));
    // The engine is still in its probe operation, so the spoilt own address ended nothing.
    EXPECT_EQ(engine.OpCode, ModemEngine::OpProbe);
}

// The first probe goes out 100 ms after search mode is answered. Answering 40 ms later puts 40 in
// the item's first sub-item.
TEST_F(FormEngineTest, FoundPathsAreListedInTheWindow) {
    form.Button3.click();
    answer("FF000086");
    loop.advance(100);
    loop.advance(40);
    answer(PathOk);
    ASSERT_EQ(form.LV_Neighbours.Count(), 1);
    EXPECT_EQ(form.LV_Neighbours.item(0), (ListView::Item{"2 ", {"40", "?"}}));
}

TEST_F(SearchTest, LongListOfPathsStillEndsTheSearch) {
    // Paths kept from earlier searches, each already through the only address in range.
    engine.setFoundPaths(std::vector<FoundPath>(255, FoundPath{"2 ", "-", "-"}));
    // Only address 2 is searched around modem 1. Its direct probe is refused, and each of the 255
    // stored paths already holds 2, leaving nothing to probe through any of them. So only two
    // requests go out: search mode and the probe of 2.
    engine.search(2, 2, 1);
    answer("FF000086");
    loop.advance(100);
    EXPECT_EQ(lastSent(), pathRequest("0102"));
    answer(PathRefused);
    loop.advance(100);
    EXPECT_EQ(status(), "поиск окончен");
    EXPECT_EQ(sentCount(), 2u);
}

// Adding one to a budget of 255 must leave 255. A wrap to 0 would allow no repetition, yet the
// silent probe of 3 is sent again after 4400 ms, giving four requests.
TEST_F(SearchTest, ProbeBudgetSaturatesInsteadOfWrapping) {
    startSearch();
    answer(PathRefused);
    engine.RetriesLeft = 255;  // as after 255 answered probes
    loop.advance(100);
    EXPECT_EQ(lastSent(), pathRequest("0103"));
    EXPECT_EQ(engine.RetriesLeft, 255);
    loop.advance(4400);  // no answer within 2 x 700 + 3000 ms: the probe is repeated
    EXPECT_EQ(sentCount(), 4u);
    EXPECT_EQ(lastSent(), pathRequest("0103"));
}

// ---- Lists

TEST_F(FormEngineTest, UpdateSelectsThePathsEndingAtTheChosenAddress) {
    // Only paths whose last address is exactly 5 are selected. "5 7 " ends at 7, "15 " ends at 15
    // despite its trailing digit, and the empty path has no address at all.
    for (const char* path : {"5 ", "3 5 ", "5 7 ", "", "15 "})
        form.LV_Neighbours.addItem({path, {"10", "?"}});
    form.SE_selectedNet.setValue(5);
    form.Button9.click();
    ASSERT_EQ(form.LV_selected.Count(), 2);
    EXPECT_EQ(form.LV_selected.item(0), form.LV_Neighbours.item(0));
    EXPECT_EQ(form.LV_selected.item(1), form.LV_Neighbours.item(1));
}

// Rows 1 to SE_PathCount of the grid's first column replace the whole list. Each copied route gets
// - for both sub-items.
TEST_F(FormEngineTest, InsertCopiesTheRouteGrid) {
    form.SE_PathCount.setValue(2);
    form.SG.setCell(1, 1, "3 7");
    form.SG.setCell(1, 2, "5");
    form.LV_Neighbours.addItem({"old", {}});
    form.Button8.click();
    const std::vector<ListView::Item> expected{{"3 7", {"-", "-"}}, {"5", {"-", "-"}}};
    EXPECT_EQ(form.LV_Neighbours.Items(), expected);
}

// Each address from SE_SearchFrom to SE_SearchTO gets an item whose second sub-item is the address
// as a share of the upper end: 3 of 4 is 75% and 4 of 4 is 100%. A lower end above the upper end
// lists nothing.
TEST_F(FormEngineTest, Button4ListsTheSearchRangeWithItsShare) {
    form.SE_SearchFrom.setValue(3);
    form.SE_SearchTO.setValue(4);
    form.Button4.click();
    ASSERT_EQ(form.LV_Neighbours.Count(), 2);
    EXPECT_EQ(form.LV_Neighbours.item(0).Caption, "3");
    EXPECT_EQ(form.LV_Neighbours.item(0).SubItems.at(1), "75%");
    EXPECT_EQ(form.LV_Neighbours.item(1).SubItems.at(1), "100%");
    form.SE_SearchFrom.setValue(5);
    form.Button4.click();
    EXPECT_EQ(form.LV_Neighbours.Count(), 0);
}

// Each share is the exact ratio cut down to a whole percent, so 1/3 gives 33%. 29/50, 57/100 and
// 145/250 are whole percents already, so any computation landing just below them would show one
// less.
TEST_F(FormEngineTest, Button4ShareIsTruncatedFromTheExactRatio) {
    struct Case {
        int address, to;
        const char* share;
    };
    for (const Case& c :
         {Case{29, 50, "58%"}, Case{57, 100, "57%"}, Case{145, 250, "58%"}, Case{1, 3, "33%"}}) {
        form.SE_SearchTO.setValue(c.to);
        form.SE_SearchFrom.setValue(c.address);
        form.Button4.click();
        ASSERT_GE(form.LV_Neighbours.Count(), 1);
        EXPECT_EQ(form.LV_Neighbours.item(0).SubItems.at(1), c.share) << c.address << "/" << c.to;
    }
}

}  // namespace
}  // namespace voz
