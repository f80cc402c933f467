/*
 * Lets the user pick one player or all, and one game-list level or all, then hands the choice to
 * ClearByPlayerAndLevelCommand in statistics or hi-score mode. The mode is fixed at construction
 * and picks the title and the endings of the group caption and the note. Both combo boxes open
 * with an all entry at index 0, followed by the sorted players and the game-list names in list
 * order. That layout is what lets btnOKClick turn the indices back into an optional player and
 * level.
 */
#include "dialogs/statis_delete_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "storage/players.h"
#include "storage/preferences.h"

TfrmKStatisDelete::TfrmKStatisDelete(QWidget* owner, TSudoku_Base& game, TClearMode mode)
    : C_TAdvancedForm(owner), game_(game), mode_(mode) {
  const bool statistics = mode == TClearMode::Statistics;
  setObjectName(QStringLiteral("frmKStatisDelete"));
  setWindowTitle(QString::fromUtf8(statistics ? "清除统计" : "清除高分榜"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  // The designed captions lose their trailing blanks and name what is cleared.
  const QString groupCaption = QString::fromUtf8(" 清除  ");
  const QString note = QString::fromUtf8("选择(全部玩家) 和(全部游戏) 以删除全部            ");
  // Strips only trailing spaces, so the leading blank of the group caption is kept before the
  // mode's ending is appended.
  auto trimmedRight = [](QString text) {
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
  };
  // Statistics mode appends its ending directly, while hi-score mode puts a space before it.
  grpClear = new QGroupBox(trimmedRight(groupCaption) + QString::fromUtf8(statistics ? "统计" : " 高分榜"), this);
  grpClear->setObjectName(QStringLiteral("grpClear"));
  grpClear->setGeometry(10, 10, 360, 96);
  auto* lblPlayers = new QLabel(QString::fromUtf8("以玩家:"), grpClear);
  lblPlayers->setGeometry(12, 26, 70, 20);
  cmbPlayers = new QComboBox(grpClear);
  cmbPlayers->setObjectName(QStringLiteral("cmbPlayers"));
  cmbPlayers->setGeometry(84, 24, 264, 24);
  lblPlayers->setBuddy(cmbPlayers);
  cmbPlayers->addItem(QString::fromUtf8(kAllPlayersEntry));
  for (const std::string& player : SortedPlayerNames(Preferences())) cmbPlayers->addItem(QString::fromStdString(player));
  auto* lblLevels = new QLabel(QString::fromUtf8("以游戏:"), grpClear);
  lblLevels->setGeometry(12, 60, 70, 20);
  cmbLevels = new QComboBox(grpClear);
  cmbLevels->setObjectName(QStringLiteral("cmbLevels"));
  cmbLevels->setGeometry(84, 58, 264, 24);
  lblLevels->setBuddy(cmbLevels);
  cmbLevels->addItem(QString::fromUtf8(kAllLevelsEntry));
  // Level entries follow the game list one to one after the all entry, so combo index i+1 is
  // game-list index i.
  for (size_t i = 0; i < game_.GameList.size(); ++i)
    cmbLevels->addItem(QString::fromStdString(GameListName(game_, static_cast<int>(i))));

  auto* lblAttention = new QLabel(QString::fromUtf8("注意"), this);
  lblAttention->setObjectName(QStringLiteral("lblAttention"));
  lblAttention->setGeometry(14, 116, 40, 20);
  QFont bold = lblAttention->font();
  bold.setBold(true);
  lblAttention->setFont(bold);
  lblNote = new QLabel(trimmedRight(note) + QString::fromUtf8(statistics ? "统计." : " 高分榜"), this);
  lblNote->setObjectName(QStringLiteral("lblNote"));
  lblNote->setGeometry(56, 116, 314, 20);

  btnOK = new QPushButton(QString::fromUtf8("确定"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(180, 146, 90, 27);
  // Cancel is the default button and OK is kept from becoming one, so pressing Enter cancels
  // rather than clearing.
  btnOK->setAutoDefault(false);
  btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setGeometry(280, 146, 90, 27);
  btnCancel->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &TfrmKStatisDelete::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  setFixedSize(380, 184);
  FormCreated();
}

void TfrmKStatisDelete::btnOKClick() {
  const std::string playerEntry = cmbPlayers->currentText().toStdString();
  const std::string levelEntry = cmbLevels->currentText().toStdString();
  std::optional<std::string> player;
  // Index 0 is the all entry, so only a later index names a player; the shown entry texts are
  // still passed on, all entries included.
  if (cmbPlayers->currentIndex() > 0) player = playerEntry;
  std::optional<int> level;
  // Combo index minus one gives the game-list index: the third listed level sits at combo index 3
  // and becomes level 2.
  if (cmbLevels->currentIndex() > 0) level = cmbLevels->currentIndex() - 1;
  // The dialog closes only when the command reports success; otherwise it stays open with the same
  // choice.
  if (ClearByPlayerAndLevelCommand(game_, mode_, level, player, playerEntry, levelEntry)) accept();
}
