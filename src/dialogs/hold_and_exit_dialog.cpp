/*
 * Builds a fixed-size dialog that asks what to do with an unfinished game and reports the answer
 * as one of three choices. Each button stores its choice in choice_ before ending the modal loop,
 * while Esc and the frame's close go through the rejected signal, which sets Cancel. Execute
 * resets the choice, runs the loop and returns what was stored.
 */
#include "dialogs/hold_and_exit_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/resource_module.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& at, bool wrap) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(at);
  label->setWordWrap(wrap);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

TfrmKHoldAndExit::TfrmKHoldAndExit(QWidget* owner, const TResourceModule& module) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmKHoldAndExit"));
  setWindowTitle(QStringLiteral("Vornix 2008"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(393, 166);
  SetCentredOnScreen(true);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(14, 14, 48, 48);
  const QImage icon = module.Image(QStringLiteral("HOLD_AND_EXIT"), TResourceKind::Icon);
  if (!icon.isNull()) Image1->setPixmap(QPixmap::fromImage(icon));

  Label1 = MakeLabel(this, "Label1", QString::fromUtf8("当前游戏未完成."), QRect(76, 14, 305, 18), false);
  Label4 = MakeLabel(this, "Label4", QString::fromUtf8("是否你要退出或保留这个游戏将来玩?"),
                     QRect(76, 34, 305, 34), true);

  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFrameShape(QFrame::HLine);
  Shape1->setFrameShadow(QFrame::Plain);
  Shape1->setLineWidth(1);
  Shape1->setGeometry(76, 66, 305, 1);
  Shape1->setStyleSheet(QStringLiteral("color: #a0a0a0;"));

  Label2 = MakeLabel(this, "Label2", QString::fromUtf8("注意"), QRect(76, 74, 305, 18), false);
  Label2->setFont(DesignFont(true));
  Label3 = MakeLabel(this, "Label3", QString::fromUtf8("如果你保留当前游戏, 你能够退出而不影响统计."),
                     QRect(76, 92, 305, 32), true);

  btnSave = new QPushButton(QString::fromUtf8("保留游戏并退出(&H)"), this);
  btnSave->setObjectName(QStringLiteral("btnSave"));
  btnSave->setGeometry(58, 128, 128, 27);
  // Save is the default button and gets the focus below, so Enter holds the game.
  btnSave->setDefault(true);
  btnSave->setAutoDefault(true);
  btnOK = new QPushButton(QString::fromUtf8("退出放弃游戏(&E)"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(194, 128, 114, 27);
  btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setGeometry(316, 128, 67, 27);

  connect(btnSave, &QPushButton::clicked, this, &TfrmKHoldAndExit::btnSaveClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmKHoldAndExit::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmKHoldAndExit::btnCancelClick);
  // Esc and the window frame's close answer as Cancel does.
  connect(this, &QDialog::rejected, this, [this] { choice_ = THoldAndExitChoice::Cancel; });

  btnSave->setFocus();
  FormCreated();
}

THoldAndExitChoice TfrmKHoldAndExit::Execute() {
  // Reset on each run so that an earlier answer cannot carry over when the dialog closes without a
  // button.
  choice_ = THoldAndExitChoice::Cancel;
  exec();
  return choice_;
}

void TfrmKHoldAndExit::btnSaveClick() {
  choice_ = THoldAndExitChoice::Hold;
  // Hidden at once: the caller repaints the main window and holds the game.
  hide();
  // done(Accepted) emits accepted, not rejected, so Hold is not overwritten with Cancel.
  done(QDialog::Accepted);
}

void TfrmKHoldAndExit::btnOKClick() {
  choice_ = THoldAndExitChoice::Exit;
  // Also accepted, leaving Exit in place; only Execute's return value tells it apart from Hold.
  done(QDialog::Accepted);
}

void TfrmKHoldAndExit::btnCancelClick() {
  choice_ = THoldAndExitChoice::Cancel;
  // done(Rejected) also emits rejected, whose handler sets Cancel once more.
  done(QDialog::Rejected);
}

THoldAndExitChoice ShowHoldAndExitDialog(QWidget* owner, const TResourceModule& module) {
  // Created on the stack and destroyed once the choice is returned.
  TfrmKHoldAndExit dialog(owner, module);
  return dialog.Execute();
}
