// The help describes the program as it is: a command that the command list
// of the help calls "not there yet" is a greyed item of the menus, and a
// command that works is never called missing there. A dialog added later
// makes this fail until the help says what it does.
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <map>

#include "main_fixture.h"

namespace {

constexpr const char* kNotThereYet = "尚未提供";

// Menu captions as the help writes them: without the "(&X)" accelerator.
QString HelpCaption(const QString& menuText) {
  return QString(menuText).remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
}

// The command rows of the help's command list: caption -> called missing.
std::map<QString, bool> HelpCommandRows() {
  QFile page(QStringLiteral(VORNIX_BIN_DIR) + QStringLiteral("/help/commands.html"));
  if (!page.open(QIODevice::ReadOnly)) return {};
  const QString html = QString::fromUtf8(page.readAll());
  // Icon, command, shortcut, what it does.
  const QRegularExpression row(
      QStringLiteral("<tr><td>[^\\n]*?</td><td>([^<]+)</td><td[^>]*>[^<]*</td><td>([^\\n]*)</td></tr>"));
  std::map<QString, bool> rows;
  for (auto match = row.globalMatch(html); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    rows[m.captured(1)] = m.captured(2).startsWith(QString::fromUtf8(kNotThereYet));
  }
  return rows;
}

}  // namespace

TEST_F(MainWindowTest, TheHelpCallsMissingExactlyTheCommandsThatAreGreyed) {
  StartWindow();
  // With an empty cell selected every command that works is enabled.
  int column = 0, row = 0;
  ASSERT_TRUE(FirstEmptyCell(column, row));
  ClickMouse(&Canvas(), Qt::LeftButton, CellCentreOnCanvas(column, row));
  ASSERT_TRUE(window->Action("mnuTutorSuggestMove")->isEnabled());

  const std::map<QString, bool> rows = HelpCommandRows();
  ASSERT_FALSE(rows.empty());
  int checked = 0;
  for (const QAction* top : window->menuBar()->actions()) {
    if (!top->menu()) continue;
    for (const QAction* item : top->menu()->actions()) {
      if (item->isSeparator() || item->menu()) continue;  // the levels have a page of their own
      const QString caption = HelpCaption(item->text());
      SCOPED_TRACE(caption.toStdString());
      const auto found = rows.find(caption);
      ASSERT_NE(found, rows.end()) << "not in the help's command list";
      EXPECT_EQ(found->second, !item->isEnabled());
      ++checked;
    }
  }
  EXPECT_GE(checked, 20);
}
