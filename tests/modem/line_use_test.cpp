#include "engine_fixture.h"

namespace voz {
namespace {

// The main form shares Port1 with other devices (a concentrator window): the engine holds the
// line while it runs, and the form closes its line controls while another party holds it.
struct FormLineTest : FormEngineTest {
    std::vector<Control*> lineControls() {
        return {&form.ToolButton1, &form.ToolButton2, &form.ToolButton3, &form.ToolButton4,
                &form.ToolButton5, &form.CheckBox1,   &form.Button2,     &form.Button7,
                &form.Button3,     &form.Button5};
    }
    void expectLineControls(bool open) {
        for (Control* c : lineControls()) EXPECT_EQ(c->Enabled(), open) << c->Name();
    }
    const int concentrator = 0;
};

TEST_F(FormLineTest, TheEngineHoldsTheLineFromTheStartUntilItsLastTick) {
    std::vector<bool> running;
    engine.runningChanged.subscribe([&] { running.push_back(engine.Running()); });
    form.ToolButton2.click();
    EXPECT_EQ(form.Port1Use.Holder(), &engine);
    expectLineControls(true);  // its own operation closes nothing
    EXPECT_FALSE(form.Port1Use.Claim(&concentrator));

    loop.advance(18000);  // nobody answers: the read gives up
    EXPECT_EQ(status(), "Нет ответа от устройства");
    EXPECT_EQ(form.Port1Use.Holder(), nullptr);
    EXPECT_EQ(running, (std::vector<bool>{true, false}));
}

TEST_F(FormLineTest, WhileAnotherPartyHoldsTheLineTheModemStaysQuiet) {
    ASSERT_TRUE(form.Port1Use.Claim(&concentrator));
    expectLineControls(false);
    EXPECT_TRUE(form.ToolButton7.Enabled());  // files need no line

    form.ToolButton2.click();
    form.OpenChannal1Click();  // the route menu has no button to close
    loop.advance(5000);
    EXPECT_EQ(sentCount(), 0u);
    EXPECT_FALSE(engine.Running());

    form.Port1Use.Release(&concentrator);
    expectLineControls(true);
    form.ToolButton2.click();
    EXPECT_EQ(sentCount(), 1u);
}

}  // namespace
}  // namespace voz
