#include "engine/platform/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shell/ShellFixture.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/LoadingIndicator.h"
#include "shell/popups/LoadingWithText.h"

using namespace ProjectNembra;

namespace {

class AlertDialogTest : public ShellTest {
protected:
    AlertDialog* dialog = nullptr;
    int okRuns = 0, cancelRuns = 0;

    void SetUp() override {
        ShellTest::SetUp();
        dialog = AlertDialog::Build();
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().ActiveInHierarchy(); }
    // The handler every caller passes: it hides the dialog first.
    std::function<void()> Ok() {
        return [this] {
            Interface::Alert->Hide();
            ++okRuns;
        };
    }
    std::function<void()> Cancel() {
        return [this] {
            Interface::Alert->Hide();
            ++cancelRuns;
        };
    }
};

TEST_F(AlertDialogTest, RegistersAndStartsHidden) {
    EXPECT_EQ(Interface::Alert.Get(), dialog);
    EXPECT_FALSE(dialog->isVisible);
    EXPECT_FALSE(dialog->root->ActiveInHierarchy());
    EXPECT_FALSE(dialog->_canvas->ActiveSelf());
}

TEST_F(AlertDialogTest, ErrorWithoutCancelShowsOnlyTheErrorIconAndOk) {
    dialog->Show(AlertType::Error, "Internet?", "You don't have a internet connection.", "OKAY", Ok());
    EXPECT_TRUE(dialog->isVisible);
    EXPECT_TRUE(Shown(dialog->errorImage.Get()));
    EXPECT_FALSE(Shown(dialog->alertImage.Get()));
    EXPECT_FALSE(Shown(dialog->giftImage.Get()));
    EXPECT_TRUE(Shown(dialog->_ok.Get()));
    EXPECT_FALSE(Shown(dialog->_cancel.Get()));
    EXPECT_EQ(dialog->_title->Text(), "Internet?");
    EXPECT_EQ(dialog->_desc->Text(), "You don't have a internet connection.");
    EXPECT_EQ(dialog->_okText->Text(), "OKAY");
    EXPECT_LE(dialog->_desc->FontSizeMax(), dialog->_title->FontSize());
}

TEST_F(AlertDialogTest, IconsByType) {
    struct Case {
        int type;
        bool alert, gift, error;
    };
    const Case cases[] = {
        {0, true, false, false}, {1, false, true, false}, {2, false, false, true}, {7, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        dialog->Show(static_cast<AlertType>(c.type), "t", "d", "OK", Ok());
        EXPECT_EQ(Shown(dialog->alertImage.Get()), c.alert);
        EXPECT_EQ(Shown(dialog->giftImage.Get()), c.gift);
        EXPECT_EQ(Shown(dialog->errorImage.Get()), c.error);
        dialog->Hide();
    }
}

TEST_F(AlertDialogTest, SecondShowWhileOpenIsDropped) {
    int secondRuns = 0;
    dialog->Show(AlertType::Gift, "Gift", "first", "CONTINUE", Ok());
    dialog->Show(AlertType::Notification, "Other", "second", "OK", [&] { ++secondRuns; });
    EXPECT_EQ(dialog->_title->Text(), "Gift");
    EXPECT_TRUE(Shown(dialog->giftImage.Get()));
    EXPECT_FALSE(Shown(dialog->alertImage.Get()));
    dialog->_ok->Click();
    EXPECT_EQ(okRuns, 1);
    EXPECT_EQ(secondRuns, 0);
    EXPECT_FALSE(dialog->isVisible);
}

TEST_F(AlertDialogTest, HandlersRunOnceAndHideClearsTexts) {
    dialog->Show(AlertType::Notification, "Title", "Text", "OK", Ok(), "NO", Cancel());
    dialog->_ok->Click();
    dialog->_ok->Click();  // hidden now, and its handler was dropped
    EXPECT_EQ(okRuns, 1);
    EXPECT_EQ(cancelRuns, 0);
    EXPECT_FALSE(dialog->isVisible);
    EXPECT_FALSE(dialog->root->ActiveSelf());
    EXPECT_EQ(dialog->_title->Text(), "");
    EXPECT_EQ(dialog->_desc->Text(), "");
    EXPECT_EQ(dialog->_okText->Text(), "OK");  // labels stay
}

TEST_F(AlertDialogTest, ShowAfterHideBringsBackCancelWithOnlyTheNewHandler) {
    dialog->Show(AlertType::Error, "A", "a", "OK", Ok());
    dialog->Hide();
    int newCancel = 0;
    dialog->Show(AlertType::Notification, "B", "b", "OK", Ok(), "LATER", [&] {
        Interface::Alert->Hide();
        ++newCancel;
    });
    ASSERT_TRUE(Shown(dialog->_cancel.Get()));
    EXPECT_EQ(dialog->_cancelText->Text(), "LATER");
    dialog->_cancel->Click();
    EXPECT_EQ(newCancel, 1);
    EXPECT_EQ(okRuns, 0);
    EXPECT_EQ(cancelRuns, 0);
}

TEST_F(AlertDialogTest, HandlerThatDoesNotHideRunsOnEveryPress) {
    int runs = 0;
    dialog->Show(AlertType::Notification, "T", "D", "OK", [&] { ++runs; });
    dialog->_ok->Click();
    dialog->_ok->Click();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(dialog->isVisible);
}

TEST_F(AlertDialogTest, TapOnTheOkButtonRunsItsHandler) {
    dialog->Show(AlertType::Error, "T", "D", "OK", Ok());
    engine::Engine::Step();
    // The OK button sits 230 units below the centre (y up; the screen's origin is bottom-left).
    const engine::Vec2 at{540, 960 - 230};
    engine::Input::PressFinger(0, at);
    engine::Engine::Step();
    engine::Input::ReleaseFinger(0);
    engine::Engine::Step();
    EXPECT_EQ(okRuns, 1);
}

class SpinnerTest : public ShellTest {
protected:
    LoadingIndicator* spinner = nullptr;
    void SetUp() override {
        ShellTest::SetUp();
        spinner = LoadingIndicator::Build();
    }
};

TEST_F(SpinnerTest, HidesItselfFourSecondsAfterShow) {
    EXPECT_EQ(Interface::Indicator.Get(), spinner);
    spinner->Show();
    EXPECT_TRUE(spinner->isVisible);
    EXPECT_TRUE(spinner->root->ActiveInHierarchy());
    engine::Engine::RunSeconds(3.9f);
    EXPECT_TRUE(spinner->isVisible);
    engine::Engine::RunSeconds(0.2f);
    EXPECT_FALSE(spinner->isVisible);
    EXPECT_FALSE(spinner->_canvas->ActiveSelf());
}

TEST_F(SpinnerTest, ShowWhileVisibleDoesNotRearm) {
    spinner->Show();
    engine::Engine::RunSeconds(3.0f);
    spinner->Show();
    engine::Engine::RunSeconds(1.1f);
    EXPECT_FALSE(spinner->isVisible);  // at 4 s, not 7 s
}

TEST_F(SpinnerTest, HideCancelsTheFirstTimeOut) {
    spinner->Show();
    engine::Engine::RunSeconds(1.0f);
    spinner->Hide();
    engine::Engine::RunSeconds(1.0f);
    spinner->Show();
    engine::Engine::RunSeconds(2.5f);  // 4.5 s: the first time-out would have fired at 4 s
    EXPECT_TRUE(spinner->isVisible);
    engine::Engine::RunSeconds(1.6f);  // 6.1 s
    EXPECT_FALSE(spinner->isVisible);
}

TEST_F(SpinnerTest, TimeOutDiesWithItsObject) {
    spinner->Show();
    engine::Object::Destroy(&spinner->gameObject());
    engine::Engine::RunSeconds(4.5f);  // nothing runs on the destroyed spinner
    EXPECT_FALSE(Interface::Indicator);
}

class WaitPopUpTest : public ShellTest {
protected:
    LoadingWithText* popUp = nullptr;
    void SetUp() override {
        ShellTest::SetUp();
        popUp = LoadingWithText::Build();
    }
};

TEST_F(WaitPopUpTest, ShowsTextsAndHidesItselfWithEmptyTexts) {
    EXPECT_EQ(Interface::PopUp.Get(), popUp);
    popUp->Show("Please wait", "We are preparing...");
    EXPECT_EQ(popUp->_title->Text(), "Please wait");
    EXPECT_EQ(popUp->_desc->Text(), "We are preparing...");
    popUp->Show("Other", "texts");  // dropped while visible
    EXPECT_EQ(popUp->_title->Text(), "Please wait");
    engine::Engine::RunSeconds(4.1f);
    EXPECT_FALSE(popUp->isVisible);
    EXPECT_EQ(popUp->_title->Text(), "");
    EXPECT_EQ(popUp->_desc->Text(), "");
}

TEST_F(WaitPopUpTest, HideCancelsTheTimeOut) {
    popUp->Show("A", "a");
    engine::Engine::RunSeconds(1.0f);
    popUp->Hide();
    popUp->Show("B", "b");
    engine::Engine::RunSeconds(3.5f);
    EXPECT_TRUE(popUp->isVisible);
    EXPECT_EQ(popUp->_title->Text(), "B");
}

TEST_F(WaitPopUpTest, TheLastOneToWakeIsRegistered) {
    LoadingWithText* second = LoadingWithText::Build();
    EXPECT_EQ(Interface::PopUp.Get(), second);
    engine::Object::Destroy(&second->gameObject());
    engine::Engine::Step();
    EXPECT_FALSE(Interface::PopUp);  // never handed back to the older one
}

}  // namespace
