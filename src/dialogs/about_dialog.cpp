#include "dialogs/about_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "engine/event_sounds.h"
#include "platform/resource_module.h"
#include "shared/game_view.h"
#include "storage/app_config.h"

namespace {

// Labels are top-aligned and word-wrapped so multi-line text fills its rectangle downward.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& at) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(at);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// `game_` keeps a reference, so `game` must outlive the dialog.
TfrmKAbout::TfrmKAbout(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module)
    : C_TAdvancedForm(owner), game_(game) {
  setObjectName(QStringLiteral("frmKAbout"));
  setWindowTitle(QString::fromUtf8("关于 Vornix 2008"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetCentredOnScreen(true);
  // The text column runs from x = 92 to 16 pixels short of the right edge: 420 - 92 - 16 = 312
  // pixels wide.
  constexpr int kWidth = 420, kTextX = 92, kTextWidth = kWidth - kTextX - 16;

  // A band along the top in the colours of the board, with the game's icon.
  auto* band = new QFrame(this);
  band->setObjectName(QStringLiteral("pnlBand"));
  band->setGeometry(0, 0, kWidth, 84);
  band->setStyleSheet(QStringLiteral(
      "#pnlBand { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #2f4a70, stop:1 #5a7fb0); }"));

  imgIcon = new QLabel(band);
  imgIcon->setObjectName(QStringLiteral("imgIcon"));
  imgIcon->setGeometry(18, 10, 64, 64);
  imgIcon->setAlignment(Qt::AlignCenter);
  // If the icon resource can't be loaded, the icon label is left empty rather than failing.
  QImage icon = module.Image(QStringLiteral("MAINICON"), TResourceKind::Icon);
  // The icon is scaled to fit 64 by 64 with its aspect ratio kept, so a non-square icon is centred
  // by the label's alignment.
  if (!icon.isNull()) imgIcon->setPixmap(QPixmap::fromImage(icon.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));

  lblTitle = new QLabel(QStringLiteral("Vornix 2008"), band);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  QFont titleFont = DesignFont(true);
  titleFont.setPixelSize(26);
  lblTitle->setFont(titleFont);
  lblTitle->setStyleSheet(QStringLiteral("color: white;"));
  lblTitle->setGeometry(kTextX, 14, kTextWidth, 34);

  lblVersion = new QLabel(QString::fromUtf8("数独  ·  版本 %1").arg(QStringLiteral("2008.0")), band);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setStyleSheet(QStringLiteral("color: #dfe8f5;"));
  lblVersion->setGeometry(kTextX, 50, kTextWidth, 20);

  lblDescription = MakeLabel(
      this, "lblDescription",
      QString::fromUtf8("在 9 × 9 的方格中填入数字 1 到 9, 使每一行、每一列和每一个 3 × 3 的宫都恰好包含"
                        "每个数字一次.\n\n"
                        "五个级别, 每局游戏由九位数的游戏编号生成: 同一编号和级别总是得到同一道题. "
                        "游戏记录每位玩家的统计、高分榜和游戏记录."),
      QRect(kTextX, 98, kTextWidth, 110));

  // Without an application configuration the folder text is empty, and the label shows only its
  // caption.
  const QString dataFolder =
      HasApplicationConfig() ? QString::fromStdString(ApplicationConfig().DataFolderPath) : QString();
  lblDataFolder = MakeLabel(this, "lblDataFolder", QString::fromUtf8("数据文件夹: ") + dataFolder,
                            QRect(kTextX, 212, kTextWidth, 34));
  // The path is selectable so it can be copied out of the dialog.
  lblDataFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblDataFolder->setStyleSheet(QStringLiteral("color: #505a68;"));

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(12, 254, kWidth - 24, 2);

  auto* copyright = MakeLabel(this, "lblCopyright", QString::fromUtf8("© 2008 Pellwood"), QRect(16, 268, 200, 20));
  copyright->setStyleSheet(QStringLiteral("color: #505a68;"));

  btnOK = new QPushButton(QString::fromUtf8("确定"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnOK->setGeometry(kWidth - 12 - 90, 264, 90, 27);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  // The fixed size is set after every child is placed; the height of 302 leaves room below the OK
  // button, which ends at 291.
  setFixedSize(kWidth, 302);
  FormCreated();
}

// WindowActivate can arrive many times, for example each time focus returns from another window.
// `soundPlayed_` limits the sound to once per dialog instance.
bool TfrmKAbout::event(QEvent* event) {
  // The sound of the about box when it first becomes the active window.
  if (event->type() == QEvent::WindowActivate && !soundPlayed_) {
    soundPlayed_ = true;
    PlayEventSound(game_, kSoundAbout, game_.SoundsAbout);
  }
  // Every event, including the first activation, still goes to the base class.
  return C_TAdvancedForm::event(event);
}

// The inner scope ends the busy cursor once construction finishes, before the modal loop starts.
// The unique_ptr deletes the dialog when the function returns.
void ShowAboutDialog(QWidget* owner, TSudoku_Interface& game, const TResourceModule& module) {
  std::unique_ptr<TfrmKAbout> dialog;
  {
    TBusyCursor busy(game.View());  // while it is created
    dialog = std::make_unique<TfrmKAbout>(owner, game, module);
  }
  dialog->exec();
}
