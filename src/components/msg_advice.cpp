/*
 * Builds a fixed-size notice dialog: a stacked widget with two resource pictures, a word-wrapped
 * plain-text message, a separator line, a check box and a default OK button. SetMessage grows the
 * message label to fit its text and shifts the line, box, button and window height down by the
 * same amount. ShowAdviceWindow creates the dialog on the stack, fills the text and page, runs it
 * with exec and reads the check box after it returns. Every close, through OK or otherwise, hides
 * and repaints the dialog and asks the owner's top-level window to update.
 */
#include "components/msg_advice.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>

#include "platform/resource_module.h"

namespace {

// Base layout in pixels; SetMessage offsets the three tops and the client height by the extra
// height a long message needs.
constexpr int kClientWidth = 411, kClientHeight = 198;
constexpr int kMessageWidth = 320, kMessageHeight = 122;
constexpr int kLineTop = 144, kBoxTop = 160, kButtonTop = 159;

// One page of the notebook: its picture, centred.
QLabel* PicturePage(const TResourceModule& module, const char* resource, const QString& name) {
  // The page is added even when the resource yields a null image, so the page indices stay 0 and 1
  // and a missing picture only leaves that page blank.
  auto* page = new QLabel;
  page->setObjectName(name);
  page->setAlignment(Qt::AlignCenter);
  const QImage picture = module.Image(QString::fromLatin1(resource), TResourceKind::Bitmap);
  if (!picture.isNull()) page->setPixmap(QPixmap::fromImage(picture));
  return page;
}

}  // namespace

TfrmKMsgAdvice::TfrmKMsgAdvice(QWidget* owner, const TResourceModule& module) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmKMsgAdvice"));
  // A dialog frame without the title bar's buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(kClientWidth, kClientHeight);

  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName(QStringLiteral("Notebook1"));
  Notebook1->setGeometry(6, 6, 65, 81);
  Notebook1->addWidget(PicturePage(module, "ADVICE_COLORS", QString::fromUtf8("颜色")));
  Notebook1->addWidget(PicturePage(module, "ADVICE_640X480", QStringLiteral("640x480")));

  lblMessage = new QLabel(this);
  lblMessage->setObjectName(QStringLiteral("lblMessage"));
  lblMessage->setGeometry(83, 10, kMessageWidth, kMessageHeight);
  lblMessage->setWordWrap(true);
  lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMessage->setTextFormat(Qt::PlainText);

  line_ = new QFrame(this);
  line_->setFrameShape(QFrame::HLine);
  line_->setFrameShadow(QFrame::Sunken);
  line_->setGeometry(6, kLineTop, kClientWidth - 12, 2);

  chkNotDisplay = new QCheckBox(QString::fromUtf8("不要再显示这个消息框(&D)"), this);
  chkNotDisplay->setObjectName(QStringLiteral("chkNotDisplay"));
  chkNotDisplay->setGeometry(10, kBoxTop, 290, 24);

  btnOK = new QPushButton(QString::fromUtf8("确定"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(318, kButtonTop, 83, 27);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &TfrmKMsgAdvice::btnOKClick);

  // FormCreate.
  setWindowTitle(QStringLiteral("Information"));
  FormCreated();
}

void TfrmKMsgAdvice::SetMessage(const QString& text) {
  lblMessage->setText(text);
  // A message taller than the label's 122 pixels in this font moves the
  // box and the button down rather than being cut.
  const int extra = std::max(0, lblMessage->heightForWidth(kMessageWidth) - kMessageHeight);
  lblMessage->resize(kMessageWidth, kMessageHeight + extra);
  line_->move(line_->x(), kLineTop + extra);
  chkNotDisplay->move(chkNotDisplay->x(), kBoxTop + extra);
  btnOK->move(btnOK->x(), kButtonTop + extra);
  setFixedSize(kClientWidth, kClientHeight + extra);
}

void TfrmKMsgAdvice::SetPage(int page) {
  // Any value other than the 640x480 page, negative ones included, selects the colours page.
  Notebook1->setCurrentIndex(page == kAdvicePage640x480 ? kAdvicePage640x480 : kAdvicePageColours);
}

bool TfrmKMsgAdvice::DoNotShowAgain() const { return chkNotDisplay->isChecked(); }

void TfrmKMsgAdvice::btnOKClick() {
  // close() runs closeEvent below, which already hides and repaints; the owner is asked to update
  // once more after close returns.
  close();
  RepaintOwner();
}

void TfrmKMsgAdvice::closeEvent(QCloseEvent* event) {
  // The dialog is hidden and repainted and the owner scheduled for an update before the base
  // handler processes the close.
  hide();
  repaint();
  RepaintOwner();
  C_TAdvancedForm::closeEvent(event);
}

void TfrmKMsgAdvice::RepaintOwner() {
  // The update goes to the owner's top-level window rather than the owner alone; a dialog without
  // an owner does nothing here.
  if (QWidget* owner = parentWidget()) owner->window()->update();
}

bool ShowAdviceWindow(QWidget* owner, const TResourceModule& module, const std::string& text, int page) {
  // The dialog lives until this function returns, so the check box can still be read after exec
  // has finished.
  TfrmKMsgAdvice dialog(owner, module);
  dialog.SetMessage(QString::fromStdString(text));
  dialog.SetPage(page);
  // Only an owner-less dialog gets application modality set explicitly before exec.
  if (owner == nullptr) dialog.setWindowModality(Qt::ApplicationModal);
  dialog.exec();
  return dialog.DoNotShowAgain();
}
