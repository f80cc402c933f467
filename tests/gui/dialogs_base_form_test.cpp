// The dialog base form's font fallback and F1, the advice window and the
// hold-and-exit dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "components/advanced_form.h"
#include "components/msg_advice.h"
#include "dialogs/hold_and_exit_dialog.h"
#include "dialogs_fixture.h"
#include "session/advisory_message.h"
#include "storage/preferences.h"

namespace {

// A dialog designed with a few controls of their own font, as the dialogs
// of the game are.
class TSampleForm : public C_TAdvancedForm {
public:
  // Most controls get the design font at 12 pixels of their own. The plain label and the tab
  // widget get none, so they follow the form.
  TSampleForm() : C_TAdvancedForm(nullptr) {
    // The helper returns the widget it was given, so each control can be made, given a font and
    // stored in one line.
    auto own = [](QWidget* w, const char* family) {
      QFont font(QString::fromLatin1(family));
      font.setPixelSize(12);
      w->setFont(font);
      return w;
    };
    label = own(new QLabel("label", this), "Tahoma");
    plainLabel = new QLabel("plain", this);
    courierLabel = own(new QLabel("courier", this), "Courier");
    check = own(new QCheckBox("check", this), "Tahoma");
    group = own(new QGroupBox("group", this), "Tahoma");
    button = own(new QPushButton("button", this), "Tahoma");
    combo = own(new QComboBox(this), "Tahoma");
    grid = own(new QTableWidget(2, 2, this), "Tahoma");
    panel = own(new QFrame(this), "Tahoma");
    tabs = new QTabWidget(this);
    tabs->addTab(new QWidget, "page");
    // Only the tab bar gets the font, not the tab widget around it.
    own(tabs->tabBar(), "Tahoma");
    notebook = own(new QStackedWidget(this), "Tahoma");
    // FormCreated runs after every control exists, and the tests then read the fonts it left
    // behind.
    FormCreated();
  }
  QWidget *label, *plainLabel, *courierLabel, *check, *group, *button, *combo, *grid, *panel, *notebook;
  QTabWidget* tabs;
};

class BaseFormTest : public ::testing::Test {
protected:
  // The forced search answer is cleared so that no test leaks its answer into the next one.
  void TearDown() override { C_TAdvancedForm::SetFontSearchResultForTesting(std::nullopt); }
};

TEST_F(BaseFormTest, WithoutTahomaTheDesignedControlsSwitchToMsSansSerif) {
  // false forces the answer that the design font is not installed, so no real font search happens.
  C_TAdvancedForm::SetFontSearchResultForTesting(false);
  TSampleForm form;
  const QString fallback = QString::fromLatin1(kFallbackFontName);
  EXPECT_EQ(form.font().family(), fallback);
  // Controls that had the design font, or none at all, all end up with the fallback face.
  for (QWidget* w : {form.label, form.plainLabel, form.group, form.button, form.combo, form.grid, form.panel,
                     form.notebook, static_cast<QWidget*>(form.tabs), static_cast<QWidget*>(form.tabs->tabBar())})
    EXPECT_EQ(w->font().family(), fallback) << w->metaObject()->className();
  // A check box keeps the font it was given; so does a label of another face.
  EXPECT_EQ(form.check->font().family(), QString::fromLatin1(kDesignFontName));
  // The check box keeps the design face, and the label in another face keeps that face.
  EXPECT_EQ(form.courierLabel->font().family(), QStringLiteral("Courier"));
}

TEST_F(BaseFormTest, WithTahomaTheDesignedFontsStay) {
  // With the design font found, the form keeps the design face and its pixel size.
  C_TAdvancedForm::SetFontSearchResultForTesting(true);
  TSampleForm form;
  EXPECT_EQ(form.font().family(), QString::fromLatin1(kDesignFontName));
  EXPECT_EQ(form.font().pixelSize(), kDesignFontPixels);
  for (QWidget* w : {form.label, form.check, form.button, form.grid})
    EXPECT_EQ(w->font().family(), QString::fromLatin1(kDesignFontName));
}

TEST_F(BaseFormTest, TheFontListIsSearchedOncePerProcess) {
  // nullopt lets the real search run. Its count starts at 0 for this test.
  C_TAdvancedForm::SetFontSearchResultForTesting(std::nullopt);
  EXPECT_EQ(C_TAdvancedForm::FontSearchCount(), 0);
  for (int i = 0; i < 3; ++i) {
    TSampleForm form;
    form.show();
  }
  // Three forms, each made and shown, still cause only one search.
  EXPECT_EQ(C_TAdvancedForm::FontSearchCount(), 1);
  // This machine has no Tahoma: the answer found is the one kept.
  EXPECT_FALSE(C_TAdvancedForm::TahomaInstalled());
  // Asking again reads the kept answer, so the count stays at 1.
  EXPECT_EQ(C_TAdvancedForm::FontSearchCount(), 1);
}

TEST_F(BaseFormTest, F1InADialogAsksTheApplicationsHelp) {
  int asked = 0;
  // F1 on any control of the form calls the handler set here.
  C_TAdvancedForm::SetHelpHandler([&] { ++asked; });
  TSampleForm form;
  form.show();
  KeyClick(form.button, Qt::Key_F1);
  EXPECT_EQ(asked, 1);
  // With a null handler, F1 must do nothing and must not crash.
  C_TAdvancedForm::SetHelpHandler(nullptr);
  KeyClick(form.button, Qt::Key_F1);  // no handler: nothing happens
  EXPECT_EQ(asked, 1);
}

// --- The advice window ------------------------------------------------------

using AdviceTest = DialogTest;

// The advice window is made directly here, without ShowAdviceWindow.
TEST_F(AdviceTest, TheWindowShowsTheMessageAndPageAndReportsTheBox) {
  TfrmKMsgAdvice advice(nullptr, module);
  EXPECT_EQ(advice.windowTitle(), QStringLiteral("Information"));
  EXPECT_EQ(advice.size(), QSize(411, 198));
  EXPECT_EQ(advice.lblMessage->geometry(), QRect(83, 10, 320, 122));
  EXPECT_TRUE(advice.lblMessage->wordWrap());
  EXPECT_EQ(advice.Notebook1->geometry(), QRect(6, 6, 65, 81));
  EXPECT_EQ(advice.Notebook1->count(), 2);
  EXPECT_EQ(advice.Notebook1->widget(0)->objectName(), QString::fromUtf8("颜色"));
  EXPECT_EQ(advice.Notebook1->widget(1)->objectName(), QStringLiteral("640x480"));
  EXPECT_EQ(advice.chkNotDisplay->text(), QString::fromUtf8("不要再显示这个消息框(&D)"));
  EXPECT_EQ(advice.btnOK->text(), QString::fromUtf8("确定"));
  // The window has no close button in its title bar, so OK is the only way out.
  EXPECT_FALSE(advice.windowFlags() & Qt::WindowCloseButtonHint);
  // SetPage picks the notebook's page; each call is checked in turn.
  advice.SetPage(1);
  EXPECT_EQ(advice.Notebook1->currentIndex(), 1);
  advice.SetPage(0);
  EXPECT_EQ(advice.Notebook1->currentIndex(), 0);
  // Page 0 is expected to be a label that holds a picture.
  EXPECT_FALSE(static_cast<QLabel*>(advice.Notebook1->widget(0))->pixmap().isNull());
}

// The WhenModal callback answers the dialog while ShowAdviceWindow waits on it. It records what
// was shown, then ticks or clears the box.
TEST_F(AdviceTest, ShowAdviceWindowReturnsWhetherTheBoxWasTicked) {
  for (bool tick : {true, false}) {
    QString shown;
    int page = -1;
    WhenModal<TfrmKMsgAdvice>([&](TfrmKMsgAdvice& advice) {
      shown = advice.lblMessage->text();
      page = advice.Notebook1->currentIndex();
      advice.chkNotDisplay->setChecked(tick);
      advice.btnOK->click();
    });
    // The return value is the box's state, and the page argument 1 is the page the callback saw.
    EXPECT_EQ(ShowAdviceWindow(nullptr, module, "At this time your video driver supports 256 colors or less.", 1),
              tick);
    EXPECT_EQ(shown, QStringLiteral("At this time your video driver supports 256 colors or less."));
    EXPECT_EQ(page, 1);
  }
}

// The short message leaves the designed 411 by 198 size. Twelve long sentences must make the
// window taller.
TEST_F(AdviceTest, ALongMessageGrowsTheWindowInsteadOfBeingCut) {
  TfrmKMsgAdvice advice(nullptr, module);
  advice.SetMessage(QStringLiteral("A short one."));
  EXPECT_EQ(advice.size(), QSize(411, 198));
  advice.SetMessage(QStringLiteral("A long message that wraps over many lines. ").repeated(12));
  EXPECT_GT(advice.height(), 198);
  // The label's width stays at its designed 320, and its height is at least what that width needs
  // for the text.
  EXPECT_GE(advice.lblMessage->height(), advice.lblMessage->heightForWidth(320));
  // The check box and button move down below the grown label and stay inside the window.
  EXPECT_GT(advice.chkNotDisplay->y(), advice.lblMessage->geometry().bottom());
  EXPECT_LE(advice.btnOK->geometry().bottom(), advice.height());
}

TEST_F(AdviceTest, TheAdvisoryRoutineThroughTheWindowWritesNOnlyWhenTicked) {
  // The view a window opens: the advice window answers the routine.
  struct TAdviceView : TFakeView {
    const TResourceModule* Module = nullptr;
    bool ShowAdvisoryMessage(const std::string& text, int page) override {
      return ShowAdviceWindow(nullptr, *Module, text, page);
    }
  } adviceView;
  adviceView.Module = &module;
  TPreferences prefs = Preferences();
  // Unticked, OK leaves the message turned on. The second run ticks the box, and only then is the
  // message turned off.
  WhenModal<TfrmKMsgAdvice>([](TfrmKMsgAdvice& advice) { advice.btnOK->click(); });
  ShowAdvisoryMessage(adviceView, prefs, "text", Pref::Screen_Under_256_Colors, 0);
  EXPECT_TRUE(prefs.ShowsMessage(Pref::Screen_Under_256_Colors));
  WhenModal<TfrmKMsgAdvice>([](TfrmKMsgAdvice& advice) {
    advice.chkNotDisplay->setChecked(true);
    advice.btnOK->click();
  });
  ShowAdvisoryMessage(adviceView, prefs, "text", Pref::Screen_Under_256_Colors, 0);
  EXPECT_FALSE(prefs.ShowsMessage(Pref::Screen_Under_256_Colors));
}

// --- The hold-and-exit dialog -------------------------------------------------

using HoldAndExitTest = DialogTest;

// The texts, the bold note label and the default button are checked as the dialog is built.
TEST_F(HoldAndExitTest, TheDialogCarriesItsTextsWithHoldAsTheDefault) {
  TfrmKHoldAndExit dialog(nullptr, module);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vornix 2008"));
  EXPECT_EQ(dialog.size(), QSize(393, 166));
  EXPECT_EQ(dialog.Label1->text(), QString::fromUtf8("当前游戏未完成."));
  EXPECT_EQ(dialog.Label4->text(), QString::fromUtf8("是否你要退出或保留这个游戏将来玩?"));
  EXPECT_EQ(dialog.Label2->text(), QString::fromUtf8("注意"));
  EXPECT_TRUE(dialog.Label2->font().bold());
  EXPECT_EQ(dialog.Label3->text(), QString::fromUtf8("如果你保留当前游戏, 你能够退出而不影响统计."));
  EXPECT_EQ(dialog.btnSave->text(), QString::fromUtf8("保留游戏并退出(&H)"));
  EXPECT_EQ(dialog.btnOK->text(), QString::fromUtf8("退出放弃游戏(&E)"));
  EXPECT_EQ(dialog.btnCancel->text(), QString::fromUtf8("取消"));
  // Save is the default button, which is why Return gives Hold below.
  EXPECT_TRUE(dialog.btnSave->isDefault());
  EXPECT_FALSE(dialog.Image1->pixmap().isNull());
}

// Each way out maps to one choice. Escape and the title bar's close give Cancel, and Return
// presses the default Save button.
TEST_F(HoldAndExitTest, EachButtonGivesItsChoice) {
  struct TCase {
    std::function<void(TfrmKHoldAndExit&)> Press;
    THoldAndExitChoice Expected;
  } cases[] = {
      {[](TfrmKHoldAndExit& d) { d.btnSave->click(); }, THoldAndExitChoice::Hold},
      {[](TfrmKHoldAndExit& d) { d.btnOK->click(); }, THoldAndExitChoice::Exit},
      {[](TfrmKHoldAndExit& d) { d.btnCancel->click(); }, THoldAndExitChoice::Cancel},
      {[](TfrmKHoldAndExit& d) { KeyClick(&d, Qt::Key_Escape); }, THoldAndExitChoice::Cancel},
      {[](TfrmKHoldAndExit& d) { KeyClick(&d, Qt::Key_Return); }, THoldAndExitChoice::Hold},
      {[](TfrmKHoldAndExit& d) { d.close(); }, THoldAndExitChoice::Cancel},
  };
  for (const TCase& c : cases) {
    // Each case sets up its own answer before the dialog is shown.
    WhenModal<TfrmKHoldAndExit>(c.Press);
    EXPECT_EQ(ShowHoldAndExitDialog(nullptr, module), c.Expected);
  }
}

}  // namespace
