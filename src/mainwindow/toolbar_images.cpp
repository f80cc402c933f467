/*
 * Builds the fixed resource name lists of the large and small image lists, fills the one shared
 * TToolbarImages from a resource module, and turns an action's icon reference into a QIcon. The
 * order of the names fixes each icon's index. Large, Small and IconOf give only null icons until
 * Load has filled the instance that ToolbarImages() returns.
 */
#include "mainwindow/toolbar_images.h"

#include "mainwindow/action_table.h"
#include "platform/resource_module.h"

namespace {

// Systems from Windows XP on took the "xp" pictures; every desktop this game
// runs on is such a system.
const QString kStyle = QStringLiteral("xp");

// An empty stem keeps its place as an empty name, so later indexes stay put; "NEW_" with "_24x24"
// gives "NEW_xp_24x24".
std::vector<QString> Named(const std::vector<const char*>& stems, const QString& size) {
  std::vector<QString> names;
  for (const char* stem : stems) names.push_back(*stem ? QString::fromLatin1(stem) + kStyle + size : QString());
  return names;
}

}  // namespace

const std::vector<QString>& TToolbarImages::LargeNames() {
  static const std::vector<QString> names = [] {
    // The 18 stems take indexes 0 to 17, so the disabled pictures land on 18 and 19, and EXIT and
    // LEVELS land on 20 and 21.
    std::vector<QString> list = Named({"NEW_", "OPEN_", "RESTART_", "UNDO_", "REDO_", "LAYOUT_", "STATS_", "HELP_",
                                       "CENTER_", "MOVELEFT_", "MOVERIGHT_", "MOVEUP_", "MOVEDOWN_", "SAVE_",
                                       "OPTIONSLAYOUT_", "PLAY_", "RESHUFFLE_", "FULL_SCREEN_"},
                                      QStringLiteral("_24x24"));
    list.push_back(QStringLiteral("UNDO_256_24x24_DISABLED"));
    list.push_back(QStringLiteral("REDO_256_24x24_DISABLED"));
    for (const QString& name : Named({"EXIT_", "LEVELS_"}, QStringLiteral("_24x24"))) list.push_back(name);
    return list;
  }();
  return names;
}

const std::vector<QString>& TToolbarImages::SmallNames() {
  static const std::vector<QString> names = [] {
    // Places 14 and 15 held two icons no command of the game uses.
    std::vector<QString> list =
        Named({"NEW_", "OPEN_", "RESTART_", "UNDO_", "REDO_", "LAYOUT_", "STATS_", "HELP_", "SELECT_", "BOOKMARK_",
               "PAUSE_", "SAVE_", "FAVORITES_", "CUSTOMIZE_", "", "", "PLAYERS_", "CENTER_", "MOVELEFT_",
               "MOVERIGHT_", "MOVEUP_", "MOVEDOWN_", "OPTIONSLAYOUT_", "PLAY_", "WEBPAGE_", "SCORE_", "TIME_",
               "RANDOM_", "FULL_SCREEN_", "DELETE_", "NUMBER_LARGE_", "NUMBER_SMALL_"},
              QStringLiteral("_16x16"));
    // d = 3 gives "NUM_BOLD_03_256_16x16". The 32 stems hold 0 to 31, the bold digits 32 to 40 and
    // the plain ones 41 to 49, so NOTE and PRINTER sit at 50 and 51.
    for (int d = 1; d <= 9; ++d) list.push_back(QStringLiteral("NUM_BOLD_%1_256_16x16").arg(d, 2, 10, QLatin1Char('0')));
    for (int d = 1; d <= 9; ++d) list.push_back(QStringLiteral("NUM_%1_256_16x16").arg(d, 2, 10, QLatin1Char('0')));
    for (const QString& name : Named({"NOTE_", "PRINTER_"}, QStringLiteral("_16x16"))) list.push_back(name);
    return list;
  }();
  return names;
}

void TToolbarImages::Load(const TResourceModule& module) {
  large_.clear();
  small_.clear();
  // Empty names are never looked up, so each list matches its name list in length and index.
  for (const QString& name : LargeNames()) large_.push_back(name.isEmpty() ? QIcon() : module.Icon(name));
  for (const QString& name : SmallNames()) small_.push_back(name.isEmpty() ? QIcon() : module.Icon(name));
}

QIcon TToolbarImages::Large(int index) const {
  return index >= 0 && index < LargeCount() ? large_[static_cast<size_t>(index)] : QIcon();
}

QIcon TToolbarImages::Small(int index) const {
  return index >= 0 && index < SmallCount() ? small_[static_cast<size_t>(index)] : QIcon();
}

TToolbarImages& ToolbarImages() {
  static TToolbarImages images;
  return images;
}

QIcon IconOf(const TActionIcon& icon) {
  const TToolbarImages& images = ToolbarImages();
  auto picture = [&](int index) { return icon.List == TImageList::Large ? images.Large(index) : images.Small(index); };
  if (icon.List == TImageList::None) return QIcon();
  QIcon result = picture(icon.Index);
  if (icon.DisabledIndex >= 0) {
    const QIcon disabled = picture(icon.DisabledIndex);
    // An out-of-range disabled index gives a null icon with no sizes, which adds nothing.
    for (const QSize& size : disabled.availableSizes()) result.addPixmap(disabled.pixmap(size), QIcon::Disabled);
  }
  return result;
}
