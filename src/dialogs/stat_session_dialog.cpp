/*
 * Shows the session won and lost counts for the level and player in a won/lost box, which is
 * handed the NO_VALUES bitmap from the resource module.
 */
#include "dialogs/stat_session_dialog.h"

#include "components/won_lost_box.h"
#include "dialogs/stat_dialog_parts.h"
#include "platform/resource_module.h"
#include "statistics/level_record.h"

using namespace stat_parts;

TfrmKStatSession::TfrmKStatSession(QWidget* owner, const TSudoku_Base& game, const TResourceModule& module,
                                   int level, const std::string& player)
    : C_TAdvancedForm(owner) {
  FixedDialog(this, "frmKStatSession", "会期统计");
  // The image is loaded first because the box's constructor takes it.
  const QPixmap noValues = QPixmap::fromImage(module.Image(QStringLiteral("NO_VALUES"), TResourceKind::Bitmap));
  grpSession = new TWonLostBox(QString::fromUtf8("当前会期"), noValues, this);
  grpSession->setObjectName(QStringLiteral("grpSession"));
  grpSession->move(10, 10);
  const TLevelStatistics stats = ReadLevelRecord(game, level, player);
  grpSession->ShowCounts(stats.SessionWon, stats.SessionLost);
  // The button's y of 150 plus its height of 27 ends inside the fixed height of 187.
  btnOK = MakeOK(this, 350, 150);
  setFixedSize(350, 187);
  FormCreated();
}
