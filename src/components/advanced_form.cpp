#include "components/advanced_form.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

std::optional<bool> tahomaInstalled;
int fontSearches = 0;
std::function<void()> helpHandler;

// The faces that stand in for the design fonts: the CJK sans-serif first, so
// the Chinese texts keep one face with the Latin ones.
const QStringList kSubstituteFaces = {"Noto Sans CJK SC", "Noto Sans", "DejaVu Sans"};

bool HasOwnFont(const QWidget* widget, const QString& family) {
  return widget->testAttribute(Qt::WA_SetFont) && widget->font().family().compare(family, Qt::CaseInsensitive) == 0;
}

void SetFamily(QWidget* widget, const QString& family) {
  QFont font = widget->font();
  font.setFamily(family);
  widget->setFont(font);
}

// The kinds of controls the fallback changes when they carry their own
// design font: labels, group boxes, push and tool buttons, panels, combo
// boxes and grids. Check boxes and radio buttons keep theirs.
bool IsFallbackControl(const QWidget* widget) {
  if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
      qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget) ||
      qobject_cast<const QComboBox*>(widget) || qobject_cast<const QTableView*>(widget))
    return true;
  // A panel is a plain frame, not one of the frame's many subclasses.
  return widget->metaObject() == &QFrame::staticMetaObject;
}

}  // namespace

QFont DesignFont(bool bold) {
  InstallFontSubstitutes();
  QFont font(QString::fromLatin1(kDesignFontName));
  font.setPixelSize(kDesignFontPixels);
  font.setBold(bold);
  return font;
}

void InstallFontSubstitutes() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QFont::insertSubstitutions(QString::fromLatin1(kDesignFontName), kSubstituteFaces);
  QFont::insertSubstitutions(QString::fromLatin1(kFallbackFontName), kSubstituteFaces);
}

C_TAdvancedForm::C_TAdvancedForm(QWidget* owner) : QDialog(owner) {
  InstallFontSubstitutes();
  setFont(DesignFont());
}

bool C_TAdvancedForm::TahomaInstalled() {
  if (!tahomaInstalled) {
    ++fontSearches;
    bool found = false;
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families)
      if (family.compare(QString::fromLatin1(kDesignFontName), Qt::CaseInsensitive) == 0) found = true;
    tahomaInstalled = found;
  }
  return *tahomaInstalled;
}

int C_TAdvancedForm::FontSearchCount() { return fontSearches; }

void C_TAdvancedForm::SetFontSearchResultForTesting(std::optional<bool> installed) {
  tahomaInstalled = installed;
  fontSearches = 0;
}

void C_TAdvancedForm::SetHelpHandler(std::function<void()> handler) { helpHandler = std::move(handler); }

void C_TAdvancedForm::RunHelpHandler() {
  if (helpHandler) helpHandler();
}

void C_TAdvancedForm::FormCreated() {
  if (fallbackDone_) return;
  fallbackDone_ = true;
  ApplyFontFallback();
}

void C_TAdvancedForm::ApplyFontFallback() {
  if (TahomaInstalled()) return;
  const QString design = QString::fromLatin1(kDesignFontName);
  const QString fallback = QString::fromLatin1(kFallbackFontName);
  // The form's own font; the controls that take it follow.
  SetFamily(this, fallback);
  const QList<QWidget*> controls = findChildren<QWidget*>();
  for (QWidget* control : controls) {
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
      // A tabbed notebook: its font and the font of its tabs.
      if (HasOwnFont(tabs, design) || HasOwnFont(tabs->tabBar(), design)) {
        SetFamily(tabs, fallback);
        SetFamily(tabs->tabBar(), fallback);
      }
    } else if (qobject_cast<QStackedWidget*>(control)) {
      if (HasOwnFont(control, design)) SetFamily(control, fallback);
    } else if (IsFallbackControl(control) && HasOwnFont(control, design)) {
      SetFamily(control, fallback);
    }
  }
}

void C_TAdvancedForm::setVisible(bool visible) {
  if (visible) FormCreated();
  if (visible && centredOnScreen_) {
    // Placed before it shows, so the dialog never jumps.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
      QRect area(QPoint(0, 0), isWindow() && size().isValid() ? size() : sizeHint());
      area.moveCenter(screen->availableGeometry().center());
      move(area.topLeft());
    }
  }
  QDialog::setVisible(visible);
}

void C_TAdvancedForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    RunHelpHandler();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
