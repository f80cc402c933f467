#include "components/msg_advice.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>

#include "platform/resource_module.h"

namespace {

// One page of the notebook: its picture, centred.
QLabel* PicturePage(const TResourceModule& module, const char* resource, const QString& name) {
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
  setFixedSize(411, 198);

  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName(QStringLiteral("Notebook1"));
  Notebook1->setGeometry(6, 6, 65, 81);
  Notebook1->addWidget(PicturePage(module, "ADVICE_COLORS", QString::fromUtf8("颜色")));
  Notebook1->addWidget(PicturePage(module, "ADVICE_640X480", QStringLiteral("640x480")));

  lblMessage = new QLabel(this);
  lblMessage->setObjectName(QStringLiteral("lblMessage"));
  lblMessage->setGeometry(83, 10, 320, 122);
  lblMessage->setWordWrap(true);
  lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMessage->setTextFormat(Qt::PlainText);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(6, 144, 399, 2);

  chkNotDisplay = new QCheckBox(QString::fromUtf8("不要再显示这个消息框(&D)"), this);
  chkNotDisplay->setObjectName(QStringLiteral("chkNotDisplay"));
  chkNotDisplay->setGeometry(10, 160, 290, 24);

  btnOK = new QPushButton(QString::fromUtf8("确定"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(318, 159, 83, 27);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &TfrmKMsgAdvice::btnOKClick);

  // FormCreate.
  setWindowTitle(QStringLiteral("Information"));
  FormCreated();
}

void TfrmKMsgAdvice::SetMessage(const QString& text) { lblMessage->setText(text); }

void TfrmKMsgAdvice::SetPage(int page) {
  Notebook1->setCurrentIndex(page == kAdvicePage640x480 ? kAdvicePage640x480 : kAdvicePageColours);
}

bool TfrmKMsgAdvice::DoNotShowAgain() const { return chkNotDisplay->isChecked(); }

void TfrmKMsgAdvice::btnOKClick() {
  close();
  RepaintOwner();
}

void TfrmKMsgAdvice::closeEvent(QCloseEvent* event) {
  hide();
  repaint();
  RepaintOwner();
  C_TAdvancedForm::closeEvent(event);
}

void TfrmKMsgAdvice::RepaintOwner() {
  if (QWidget* owner = parentWidget()) owner->window()->update();
}

bool ShowAdviceWindow(QWidget* owner, const TResourceModule& module, const std::string& text, int page) {
  TfrmKMsgAdvice dialog(owner, module);
  dialog.SetMessage(QString::fromStdString(text));
  dialog.SetPage(page);
  if (owner == nullptr) dialog.setWindowModality(Qt::ApplicationModal);
  dialog.exec();
  return dialog.DoNotShowAgain();
}
